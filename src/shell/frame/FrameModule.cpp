// Registers the host frame in the code space it is loaded into.

#include "engine/code/ModuleApi.h"
#include "shell/frame/frame02.h"

namespace shell {
namespace {
void registerHostFrame(engine::ModuleRegistrar& r) {
  r.registerClass<frame02>("frame02");
}
}  // namespace
}  // namespace shell

TOVI_MODULE(shell::registerHostFrame);
