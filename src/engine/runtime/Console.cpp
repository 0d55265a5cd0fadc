#include "engine/runtime/Console.h"

#include <cstdio>

namespace engine {

void Console::print(const std::string& line) {
  text_ += line;
  text_ += '\n';
  if (sink_) {
    sink_(line);
  } else if (echo_) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
}

}  // namespace engine
