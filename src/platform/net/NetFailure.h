#pragma once

#include <cstdint>

namespace platform::net {

// Why a transfer or connection failed: an input/output problem (refused,
// reset, not found, timed out, an HTTP error status) or a request the client
// refuses to make (a scheme or path it does not allow).
enum class NetFailure : std::uint8_t { None, Io, Security };

}  // namespace platform::net
