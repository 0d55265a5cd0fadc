#include "engine/system/NativeAlert.h"

#include "engine/runtime/Runtime.h"
#include "engine/system/SystemServices.h"

namespace engine {

bool NativeAlert::show(const std::string& title, const std::string& message,
                       std::vector<std::string> buttons, std::function<void(int)> callback) {
  auto* services = SystemServices::current();
  auto* runtime = Runtime::currentOrNull();
  if (!services || !runtime) {
    systemConsoleLine("NativeAlert.show: no alert dialog is available");
    return false;
  }
  if (buttons.empty()) buttons.push_back("OK");
  if (buttons.size() > 2) {
    systemConsoleLine("NativeAlert.show: an alert has at most two buttons; dropped " +
                      std::to_string(buttons.size() - 2));
    buttons.resize(2);
  }
  // A box that could not be shown made no choice: the callback never runs,
  // so no button (the first is often "leave") is pressed on the user's behalf.
  auto chosen = services->alertDialog().show({title, message, std::move(buttons)});
  if (!chosen) {
    systemConsoleLine("NativeAlert.show: cannot show the alert \"" + title +
                      "\": " + chosen.error());
    return false;
  }
  if (callback) runtime->post([callback = std::move(callback), c = *chosen] { callback(c); });
  return true;
}

}  // namespace engine
