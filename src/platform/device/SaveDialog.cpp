/*
 * Saves bytes to a place the user picks, or to a fallback folder when no choice can be had. The
 * desktop dialog cleans the suggested name, runs zenity, waits for it and writes to the path it
 * prints. Cancelling ends the save, while a missing or failing zenity leads to the fallback. The
 * headless dialog only keeps what it was given in memory.
 */
#include "platform/device/SaveDialog.h"

#include "platform/device/Process.h"
#include "platform/fs/Directories.h"

namespace platform {

std::string plainFileName(const std::string& suggestedName) {
  // Without a '/', find_last_of gives npos, and adding 1 wraps to 0, so the whole name is kept.
  std::string name = suggestedName.substr(suggestedName.find_last_of('/') + 1);
  for (char& c : name) {
    // Unsigned, so that UTF-8 bytes of 0x80 and above don't count as negative and get replaced.
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) c = '_';
  }
  if (name.empty() || name == "." || name == "..") return "saved-file";
  return name;
}

DesktopSaveDialog::DesktopSaveDialog(std::string fallbackDirectory, DiagnosticSink diagnostics,
                                     std::string zenity)
    : fallbackDirectory_(std::move(fallbackDirectory)),
      diagnostics_(std::move(diagnostics)),
      zenity_(std::move(zenity)) {}

SaveOutcome DesktopSaveDialog::save(const Bytes& data, const std::string& suggestedName) {
  const std::string name = plainFileName(suggestedName);
  auto program = findOnPath(zenity_);
  if (!program) return saveToFallback(data, name);
  // The name is joined to its option, so one starting with '-' can't be read as another option.
  auto run = runCapturingOutput(*program, {"--file-selection", "--save", "--filename=" + name});
  if (!run) {
    tell(diagnostics_, "save dialog: " + run.error());
    return saveToFallback(data, name);
  }
  std::string path = run->output;
  while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
  // zenity answers 1 when the user cancels; anything else without a path is a failure.
  if (run->exitStatus == 1) return {SaveOutcome::Kind::Cancelled, {}, {}};
  if (run->exitStatus != 0 || path.empty()) {
    tell(diagnostics_, "save dialog ended with status " + std::to_string(run->exitStatus));
    return saveToFallback(data, name);
  }
  // A failed write to the chosen path is reported, not redirected to the fallback folder.
  if (auto written = writeFile(path, data, WriteMode::Atomic); !written)
    return {SaveOutcome::Kind::Failed, {}, written.error()};
  return {SaveOutcome::Kind::Saved, path, {}};
}

SaveOutcome DesktopSaveDialog::saveToFallback(const Bytes& data, const std::string& name) {
  if (auto made = createDirectories(fallbackDirectory_); !made)
    return {SaveOutcome::Kind::Failed, {}, made.error()};
  // Never replace an earlier file: add " (N)" before the extension.
  auto dot = name.find_last_of('.');
  // A leading dot starts no extension: ".profile" becomes ".profile (1)", while "a.tar.gz" becomes
  // "a.tar (1).gz".
  if (dot == 0 || dot == std::string::npos) dot = name.size();
  std::string path = joinPath(fallbackDirectory_, name);
  // Tries numbers 1 to 9999; the check after the loop tells a free last name from running out.
  for (int n = 1; exists(path) && n < 10000; ++n)
    path = joinPath(fallbackDirectory_,
                    name.substr(0, dot) + " (" + std::to_string(n) + ")" + name.substr(dot));
  if (exists(path)) return {SaveOutcome::Kind::Failed, {}, "no free file name for " + name};
  if (auto written = writeFile(path, data, WriteMode::Atomic); !written)
    return {SaveOutcome::Kind::Failed, {}, written.error()};
  tell(diagnostics_, "no save dialog available (zenity not found); saved to " + path);
  return {SaveOutcome::Kind::Saved, path, {}};
}

SaveOutcome HeadlessSaveDialog::save(const Bytes& data, const std::string& suggestedName) {
  bytes_ = data;
  name_ = suggestedName;
  ++count_;
  // The path is just the cleaned name, while lastName() keeps the suggestion unchanged.
  return {SaveOutcome::Kind::Saved, plainFileName(suggestedName), {}};
}

}  // namespace platform
