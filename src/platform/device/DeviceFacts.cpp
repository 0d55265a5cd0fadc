/*
 * Works out what the application reports about its device. resolveDeviceFacts() starts from what
 * the system says, or a fixed default, and lets each valid setting replace it; an invalid language
 * or platform is reported and the earlier value stays. The version text is built from the platform
 * code, so it has to come after that code is settled.
 */
#include "platform/device/DeviceFacts.h"

#include <sys/utsname.h>

#include <cctype>

#include "platform/device/Language.h"
#include "platform/device/Screen.h"

namespace platform {
namespace {

constexpr const char* kRuntimeVersion = "1.0";

// "6.1.0-18-amd64" -> "6.1".
std::string majorMinor(const std::string& release) {
  // The scan stops at the second dot or at the first character that is neither digit nor dot. In
  // "6.1.0-18-amd64" the second dot is at index 3, so the first three characters, "6.1", are kept.
  std::size_t end = 0;
  int dots = 0;
  while (end < release.size()) {
    char c = release[end];
    if (c == '.' && ++dots == 2) break;
    if (c != '.' && !std::isdigit(static_cast<unsigned char>(c))) break;
    ++end;
  }
  std::string out = release.substr(0, end);
  // A release such as "6.x" stops just after its dot, which is dropped to leave "6".
  if (!out.empty() && out.back() == '.') out.pop_back();
  return out;
}

}  // namespace

bool isPlatformCode(const std::string& code) {
  return code == "AND" || code == "IOS" || code == "WIN" || code == "MAC" || code == "LNX";
}

std::string systemOsName() {
  utsname u{};
  if (::uname(&u) != 0) return "Linux";
  std::string version = majorMinor(u.release);
  // A release that does not start with a number gives the kernel's name alone.
  return version.empty() ? std::string(u.sysname) : std::string(u.sysname) + " " + version;
}

std::string runtimeVersion(const std::string& platformCode) {
  return platformCode + " " + kRuntimeVersion;
}

DeviceFacts resolveDeviceFacts(const DeviceSettings& settings, const DiagnosticSink& diagnostics) {
  DeviceFacts f;
  f.os = settings.os.empty() ? systemOsName() : settings.os;

  f.language = languageFromLocale(messagesLocale());
  if (!settings.language.empty()) {
    if (auto lang = parseLanguage(settings.language)) {
      f.language = *lang;
    } else {
      tell(diagnostics, "language \"" + settings.language + "\" is not a language code; using \"" +
                            f.language + "\"");
    }
  }

  f.platformCode = "LNX";
  if (!settings.platform.empty()) {
    // Compared in upper case, so "win" is accepted as WIN.
    std::string code;
    for (char c : settings.platform)
      code.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    if (isPlatformCode(code)) {
      f.platformCode = code;
    } else {
      tell(diagnostics, "platform \"" + settings.platform +
                            "\" is not one of AND, IOS, WIN, MAC, LNX; using LNX");
    }
  }
  f.version = runtimeVersion(f.platformCode);

  f.screenWidth = settings.headlessScreenWidth;
  f.screenHeight = settings.headlessScreenHeight;
  // The headless size set above stays when no display size can be had.
  if (!settings.headless) {
    if (auto size = primaryDisplaySize()) {
      f.screenWidth = size->width;
      f.screenHeight = size->height;
    }
  }
  return f;
}

}  // namespace platform
