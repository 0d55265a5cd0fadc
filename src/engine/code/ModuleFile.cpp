// The only place that touches the dynamic loader: module files are mapped
// from memory files so that every load is a separate copy.
#include "engine/code/ModuleFile.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::detail {

namespace {

std::string systemError() {
  return std::strerror(errno);
}

// Closes a descriptor unless it was released.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

std::string baseName(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool readModuleFile(const std::string& path, std::string& bytes, std::string& error) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    error = "cannot open " + path + ": " + systemError();
    return false;
  }
  bytes.clear();
  char buffer[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = "cannot read " + path + ": " + systemError();
      return false;
    }
    if (n == 0) return true;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

ModuleImage openModuleImage(std::string_view bytes, const std::string& name) {
  ModuleImage image;
  Descriptor fd(::memfd_create(("tovi-module:" + baseName(name)).c_str(), MFD_CLOEXEC));
  if (fd.get() < 0) {
    image.error = "cannot create a memory file: " + systemError();
    return image;
  }
  for (std::size_t done = 0; done < bytes.size();) {
    ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      image.error = "cannot write the memory file: " + systemError();
      return image;
    }
    done += static_cast<std::size_t>(n);
  }
  // Every memory file is a new file, so the loader maps a new copy of the
  // module even when the same bytes were loaded before.
  std::string path = "/proc/self/fd/" + std::to_string(fd.get());
  ::dlerror();
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    image.error = std::string("cannot load the module: ") + (why ? why : "unknown error");
    return image;
  }
  // The module stays mapped for the life of the process: the module is never
  // dlclose'd, because objects, listeners and factories it made may outlive
  // its loader. Its memory file stays open too: the dynamic loader knows
  // modules by path, and a closed descriptor's number (hence its
  // /proc/self/fd path) would be reused by the next load, which would then
  // get this copy back instead of a fresh one.
  fd.release();
  ::dlerror();
  void* entry = ::dlsym(handle, kModuleEntryPoint);
  if (!entry) {
    image.error = std::string("the module has no registration function ") + kModuleEntryPoint;
    return image;
  }
  image.entry = reinterpret_cast<ModuleRegisterFunction>(entry);
  return image;
}

}  // namespace engine::detail
