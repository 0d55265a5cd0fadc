#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/fs/Result.h"

namespace platform {

// A started child process. The program gets `args` as its argv after argv[0]
// exactly as given, with no shell in between, standard input from /dev/null
// and no descriptors of ours beyond standard output and error.
struct ChildProcess {
  int pid = -1;
};

// Starts `program` (searched on PATH when it has no '/').
Result<ChildProcess> startProcess(const std::string& program, const std::vector<std::string>& args);

// Checks on a child without waiting: its exit status once it has ended
// (128 + signal when killed), nothing while it is still running.
std::optional<int> reapIfDone(const ChildProcess& child);

struct CapturedRun {
  int exitStatus = -1;  // as for reapIfDone
  std::string output;   // everything it wrote to standard output
};
// Runs a program to its end, collecting its standard output. Blocks.
Result<CapturedRun> runCapturingOutput(const std::string& program,
                                       const std::vector<std::string>& args);

// The full path of an executable found on PATH, if any.
std::optional<std::string> findOnPath(const std::string& name);

}  // namespace platform
