/*
 * Starts other programs and collects how they ended. spawn() does the starting for both public
 * ways: startProcess() returns at once and leaves the child to be polled with reapIfDone(), while
 * runCapturingOutput() reads the child's output to its end and then waits for it. Exit states go
 * through statusOf(), so both report them alike. findOnPath() stands apart and only looks for an
 * executable.
 */
#include "platform/device/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Environment.h"
#include "platform/fs/SysError.h"

extern char** environ;

namespace platform {
namespace {

#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
#define TOVI_HAVE_CLOSEFROM 1
#endif

// Owns the spawn file actions for one start.
class FileActions {
 public:
  FileActions() { ok_ = ::posix_spawn_file_actions_init(&actions_) == 0; }
  ~FileActions() {
    // Only an initialised set may be destroyed, hence the flag.
    if (ok_) ::posix_spawn_file_actions_destroy(&actions_);
  }
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;
  bool ok() const { return ok_; }
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_{};
  bool ok_ = false;
};

// Folds the wait status into one number, as shells do: a normal exit gives its own code, and a
// death by signal 9 gives 128 + 9 = 137.
int statusOf(int raw) {
  if (WIFEXITED(raw)) return WEXITSTATUS(raw);
  if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
  return -1;
}

// Starts the program; when stdoutFd >= 0 the child's standard output goes there.
Result<ChildProcess> spawn(const std::string& program, const std::vector<std::string>& args,
                           int stdoutFd) {
  using R = Result<ChildProcess>;
  if (program.empty()) return R::failure("no program to start");
  FileActions actions;
  if (!actions.ok()) return R::failure("cannot prepare to start " + program);
  ::posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
  // The copy made on descriptor 1 does not inherit close-on-exec, so it stays open in the child
  // while the pipe's own ends close.
  if (stdoutFd >= 0) ::posix_spawn_file_actions_adddup2(actions.get(), stdoutFd, 1);
#ifdef TOVI_HAVE_CLOSEFROM
  ::posix_spawn_file_actions_addclosefrom_np(actions.get(), 3);
#endif
  // argv needs writable strings, so the arguments are copied. The pointers taken below stay valid
  // only while this vector is left unchanged, up to the spawn call.
  std::vector<std::string> storage;
  storage.reserve(args.size() + 1);
  storage.push_back(program);
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& s : storage) argv.push_back(s.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  int rc = ::posix_spawnp(&pid, program.c_str(), actions.get(), nullptr, argv.data(), environ);
  if (rc != 0) return R::failure(detail::sysError("cannot start", program, rc));
  return ChildProcess{pid};
}

}  // namespace

Result<ChildProcess> startProcess(const std::string& program,
                                  const std::vector<std::string>& args) {
  return spawn(program, args, -1);
}

std::optional<int> reapIfDone(const ChildProcess& child) {
  // waitpid() takes 0 and negative numbers as groups of children or any child, so such a pid must
  // not reach it.
  if (child.pid <= 0) return -1;
  int raw = 0;
  pid_t r;
  do {
    r = ::waitpid(child.pid, &raw, WNOHANG);
  } while (r < 0 && errno == EINTR);
  // With WNOHANG, 0 means the child is still running. Once a status has been returned the child is
  // reaped, so it can be had only once.
  if (r == 0) return std::nullopt;
  if (r < 0) return -1;  // not our child any more (already reaped elsewhere)
  return statusOf(raw);
}

Result<CapturedRun> runCapturingOutput(const std::string& program,
                                       const std::vector<std::string>& args) {
  using R = Result<CapturedRun>;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0)
    return R::failure(detail::sysError("cannot start", program, errno));
  // The parent's copy of the write end is closed right after the start; while it stayed open, the
  // read loop below would never see the end of the output.
  auto child = spawn(program, args, fds[1]);
  ::close(fds[1]);
  if (!child) {
    ::close(fds[0]);
    return R::failure(child.error());
  }
  CapturedRun run;
  char buffer[4096];
  // Reading comes before waiting: a child that fills the pipe blocks until someone reads, so
  // waiting first could hang both.
  for (;;) {
    ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    run.output.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  int raw = 0;
  pid_t r;
  do {
    r = ::waitpid(child->pid, &raw, 0);
  } while (r < 0 && errno == EINTR);
  run.exitStatus = r < 0 ? -1 : statusOf(raw);
  return run;
}

std::optional<std::string> findOnPath(const std::string& name) {
  if (name.empty()) return std::nullopt;
  // A name with a slash is a path already and is not searched for.
  if (name.find('/') != std::string::npos) {
    if (::access(name.c_str(), X_OK) == 0) return name;
    return std::nullopt;
  }
  std::string path = environmentVariable("PATH").value_or("/usr/local/bin:/usr/bin:/bin");
  std::size_t start = 0;
  // For "/bin:/usr/bin" the entries are 0 to 4 and 5 to 13; start then becomes 14, past the size
  // of 13, and the loop ends.
  while (start <= path.size()) {
    std::size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    std::string dir = path.substr(start, end - start);
    start = end + 1;
    if (dir.empty()) continue;  // an empty entry would mean the current folder: skip it
    std::string candidate = dir + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

}  // namespace platform
