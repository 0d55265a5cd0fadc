#include "engine/system/NavigateToURL.h"

#include <cstdio>

#include "engine/system/SystemServices.h"
#include "platform/device/UrlPolicy.h"

namespace engine {
namespace {

// The address as it may be shown on the console: control bytes escaped, and
// cut short so a huge address cannot flood it.
std::string printable(const std::string& url) {
  std::string out;
  for (unsigned char c : url) {
    if (out.size() >= 200) return out + "...";
    if (c < 0x20 || c == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}

}  // namespace

bool navigateToURL(const std::string& url, const std::string& /*window*/) {
  if (auto why = platform::urlRefusal(url)) {
    systemConsoleLine("navigateToURL refused \"" + printable(url) + "\": " + *why);
    return false;
  }
  auto* services = SystemServices::current();
  if (!services) {
    systemConsoleLine("navigateToURL: no URL opener is available");
    return false;
  }
  return services->urlOpener().open(url);
}

}  // namespace engine
