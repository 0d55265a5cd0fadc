#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/fs/Result.h"

namespace platform {

struct AlertRequest {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;  // one or two labels, in order
};

// A modal message box. show() returns the index of the button chosen, or
// why no box could be shown (then no choice was made, and none is made up).
class AlertDialog {
 public:
  virtual ~AlertDialog() = default;
  virtual Result<int> show(const AlertRequest& request) = 0;
};

// The system's message box; closing it without a choice answers the last
// button.
class DesktopAlertDialog : public AlertDialog {
 public:
  Result<int> show(const AlertRequest& request) override;
};

// Records each alert and answers with the index set by answerNext (once),
// else 0. An index past the last button answers the last button. After
// failNext the next alert cannot be shown, as on a desktop whose message box
// fails: it is not recorded and answers a failure.
class HeadlessAlertDialog : public AlertDialog {
 public:
  Result<int> show(const AlertRequest& request) override;
  void answerNext(int button) { next_ = button; }
  void failNext() { next_.reset(); }
  // Title, message and button labels of the last alert, one per line; empty before any.
  std::string lastTexts() const;
  const AlertRequest& lastRequest() const { return last_; }
  int shownCount() const { return shown_; }

 private:
  AlertRequest last_;
  std::optional<int> next_ = 0;
  int shown_ = 0;
};

}  // namespace platform
