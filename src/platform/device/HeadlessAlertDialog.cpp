/*
 * Stands in for a message box by recording the request and giving a prepared answer.
 */
#include <algorithm>

#include "platform/device/AlertDialog.h"

namespace platform {

Result<int> HeadlessAlertDialog::show(const AlertRequest& request) {
  auto answer = next_;
  // Reset before the failure check, so a prepared answer or failure serves one alert only.
  next_ = 0;
  if (!answer) return Result<int>::failure("the headless dialog was told to fail");
  last_ = request;
  ++shown_;
  // At least 0, so that clamp has a valid range when there are no buttons.
  int last = std::max(0, static_cast<int>(request.buttons.size()) - 1);
  return std::clamp(*answer, 0, last);
}

std::string HeadlessAlertDialog::lastTexts() const {
  if (shown_ == 0) return {};
  std::string out = last_.title + "\n" + last_.message;
  for (const auto& b : last_.buttons) out += "\n" + b;
  return out;
}

}  // namespace platform
