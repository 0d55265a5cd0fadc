#include "games/zorbo/Registration.h"

#include "games/zorbo/Zorbo.h"

namespace zorbo_data {
std::vector<std::pair<std::string, std::string>> libraries();
}

namespace zorbo {

void registerModule(engine::ModuleRegistrar& r) {
  r.addLibraries(zorbo_data::libraries());
  r.registerClass<Zorbo>("Zorbo");
  r.setRootClass("Zorbo");
}

}  // namespace zorbo
