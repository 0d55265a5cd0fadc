#include "shell/debug/Screenshot.h"

#include "engine/runtime/Runtime.h"
#include "shell/debug/ServerMgr.h"

namespace shell {

std::optional<std::vector<std::uint8_t>> screenshotBody(const std::string& appId,
                                                        const std::vector<std::uint8_t>& png) {
  if (appId.size() > 0xFFFF) return std::nullopt;
  std::vector<std::uint8_t> body;
  body.reserve(2 + appId.size() + png.size());
  body.push_back(static_cast<std::uint8_t>(appId.size() >> 8));
  body.push_back(static_cast<std::uint8_t>(appId.size() & 0xFF));
  body.insert(body.end(), appId.begin(), appId.end());
  body.insert(body.end(), png.begin(), png.end());
  return body;
}

void sendScreenshot(ServerMgr& link, const std::string& appId,
                    const std::function<std::vector<std::uint8_t>()>& png) {
  auto& console = engine::Runtime::current().console();
  std::vector<std::uint8_t> picture = png ? png() : std::vector<std::uint8_t>{};
  if (picture.empty()) {
    console.print("debug link: no picture to send");
    return;
  }
  auto body = screenshotBody(appId, picture);
  if (!body) {
    console.print("debug link: application id too long to send (" + std::to_string(appId.size()) +
                  " bytes)");
    return;
  }
  link.save(*body);
}

}  // namespace shell
