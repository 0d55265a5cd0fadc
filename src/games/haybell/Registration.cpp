#include "games/haybell/Registration.h"

#include "games/haybell/Haybell.h"

namespace haybell_data {
std::vector<std::pair<std::string, std::string>> libraries();
}

namespace haybell {

void registerModule(engine::ModuleRegistrar& r) {
  r.addLibraries(haybell_data::libraries());
  r.registerClass<Haybell>("Haybell");
  r.setRootClass("Haybell");
}

}  // namespace haybell
