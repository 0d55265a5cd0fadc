/*
 * Answers what a script asks about the application by reading the log file and the system services
 * at the moment of the call. The results are plain texts, where an empty one also stands for
 * "nothing there": no readable log, no headless dialog or no file saved. The one call that goes
 * the other way sets up the outcome of the next alert.
 */
#include "AppScriptHost.h"

#include <algorithm>
#include <cstdint>
#include "engine/system/SystemServices.h"

#include "foundation/log/LogImpl.h"
#include "platform/device/AlertDialog.h"
#include "platform/device/SaveDialog.h"
#include "platform/device/UrlOpener.h"
#include "platform/fs/FileSystem.h"

namespace tovi {

std::string AppScriptHost::log() const {
  auto bytes = platform::readFile(shell::LogImpl::filePath());
  if (!bytes.ok()) return {};
  return std::string(bytes.value().begin(), bytes.value().end());
}

std::string AppScriptHost::opened() const {
  return services_.urlOpener().lastOpened();
}

std::string AppScriptHost::alert() const {
  auto* dialog = services_.headlessAlertDialog();
  return dialog ? dialog->lastTexts() : std::string{};
}

std::string AppScriptHost::saved() const {
  auto* dialog = services_.headlessSaveDialog();
  if (!dialog || dialog->savedCount() == 0) return {};
  const auto& b = dialog->lastBytes();
  // A PNG's width and height are the big-endian words at bytes 16 and 20.
  static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  auto word = [&](size_t at) {
    std::uint32_t v = 0;
    // The first byte ends up highest: 00 00 03 20 gives 3 * 256 + 32 = 800.
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
  };
  std::string name = " name=" + dialog->lastName();
  // The size test comes first because word(20) reads up to byte 23.
  if (b.size() >= 24 &&
      std::equal(std::begin(kPng), std::end(kPng), b.begin(),
                 [](unsigned char p, auto c) { return p == static_cast<unsigned char>(c); }))
    return "PNG " + std::to_string(word(16)) + "x" + std::to_string(word(20)) + name;
  return "BYTES " + std::to_string(b.size()) + name;
}

int AppScriptHost::exited() const {
  return services_.appControl().exitCode();
}

void AppScriptHost::answerNextAlert(std::optional<int> button) {
  auto* dialog = services_.headlessAlertDialog();
  if (!dialog) return;
  // No button means that the next alert is to fail.
  if (button)
    dialog->answerNext(*button);
  else
    dialog->failNext();
}

}  // namespace tovi
