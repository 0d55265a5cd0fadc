#include "games/whiskit/Registration.h"

#include "games/whiskit/Whiskit.h"

namespace whiskit_data {
std::vector<std::pair<std::string, std::string>> libraries();
}

namespace whiskit {

void registerModule(engine::ModuleRegistrar& r) {
  r.addLibraries(whiskit_data::libraries());
  r.registerClass<Whiskit>("Whiskit");
  r.setRootClass("Whiskit");
}

}  // namespace whiskit
