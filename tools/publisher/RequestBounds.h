#pragma once

#include <chrono>
#include <cstddef>

namespace tools {

// What one request may ask of the stand-in, so that no client can hold it or
// make it grow. A request that breaks a bound is answered with the bound's
// status and its connection is closed.
struct RequestBounds {
  // The body's length (413); a declared one is checked before any is read.
  std::size_t maxBody = std::size_t{1} << 20;
  // The request line and headers together (431).
  std::size_t maxHead = std::size_t{64} << 10;
  // From a request's first byte until it has arrived whole (408).
  std::chrono::milliseconds deadline{5000};
  // The longest wait for a request's next byte (408).
  std::chrono::milliseconds readTimeout{2000};
  // Connections served at once; more wait for a free worker.
  std::size_t workers = 128;
};

}  // namespace tools
