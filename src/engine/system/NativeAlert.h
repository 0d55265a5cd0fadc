#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// A system message box with one or two buttons.
class NativeAlert {
 public:
  // Shows the alert; `callback` then gets the index of the chosen button on
  // the frame loop, between ticks. No buttons means one "OK"; buttons past
  // the second are dropped with a console line. False, with a console line,
  // when no alert could be shown (no services, no runtime, or the dialog
  // failed); the callback then never runs.
  static bool show(const std::string& title, const std::string& message,
                   std::vector<std::string> buttons, std::function<void(int)> callback);
};

}  // namespace engine
