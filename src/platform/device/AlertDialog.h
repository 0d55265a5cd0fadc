#pragma once

#include <string>
#include <vector>

#include "platform/fs/Diagnostics.h"

namespace platform {

struct AlertRequest {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;  // one or two labels, in order
};

// A modal message box. show() returns the index of the button chosen.
class AlertDialog {
 public:
  virtual ~AlertDialog() = default;
  virtual int show(const AlertRequest& request) = 0;
};

// The system's message box. When none can be shown it tells the sink and
// answers 0; closing the box without a choice answers the last button.
class DesktopAlertDialog : public AlertDialog {
 public:
  explicit DesktopAlertDialog(DiagnosticSink diagnostics) : diagnostics_(std::move(diagnostics)) {}
  int show(const AlertRequest& request) override;

 private:
  DiagnosticSink diagnostics_;
};

// Records each alert and answers with the index set by answerNext (once),
// else 0. An index past the last button answers the last button.
class HeadlessAlertDialog : public AlertDialog {
 public:
  int show(const AlertRequest& request) override;
  void answerNext(int button) { next_ = button; }
  // Title, message and button labels of the last alert, one per line; empty before any.
  std::string lastTexts() const;
  const AlertRequest& lastRequest() const { return last_; }
  int shownCount() const { return shown_; }

 private:
  AlertRequest last_;
  int next_ = 0;
  int shown_ = 0;
};

}  // namespace platform
