/*
 * Reads, writes, lists, links and removes files through POSIX calls, turning failures into results
 * with a readable message. File descriptors have an owner that closes them on early returns, and
 * one open helper retries interrupted calls and keeps descriptors from passing to programs we
 * start. All writing goes through a loop that finishes short writes. Atomic writes complete a
 * temporary file first and then rename it over the target.
 */
#include "platform/fs/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/fs/SysError.h"

namespace platform {
namespace {

using detail::sysError;

// Owns a file descriptor.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now, reporting the result (close can report a delayed write error).
  int close() {
    int rc = ::close(fd_);
    // Forgotten even when close fails, so the destructor can't close a number that may by then
    // belong to another file.
    fd_ = -1;
    return rc;
  }

 private:
  int fd_;
};

int openRetrying(const std::string& path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Writes every byte, retrying short writes; errno is set on failure.
bool writeAll(int fd, const Bytes& data) {
  // Counts the bytes already taken: if the first write accepts 4 of 10, the next starts at offset
  // 4 and asks for 6. Empty data succeeds without a write.
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// "a/b" gives "a", "/b" gives "/" and a bare "b" gives ".", so the result can always be opened as
// a folder name.
std::string parentOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

Status writeAtomically(const std::string& path, const Bytes& data) {
  // Placed beside the target because rename can't cross file systems. For "/d/s.dat" the template
  // is "/d/s.dat.tmp-XXXXXX", and mkostemp overwrites the X's in place.
  std::string tmpl = path + kTemporaryInfix + std::string(kTemporaryTagLength, 'X');
  int raw = ::mkostemp(tmpl.data(), O_CLOEXEC);
  if (raw < 0) return Status::failure(sysError("cannot create a temporary file for", path, errno));
  Fd fd(raw);
  const std::string tmp = tmpl;
  auto fail = [&](const char* what) {
    // Kept before unlink, which may change errno.
    int err = errno;
    ::unlink(tmp.c_str());
    return Status::failure(sysError(what, path, err));
  };
  // mkstemp creates 0600; give the file the usual permissions.
  ::fchmod(fd.get(), 0644);
  if (!writeAll(fd.get(), data)) return fail("cannot write");
  // Must come before the rename, or a crash could leave the target's name on contents that never
  // reached the disk.
  if (::fsync(fd.get()) != 0) return fail("cannot sync");
  if (fd.close() != 0) return fail("cannot close");
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("cannot replace");
  // Make the rename itself durable.
  Fd dir(openRetrying(parentOf(path), O_RDONLY | O_DIRECTORY));
  // The target is already replaced by now, so the outcome of this sync doesn't change the result.
  if (dir.valid()) ::fsync(dir.get());
  return {};
}

}  // namespace

// stat follows symbolic links, so a link whose target is gone counts as not existing.
bool exists(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

bool isDirectory(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

Result<Bytes> readFile(const std::string& path) {
  Fd fd(openRetrying(path, O_RDONLY));
  if (!fd.valid()) return Result<Bytes>::failure(sysError("cannot open", path, errno));
  struct stat st {};
  // A folder can be opened for reading and would fail only at the first read, so it is caught here
  // with a clearer message.
  if (::fstat(fd.get(), &st) == 0 && S_ISDIR(st.st_mode))
    return Result<Bytes>::failure("cannot read " + path + ": it is a folder");
  Bytes out;
  std::uint8_t buffer[16384];
  // Reads until read returns 0 instead of relying on the reported size, which is 0 for files such
  // as those in /proc.
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Result<Bytes>::failure(sysError("cannot read", path, errno));
    }
    if (n == 0) break;
    out.insert(out.end(), buffer, buffer + n);
  }
  return out;
}

Status writeFile(const std::string& path, const Bytes& data, WriteMode mode) {
  if (path.empty()) return Status::failure("cannot write: no path given");
  if (mode == WriteMode::Atomic) return writeAtomically(path, data);
  Fd fd(openRetrying(path, O_WRONLY | O_CREAT | O_TRUNC, 0644));
  if (!fd.valid()) return Status::failure(sysError("cannot open", path, errno));
  if (!writeAll(fd.get(), data)) return Status::failure(sysError("cannot write", path, errno));
  if (fd.close() != 0) return Status::failure(sysError("cannot close", path, errno));
  return {};
}

Status appendFile(const std::string& path, const Bytes& data) {
  if (path.empty()) return Status::failure("cannot append: no path given");
  // O_APPEND puts each write at the file's current end, even if another process has made it longer
  // since the open.
  Fd fd(openRetrying(path, O_WRONLY | O_CREAT | O_APPEND, 0644));
  if (!fd.valid()) return Status::failure(sysError("cannot open", path, errno));
  if (!writeAll(fd.get(), data)) return Status::failure(sysError("cannot append to", path, errno));
  if (fd.close() != 0) return Status::failure(sysError("cannot close", path, errno));
  return {};
}

Status createDirectories(const std::string& path) {
  if (path.empty()) return Status::failure("cannot create a folder: no path given");
  std::string sofar;
  std::size_t pos = 0;
  // Makes each prefix in turn: "/a/b" gives an empty one, which is skipped, then "/a", then
  // "/a/b". The <= lets a path of one character after the last slash, or a trailing slash, finish
  // normally.
  while (pos <= path.size()) {
    std::size_t slash = path.find('/', pos);
    if (slash == std::string::npos) slash = path.size();
    sofar = path.substr(0, slash);
    pos = slash + 1;
    if (sofar.empty()) continue;  // the root
    if (::mkdir(sofar.c_str(), 0755) != 0 && errno != EEXIST)
      return Status::failure(sysError("cannot create folder", sofar, errno));
  }
  // EEXIST also occurs when a plain file has the name, so the full path is checked at the end.
  if (!isDirectory(path)) return Status::failure("cannot create folder " + path + ": not a folder");
  return {};
}

Result<std::vector<DirectoryEntry>> listDirectory(const std::string& path) {
  using R = Result<std::vector<DirectoryEntry>>;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(path.c_str()), &::closedir);
  if (!dir) return R::failure(sysError("cannot list", path, errno));
  std::vector<DirectoryEntry> out;
  errno = 0;
  while (dirent* e = ::readdir(dir.get())) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    // A symbolic link to a folder is listed as a folder, since isDirectory follows links.
    out.push_back({name, isDirectory(path + "/" + name)});
  }
  if (errno != 0) return R::failure(sysError("cannot list", path, errno));
  std::sort(out.begin(), out.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
  return out;
}

Status linkFile(const std::string& from, const std::string& to) {
  if (::link(from.c_str(), to.c_str()) != 0)
    return Status::failure(sysError("cannot link " + from + " as", to, errno));
  return {};
}

// Unlinking a symbolic link removes the link itself and leaves its target alone.
Status removeFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT)
    return Status::failure(sysError("cannot remove", path, errno));
  return {};
}

}  // namespace platform
