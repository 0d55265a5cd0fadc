/*
 * Works out where the program lives and where an application's data belongs, and joins path parts.
 * The folders are only named here, not created.
 */
#include "platform/fs/Directories.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/Environment.h"
#include "platform/fs/SysError.h"

namespace platform {

std::string joinPath(const std::string& base, const std::string& name) {
  if (base.empty()) return name;
  if (name.empty()) return base;
  bool baseSlash = base.back() == '/';
  bool nameSlash = name.front() == '/';
  // "a/" and "/b" would give a double slash, so the second one is dropped: "a/b".
  if (baseSlash && nameSlash) return base + name.substr(1);
  if (baseSlash || nameSlash) return base + name;
  return base + "/" + name;
}

Result<std::string> executableDirectory() {
  std::vector<char> buffer(4096);
  for (;;) {
    ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0)
      return Result<std::string>::failure(detail::sysError("cannot read", "/proc/self/exe", errno));
    // readlink cuts a long path without an error and adds no terminating NUL. A completely full
    // buffer may therefore hold a cut path, so it is doubled and read again.
    if (static_cast<std::size_t>(n) < buffer.size()) {
      std::string path(buffer.data(), static_cast<std::size_t>(n));
      auto slash = path.find_last_of('/');
      if (slash == std::string::npos) return std::string(".");
      // "/usr/bin/app" gives "/usr/bin"; for "/app" the root slash must stay.
      return slash == 0 ? std::string("/") : path.substr(0, slash);
    }
    buffer.resize(buffer.size() * 2);
  }
}

Result<std::string> defaultStorageDirectory(const std::string& appId) {
  using R = Result<std::string>;
  // The explicit length 2 puts the NUL into the search set; a plain literal would end before it.
  if (appId.empty() || appId == "." || appId == ".." ||
      appId.find_first_of(std::string("/\0", 2)) != std::string::npos)
    return R::failure("application id \"" + appId + "\" is not a plain folder name");
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  auto xdg = environmentVariable("XDG_DATA_HOME");
  if (xdg && !xdg->empty() && xdg->front() == '/') return joinPath(*xdg, appId);
  std::string home;
  // An empty HOME counts as unset, and the user database is asked instead.
  if (auto h = environmentVariable("HOME"); h && !h->empty()) {
    home = *h;
  } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
    home = pw->pw_dir;
  }
  if (home.empty()) return R::failure("cannot find the home folder (HOME is not set)");
  return joinPath(joinPath(home, ".local/share"), appId);
}

}  // namespace platform
