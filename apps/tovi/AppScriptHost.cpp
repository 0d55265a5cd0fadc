#include "AppScriptHost.h"

#include "engine/system/SystemServices.h"
#include "platform/device/AlertDialog.h"
#include "platform/device/UrlOpener.h"
#include "platform/fs/FileSystem.h"
#include "foundation/log/LogImpl.h"

namespace tovi {

std::string AppScriptHost::log() const {
  auto bytes = platform::readFile(shell::LogImpl::filePath());
  if (!bytes.ok()) return {};
  return std::string(bytes.value().begin(), bytes.value().end());
}

std::string AppScriptHost::opened() const {
  auto* opener = services_.headlessUrlOpener();
  return opener ? opener->lastOpened() : std::string{};
}

std::string AppScriptHost::alert() const {
  auto* dialog = services_.headlessAlertDialog();
  return dialog ? dialog->lastTexts() : std::string{};
}

int AppScriptHost::exited() const {
  return services_.appControl().exitCode();
}

void AppScriptHost::answerNextAlert(int button) {
  if (auto* dialog = services_.headlessAlertDialog()) dialog->answerNext(button);
}

}  // namespace tovi
