#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/ScriptHost.h"

namespace engine {

class Runtime;

struct ScriptResult {
  int passed = 0;
  int failed = 0;
  // Every report line in order: failed checks, bad lines, then the summary.
  std::vector<std::string> lines;

  // The script could not be played at all: its file could not be read or
  // holds no command (the first report line says which). The app exits 2.
  bool unplayable = false;

  bool ok() const { return failed == 0; }
  // "N passed, N failed".
  std::string summary() const;
};

// Plays a script against a runtime, tick by tick: input through the real
// pointer and keys, checks against the display list and the host. A line
// that cannot be parsed or run fails with its line number and the run goes
// on; every check counts as passed or failed.
class ScriptRunner {
 public:
  explicit ScriptRunner(Runtime& runtime);
  ScriptRunner(Runtime& runtime, ScriptHost& host);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Receives each report line as it is made (they are kept in the result too).
  void setOutput(std::function<void(const std::string&)> sink) { output_ = std::move(sink); }

  // Runs script text; `baseDir` is where relative file names (shot) point.
  ScriptResult run(std::string_view script, const std::filesystem::path& baseDir = {});
  // Runs a script file; relative file names are taken from its folder, or
  // from the shot folder when one is set. A file that cannot be read or holds
  // no command (only blanks and comments) is one failure and an unplayable
  // result.
  ScriptResult runFile(const std::filesystem::path& file);
  // Where the script files run from now on write relative shot names
  // (created when missing); empty: the script's own folder.
  void setShotDir(std::filesystem::path dir) { shotDir_ = std::move(dir); }

  // Step-wise play, for a caller that ticks the runtime itself (a window on
  // the real clock): start, then step; while step() says the script waits for
  // a tick, tick the runtime once and step again. finish() reports and gives
  // the result; a play finished before its end fails at the line it was on.
  void start(std::string_view script, const std::filesystem::path& baseDir = {});
  // False when the file cannot be played: the reason is reported at once and
  // finish() gives an unplayable result.
  bool startFile(const std::filesystem::path& file);
  bool step();
  ScriptResult finish();

 private:
  class Run;
  // Steps the started play to its end on the runtime's own ticks.
  ScriptResult playToEnd();
  std::unique_ptr<Run> play_;
  Runtime& runtime_;
  ScriptHost defaultHost_;
  ScriptHost& host_;
  std::function<void(const std::string&)> output_;
  std::filesystem::path shotDir_;
};

}  // namespace engine
