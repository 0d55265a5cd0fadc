#pragma once

#include <string>

#include "platform/fs/Diagnostics.h"

namespace platform {

// The application descriptor, a JSON file in the application folder:
//   { "id": "tovi", "versionNumber": "1.0.0" }
// Missing or malformed fields keep their defaults.
struct AppDescriptor {
  static constexpr const char* kFileName = "application.json";
  std::string id = "tovi";  // also names the storage folder, so a plain name
  std::string versionNumber = "0.0.0";
};

AppDescriptor parseDescriptor(const std::string& text, const DiagnosticSink& diagnostics);
// Reads <appDir>/application.json; a missing or unreadable file gives the defaults.
AppDescriptor readDescriptor(const std::string& appDir, const DiagnosticSink& diagnostics);

}  // namespace platform
