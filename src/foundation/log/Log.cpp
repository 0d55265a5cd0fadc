/*
 * Joins values into one line for the system console; trace2Parts also hands the parts to LogImpl,
 * which joins them again with joinLogLine.
 */
#include "foundation/log/Log.h"

#include "engine/system/SystemServices.h"
#include "foundation/log/Locale.h"
#include "foundation/log/LogImpl.h"

namespace shell {

std::string joinLogLine(const std::vector<std::string>& parts) {
  std::string line;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The first part gets no blank before it, and an empty list gives an empty line.
    if (i) line += ' ';
    line += parts[i];
  }
  return line;
}

void trace2Parts(const std::vector<std::string>& parts) {
  engine::systemConsoleLine(joinLogLine(parts));
  LogImpl::logParts(parts);
}

void debugParts(const std::vector<std::string>& parts) {
  engine::systemConsoleLine(joinLogLine(parts));
}

std::string i18n(const std::string& text) {
  return Locale::get(text);
}

}  // namespace shell
