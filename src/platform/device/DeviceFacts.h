#pragma once

#include <string>

#include "platform/fs/Diagnostics.h"

namespace platform {

// What the command line can override about the device. Empty means "ask the
// system".
struct DeviceSettings {
  std::string language;  // "en", "zh-CN", or a locale name
  std::string os;        // the whole OS text, e.g. "Windows 10"
  std::string platform;  // AND, IOS, WIN, MAC or LNX
  bool headless = false;
  // The screen a headless run (or a run without a display) reports.
  int headlessScreenWidth = 800;
  int headlessScreenHeight = 480;
};

struct DeviceFacts {
  std::string os;            // "Linux 6.1"
  std::string language;      // "en", "zh-CN"
  std::string platformCode;  // "LNX"
  std::string version;       // "LNX 1.0": the platform code, then the runtime version
  int screenWidth = 0;
  int screenHeight = 0;
};

// True for AND, IOS, WIN, MAC and LNX.
bool isPlatformCode(const std::string& code);
// The kernel's name and major.minor release, e.g. "Linux 6.1".
std::string systemOsName();
// "<code> 1.0".
std::string runtimeVersion(const std::string& platformCode);

// Facts from the system with the settings applied. A setting that is not
// valid is told to the sink and ignored.
DeviceFacts resolveDeviceFacts(const DeviceSettings& settings, const DiagnosticSink& diagnostics);

}  // namespace platform
