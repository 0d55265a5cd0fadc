#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace shell {

class ServerMgr;

// The body of a screenshot frame: the application id as UTF-8 with a 2-byte
// big-endian byte count in front, then the PNG bytes. Nothing when the id is
// longer than the count can say (65535 bytes).
std::optional<std::vector<std::uint8_t>> screenshotBody(const std::string& appId,
                                                        const std::vector<std::uint8_t>& png);

// Takes a picture with `png` and sends it over the link with the id in front.
// An empty picture or an id that does not fit is reported on the console and
// nothing is sent.
void sendScreenshot(ServerMgr& link, const std::string& appId,
                    const std::function<std::vector<std::uint8_t>()>& png);

}  // namespace shell
