#include "games/crumpla/Registration.h"

#include "games/crumpla/Crumpla.h"

namespace crumpla_data {
std::vector<std::pair<std::string, std::string>> libraries();
}

namespace crumpla {

void registerModule(engine::ModuleRegistrar& r) {
  r.addLibraries(crumpla_data::libraries());
  r.registerClass<Crumpla>("Crumpla");
  r.setRootClass("Crumpla");
}

}  // namespace crumpla
