// tovi-screenshot: the local tool at the other end of the app's debug link.
//
//   tovi-screenshot [--port N] [--out DIR] [--count N] [--timeout SECONDS]
//
// Listens on 127.0.0.1 (port 52001 unless told; 0 picks a free one), asks
// each app that connects for a photo and saves the PNGs it sends into DIR.
// Several apps are served at once; one that sends a frame over 16 MiB or does
// not deliver its screenshot within 10 seconds is dropped with a line. With 8
// connected, a newcomer takes the place of one that has sent no screenshot in
// its first second (the one silent the longest), or is refused when all 8 have.
// Exits 0 once COUNT pictures are saved, 1 when the timeout comes first and
// 2 for bad arguments or when it cannot listen.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

#include "tools/screenshot/ScreenshotTool.h"

namespace {

std::optional<long> wholeNumber(const std::string& text, long low, long high) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  long v = std::stol(text);
  if (v < low || v > high) return std::nullopt;
  return v;
}

int usage(const std::string& problem) {
  if (!problem.empty()) std::cerr << "tovi-screenshot: " << problem << "\n";
  std::cerr << "usage: tovi-screenshot [--port N] [--out DIR] [--count N] [--timeout SECONDS]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  screenshot::ToolOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    if (flag == "--help" || flag == "-h") {
      usage("");
      return 0;
    }
    if (i + 1 >= argc) return usage("missing value after " + flag);
    std::string value = argv[++i];
    if (flag == "--port") {
      auto v = wholeNumber(value, 0, 65535);
      if (!v) return usage("--port takes 0 to 65535, not \"" + value + "\"");
      options.port = static_cast<int>(*v);
    } else if (flag == "--count") {
      auto v = wholeNumber(value, 1, 1000000);
      if (!v) return usage("--count takes a whole number from 1, not \"" + value + "\"");
      options.count = static_cast<int>(*v);
    } else if (flag == "--timeout") {
      auto v = wholeNumber(value, 1, 86400);
      if (!v) return usage("--timeout takes whole seconds from 1 to 86400, not \"" + value + "\"");
      options.timeoutSeconds = static_cast<double>(*v);
    } else if (flag == "--out") {
      options.outDir = value;
    } else {
      return usage("unknown flag " + flag);
    }
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(options.outDir, ec))
    return usage("--out " + options.outDir + " is not a folder");

  screenshot::ScreenshotTool tool(options, std::cout);
  std::string error;
  if (!tool.listen(&error)) {
    std::cerr << "tovi-screenshot: " << error << "\n";
    return 2;
  }
  std::cout << "listening on 127.0.0.1:" << tool.port() << std::endl;
  int saved = tool.run();
  if (saved < options.count) {
    std::cout << "timed out with " << saved << " of " << options.count << " pictures" << std::endl;
    return 1;
  }
  return 0;
}
