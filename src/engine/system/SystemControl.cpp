/*
 * Passes exit and keep-awake requests to the current services' AppControl; without services an
 * exit prints a line and keep-awake does nothing.
 */
#include "engine/system/SystemControl.h"

#include "engine/system/SystemServices.h"

namespace engine {

void exitApplication(int code) {
  if (auto* s = SystemServices::current()) {
    s->appControl().requestExit(code);
  } else {
    systemConsoleLine("exit(" + std::to_string(code) + "): no application to end");
  }
}

void setKeepAwake(bool on) {
  if (auto* s = SystemServices::current()) s->appControl().setKeepAwake(on);
}

}  // namespace engine
