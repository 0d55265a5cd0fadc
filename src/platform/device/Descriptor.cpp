/*
 * Turns the application's JSON descriptor into an AppDescriptor, and always gives a usable one.
 * readDescriptor() finds and reads the file, then hands the text to parseDescriptor(), which
 * checks each field by itself, so one bad field does not cost the other. Problems go to the
 * diagnostic sink and the default stays in place.
 */
#include "platform/device/Descriptor.h"

#include <nlohmann/json.hpp>

#include "platform/fs/Directories.h"
#include "platform/fs/FileSystem.h"

namespace platform {
namespace {

// The id becomes a folder name: nothing that could name another folder.
bool plainId(const std::string& id) {
  // "." and ".." have no separator but would still name another folder. The length is counted in
  // bytes.
  if (id.empty() || id == "." || id == ".." || id.size() > 200) return false;
  for (unsigned char c : id)
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
  return true;
}

}  // namespace

AppDescriptor parseDescriptor(const std::string& text, const DiagnosticSink& diagnostics) {
  AppDescriptor out;
  // With exceptions off, malformed text comes back as a discarded value, which is tested next.
  auto doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) {
    tell(diagnostics, "application descriptor is not a JSON object; using the defaults");
    return out;
  }
  // An absent field keeps its default without a message; only a present but unusable one is
  // reported.
  if (auto it = doc.find("id"); it != doc.end()) {
    if (it->is_string() && plainId(it->get<std::string>())) {
      out.id = it->get<std::string>();
    } else {
      tell(diagnostics,
           "application descriptor: id must be a plain name; using \"" + out.id + "\"");
    }
  }
  if (auto it = doc.find("versionNumber"); it != doc.end()) {
    if (it->is_string() && !it->get<std::string>().empty()) {
      out.versionNumber = it->get<std::string>();
    } else {
      tell(diagnostics, "application descriptor: versionNumber must be a text; using \"" +
                            out.versionNumber + "\"");
    }
  }
  return out;
}

AppDescriptor readDescriptor(const std::string& appDir, const DiagnosticSink& diagnostics) {
  std::string path = joinPath(appDir, AppDescriptor::kFileName);
  if (!exists(path)) {
    tell(diagnostics, "no application descriptor at " + path + "; using the defaults");
    return {};
  }
  auto bytes = readFile(path);
  if (!bytes) {
    tell(diagnostics, bytes.error() + "; using the default application descriptor");
    return {};
  }
  return parseDescriptor(toText(*bytes), diagnostics);
}

}  // namespace platform
