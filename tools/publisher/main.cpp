// tovi-publisher: a loopback stand-in for the publisher's web service.
// usage: tovi-publisher --config F [--port 0] [--record F] [--files DIR]
#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/publisher/PublisherStandIn.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

int usage(const std::string& why) {
  std::cerr << "tovi-publisher: " << why
            << "\nusage: tovi-publisher --config F [--port 0] [--record F] [--files DIR]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string configPath, recordPath, filesDir;
  int port = 0;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return usage("missing value after " + a);
    std::string v = argv[++i];
    if (a == "--config") {
      configPath = v;
    } else if (a == "--record") {
      recordPath = v;
    } else if (a == "--files") {
      filesDir = v;
    } else if (a == "--port") {
      try {
        size_t used = 0;
        port = std::stoi(v, &used);
        if (used != v.size() || port < 0 || port > 65535) throw std::out_of_range(v);
      } catch (const std::exception&) {
        return usage("bad port '" + v + "'");
      }
    } else {
      return usage("unknown flag " + a);
    }
  }
  if (configPath.empty()) return usage("--config is required");
  std::ifstream in(configPath);
  if (!in) return usage("cannot read " + configPath);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto config = tools::parsePublisherConfig(text.str(), error);
  if (!config) {
    std::cerr << "tovi-publisher: " << configPath << ": " << error << "\n";
    return 1;
  }
  tools::PublisherStandIn server(std::move(*config), filesDir, recordPath);
  if (!server.start(port, error)) {
    std::cerr << "tovi-publisher: " << error << "\n";
    return 1;
  }
  std::cout << "listening " << server.base() << std::endl;
  std::signal(SIGTERM, [](int) { stopRequested = 1; });
  std::signal(SIGINT, [](int) { stopRequested = 1; });
  while (!stopRequested) {
    struct timespec ts {
      0, 50'000'000
    };
    nanosleep(&ts, nullptr);
  }
  server.stop();
  return 0;
}
