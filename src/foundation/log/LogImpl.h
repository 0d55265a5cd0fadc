#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/system/File.h"
#include "foundation/log/LogText.h"

namespace engine {
class TextField;
}

namespace shell {

// The day's log file. The first line of a launch fixes the file:
// "log/yyyy-MM-dd/qedo-log.txt" in the application storage directory, which
// the launch rewrites, or in the application directory when the system's
// name contains "win", where lines are appended. Each line is the values
// joined by single blanks and ended by a carriage return, in UTF-8.
class LogImpl {
 public:
  static constexpr const char* kFileName = "/qedo-log.txt";
  // Lines the on-screen output keeps (the last piece after the final
  // carriage return is empty, so it shows one line fewer).
  static constexpr std::size_t kGuiPieces = 400;

  template <class... Args>
  static void log(const Args&... args) {
    logParts(shell::logParts(args...));
  }
  static void logParts(const std::vector<std::string>& parts);

  // Makes the text field show the log as well.
  static void setGUIOutput(const std::shared_ptr<engine::TextField>& tf);

  // Today's date as "yyyy-MM-dd".
  static std::string dateText();
  // Replaces the source of today's date (the local calendar day by default);
  // an empty function restores the default.
  static void setToday(std::function<std::tm()> today);

  // The file the launch writes to; empty before the first line or when it
  // could not be opened.
  static std::string filePath();

  // Forgets the instance and the date source, as at start-up (for tests).
  static void reset();

 private:
  LogImpl() = default;
  static LogImpl& instance();
  void open();
  void write(const std::string& line);

  engine::File file;
  bool fs = false;  // the file accepts lines
  std::weak_ptr<engine::TextField> tf;
  bool streamOpen = false;
  bool failedToOpen = false;

  static inline std::unique_ptr<LogImpl> sInstance;
  static inline std::function<std::tm()> sToday;
};

}  // namespace shell
