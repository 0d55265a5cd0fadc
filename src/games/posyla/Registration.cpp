#include "games/posyla/Registration.h"

#include "games/posyla/Posyla.h"

namespace posyla_data {
std::vector<std::pair<std::string, std::string>> libraries();
}

namespace posyla {

void registerModule(engine::ModuleRegistrar& r) {
  r.addLibraries(posyla_data::libraries());
  r.registerClass<Posyla>("Posyla");
  r.setRootClass("Posyla");
}

}  // namespace posyla
