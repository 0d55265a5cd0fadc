#include "games/pannik/Registration.h"

#include "games/pannik/Pannik.h"

namespace pannik_data {
std::vector<std::pair<std::string, std::string>> libraries();
}

namespace pannik {

void registerModule(engine::ModuleRegistrar& r) {
  r.addLibraries(pannik_data::libraries());
  r.registerClass<Pannik>("Pannik");
  r.setRootClass("Pannik");
}

}  // namespace pannik
