// The only place that touches the dynamic loader: module files are mapped
// from memory files so that every load is a separate copy.
#include "engine/code/ModuleFile.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/code/ModuleCheck.h"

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

// The real path of `path` (every link followed), or false with errno set.
bool realPath(const std::string& path, std::string& out) {
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                       &std::free);
  if (!resolved) return false;
  out = resolved.get();
  return true;
}

// The real path a module folder must have: its parent's real path and its own
// name. A folder that is itself a link (to anywhere) has none.
bool folderRoot(const std::string& folder, std::string& root) {
  std::string trimmed = folder;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  struct stat info {};
  if (::lstat(trimmed.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  auto slash = trimmed.find_last_of('/');
  std::string parent = slash == std::string::npos ? "."
                       : slash == 0               ? "/"
                                                  : trimmed.substr(0, slash);
  std::string name = slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
  if (name.empty() || name == "." || name == ".." || !realPath(parent, root)) return false;
  root += (root == "/" ? "" : "/") + name;
  return true;
}

// The dynamic loader is handed a memory file, and writing one past the
// process's file size limit would end the process (SIGXFSZ). Nothing when
// `size` bytes fit, else the reason.
std::string fileSizeLimitProblem(std::size_t size) {
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return {};
  if (size <= limit.rlim_cur) return {};
  return "cannot write the memory file: the module's " + std::to_string(size) +
         " bytes exceed the file size limit of " + std::to_string(limit.rlim_cur) + " bytes";
}

}  // namespace

bool readModuleFile(const std::string& path, const std::string& folder, std::string& bytes,
                    std::string& error) {
  std::string real;
  if (!realPath(path, real)) {
    error = "cannot open " + path + ": " + systemError();
    return false;
  }
  if (!folder.empty()) {
    std::string root;
    if (!folderRoot(folder, root)) {
      error = "refused: the module folder " + folder + " is not a folder of its own";
      return false;
    }
    if (real.compare(0, root.size(), root) != 0 || real.size() <= root.size() ||
        real[root.size()] != '/') {
      error = "refused: its real path " + real + " lies outside the module folder " + root;
      return false;
    }
  }
  // Non-blocking, so that opening a pipe returns at once instead of waiting
  // for a writer; the type check below then refuses it.
  Descriptor fd(::open(real.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW));
  if (fd.get() < 0) {
    error = "cannot open " + path + ": " + systemError();
    return false;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) {
    error = "cannot read " + path + ": " + systemError();
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    error = "refused: " + path + " is not a regular file";
    return false;
  }
  if (static_cast<std::uint64_t>(info.st_size) > kMaxModuleBytes) {
    error = "refused: " + path + " is " + std::to_string(info.st_size) + " bytes, more than " +
            std::to_string(kMaxModuleBytes);
    return false;
  }
  bytes.clear();
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = "cannot read " + path + ": " + systemError();
      return false;
    }
    if (n == 0) return true;
    // A file that grows while it is read is cut at the bound, not followed.
    if (bytes.size() + static_cast<std::size_t>(n) > kMaxModuleBytes) {
      error = "refused: " + path + " grew past " + std::to_string(kMaxModuleBytes) + " bytes";
      return false;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

ModuleImage openModuleImage(std::string_view bytes, const std::string& name) {
  ModuleImage image;
  if (auto problem = checkModuleImage(bytes); !problem.empty()) {
    image.error = "cannot load the module: " + problem;
    return image;
  }
  if (auto problem = fileSizeLimitProblem(bytes.size()); !problem.empty()) {
    image.error = problem;
    return image;
  }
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
