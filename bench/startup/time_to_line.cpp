// Times a command from its start to the first line of its standard output
// that contains a text (the moment it reports being ready), and to its exit,
// with the processor time it used (user + system, which a busy machine
// disturbs less than the wall clock), over several runs:
//   time_to_line RUNS TEXT COMMAND [ARG...]
// prints "READY_MEDIAN READY_MIN EXIT_MEDIAN EXIT_MIN CPU_MEDIAN CPU_MIN" in
// milliseconds. The command's output is read through a pipe; its standard
// error is discarded.
#include <fcntl.h>
#include <sys/resource.h>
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

double ms(const timeval& t) {
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
}

struct Run {
  double ready = -1;  // to the line; negative when it never came
  double exited = 0;
  double cpu = 0;
};

bool runOnce(char** command, const std::string& text, Run& run) {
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
  double& ready = run.ready;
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
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.exited = msSince(start);
  run.cpu = ms(usage.ru_utime) + ms(usage.ru_stime);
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
  std::vector<double> ready, exited, cpu;
  for (int i = 0; i < runs; ++i) {
    Run r;
    if (!runOnce(argv + 3, text, r)) {
      std::fprintf(stderr, "time_to_line: %s failed or never printed '%s'\n", argv[3],
                   text.c_str());
      return 1;
    }
    ready.push_back(r.ready);
    exited.push_back(r.exited);
    cpu.push_back(r.cpu);
  }
  for (const auto* v : {&ready, &exited, &cpu})
    std::printf("%.1f %.1f ", median(*v), *std::min_element(v->begin(), v->end()));
  std::printf("\n");
  return 0;
}
