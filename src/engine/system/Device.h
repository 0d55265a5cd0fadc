#pragma once

#include <string>

namespace engine {

// Facts about the device and the application, from the installed system
// services (with the command line's overrides applied). Without services
// they answer a plain Linux desktop in English.
class Device {
 public:
  static std::string os();        // "Linux 6.1"
  static std::string language();  // "en", "zh-CN"
  static std::string version();   // "LNX 1.0": the first three letters name the platform
  static int screenResolutionX();
  static int screenResolutionY();
  static std::string applicationId();
  static std::string versionNumber();
};

}  // namespace engine
