#pragma once

#include <functional>
#include <string>

#include "platform/device/SaveDialog.h"

namespace engine {

// Asks the user where to save some bytes and saves them there.
class SaveFileDialog {
 public:
  // `done` gets the outcome on the frame loop, between ticks. False when no
  // dialog is available (no services or no runtime); `done` then never runs.
  static bool save(const platform::Bytes& data, const std::string& suggestedName,
                   std::function<void(const platform::SaveOutcome&)> done);
};

}  // namespace engine
