// Times a command from its start to the first line of its standard output
// that contains a text (the moment it reports being ready), and to its exit,
// over several runs, and prints the median and the fastest of each:
//   time_to_line RUNS TEXT COMMAND [ARG...]
// prints "READY_MEDIAN READY_MIN EXIT_MEDIAN EXIT_MIN" in milliseconds. The
// command's output is read through a pipe; its standard error is discarded.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One run: milliseconds to the line (negative when it never came) and to the exit.
bool runOnce(char** command, const std::string& text, double& ready, double& exited) {
  int out[2];
  if (pipe(out) != 0) return false;
  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    const int devnull = open("/dev/null", O_WRONLY);
    if (devnull >= 0) dup2(devnull, STDERR_FILENO);
    close(out[0]);
    close(out[1]);
    execvp(command[0], command);
    _exit(127);
  }
  close(out[1]);
  ready = -1;
  std::string line;
  char buf[4096];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) {
    if (ready >= 0) continue;
    line.append(buf, static_cast<std::size_t>(n));
    if (line.find(text) != std::string::npos) ready = msSince(start);
    // Only the last line can still be completed by the next read.
    if (auto nl = line.rfind('\n'); nl != std::string::npos) line.erase(0, nl + 1);
  }
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  exited = msSince(start);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && ready >= 0;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || std::atoi(argv[1]) < 1) {
    std::fprintf(stderr, "usage: time_to_line RUNS TEXT COMMAND [ARG...]\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const std::string text = argv[2];
  std::vector<double> ready, exited;
  for (int i = 0; i < runs; ++i) {
    double r = 0, e = 0;
    if (!runOnce(argv + 3, text, r, e)) {
      std::fprintf(stderr, "time_to_line: %s failed or never printed '%s'\n", argv[3],
                   text.c_str());
      return 1;
    }
    ready.push_back(r);
    exited.push_back(e);
  }
  std::printf("%.1f %.1f %.1f %.1f\n", median(ready), *std::min_element(ready.begin(), ready.end()),
              median(exited), *std::min_element(exited.begin(), exited.end()));
  return 0;
}
