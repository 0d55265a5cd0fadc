/*
 * Builds paths and reads files through the platform functions, handing their errors on to the
 * caller as results. The two folder getters take their paths from the services current on this
 * thread. resolvePath judges the text of a path without asking whether it exists.
 */
#include "engine/system/File.h"

#include "engine/system/SystemServices.h"
#include "platform/fs/Directories.h"

namespace engine {

File File::applicationDirectory() {
  auto* s = SystemServices::current();
  return File(s ? s->applicationDirectory() : std::string());
}

File File::applicationStorageDirectory() {
  auto* s = SystemServices::current();
  return File(s ? s->storageDirectory() : std::string());
}

std::string File::name() const {
  // Trailing slashes go first, so "/a/b/" gives "b"; a lone "/" is kept and gives an empty name.
  // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  std::string p = path_;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p.substr(p.find_last_of('/') + 1);
}

std::optional<File> File::resolvePath(const std::string& relative) const {
  auto refuse = [&](const char* why) -> std::optional<File> {
    systemConsoleLine("File.resolvePath: refused a path (" + std::string(why) + ")");
    return std::nullopt;
  };
  if (relative.find('\0') != std::string::npos) return refuse("it contains NUL");
  if (!relative.empty() && relative.front() == '/') return refuse("it is absolute");
  // Holds the folders entered so far below this one: "a/./c/../b" ends as a, b, while "a/../../b"
  // finds the list empty at its second ".." and is refused. An empty `relative` leaves no parts
  // and gives this path itself.
  std::vector<std::string> parts;
  std::size_t pos = 0;
  while (pos <= relative.size()) {
    std::size_t slash = relative.find('/', pos);
    if (slash == std::string::npos) slash = relative.size();
    std::string part = relative.substr(pos, slash - pos);
    pos = slash + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (parts.empty()) return refuse("it climbs out of its folder");
      parts.pop_back();
      continue;
    }
    parts.push_back(std::move(part));
  }
  std::string out = path_;
  for (const auto& p : parts) out = platform::joinPath(out, p);
  return File(out);
}

platform::Result<std::vector<File>> File::getDirectoryListing() const {
  auto entries = platform::listDirectory(path_);
  if (!entries) return platform::Result<std::vector<File>>::failure(entries.error());
  std::vector<File> out;
  for (const auto& e : *entries) out.emplace_back(platform::joinPath(path_, e.name));
  return out;
}

platform::Result<std::string> File::readText() const {
  auto bytes = readBytes();
  if (!bytes) return platform::Result<std::string>::failure(bytes.error());
  return platform::toText(*bytes);
}

}  // namespace engine
