#include "foundation/log/LogImpl.h"

#include <cstdio>

#include "engine/display/TextField.h"
#include "engine/system/Device.h"
#include "foundation/log/Log.h"
#include "foundation/util/StringUtil.h"

namespace shell {
namespace {

std::tm localToday() {
  std::time_t now = std::time(nullptr);
  std::tm out{};
  if (const std::tm* t = std::localtime(&now)) out = *t;
  return out;
}

}  // namespace

LogImpl& LogImpl::instance() {
  if (!sInstance) sInstance.reset(new LogImpl());
  return *sInstance;
}

void LogImpl::reset() {
  sInstance.reset();
  sToday = nullptr;
}

void LogImpl::setToday(std::function<std::tm()> today) {
  sToday = std::move(today);
}

std::string LogImpl::dateText() {
  std::tm t = sToday ? sToday() : localToday();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
  return buf;
}

std::string LogImpl::filePath() {
  if (!sInstance || !sInstance->fs) return "";
  return sInstance->file.nativePath();
}

void LogImpl::setGUIOutput(const std::shared_ptr<engine::TextField>& field) {
  if (field) {
    field->setWordWrap(true);
    field->setMultiline(true);
  }
  instance().tf = field;
}

void LogImpl::open() {
  streamOpen = true;
  bool onWindows = StringUtil::toLower(engine::Device::os()).find("win") != std::string::npos;
  engine::File folder = onWindows ? engine::File::applicationDirectory()
                                  : engine::File::applicationStorageDirectory();
  // Without a folder there is nowhere to write; the file output is given up.
  if (folder.nativePath().empty()) {
    failedToOpen = true;
    return;
  }
  // The date is taken once: a launch past midnight keeps its first day's file.
  std::string day = "log/" + dateText();
  auto dayFolder = folder.resolvePath(day);
  auto target = folder.resolvePath(day + kFileName);
  if (!dayFolder || !target || !dayFolder->createDirectory()) {
    failedToOpen = true;
    return;
  }
  // The storage directory's file starts afresh with each launch; the
  // application directory's keeps what earlier launches wrote.
  platform::Status opened =
      onWindows ? target->appendText("") : target->writeText("", platform::WriteMode::Direct);
  if (!opened) {
    failedToOpen = true;
    return;
  }
  file = *target;
  fs = true;
}

void LogImpl::write(const std::string& line) {
  if (!streamOpen && !failedToOpen) open();
  // A line that cannot be written is not reported: the log is best effort.
  if (fs) (void)file.appendText(line);

  if (auto field = tf.lock()) {
    std::vector<std::string> pieces = StringUtil::split(field->text() + line, "\r");
    if (pieces.size() > kGuiPieces) pieces.erase(pieces.begin(), pieces.end() - kGuiPieces);
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (i) text += '\r';
      text += pieces[i];
    }
    field->setText(std::move(text));
  }
}

void LogImpl::logParts(const std::vector<std::string>& parts) {
  instance().write(joinLogLine(parts) + '\r');
}

}  // namespace shell
