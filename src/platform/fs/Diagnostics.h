#pragma once

#include <functional>
#include <string>

namespace platform {

// Receives one line per problem worth telling a developer about. The
// platform has no console; whoever builds a platform object passes a sink.
using DiagnosticSink = std::function<void(const std::string&)>;

inline void tell(const DiagnosticSink& sink, const std::string& line) {
  if (sink) sink(line);
}

}  // namespace platform
