/*
 * Gives the shell tests surroundings of their own: a scratch folder, whole-file reading and
 * writing, and headless system services. A test can point the services' directories at the folder,
 * which should then be created first so that it is removed last.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "engine/system/SystemServices.h"

namespace shell_test {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
 public:
  // The counter keeps apart folders made in one process, the random number those of processes
  // running side by side.
  TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("tovi-shell-test-" + std::to_string(std::random_device{}()) + "-" +
             std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    // The error code overload reports failure without throwing, which matters in a destructor; at
    // worst the folder stays behind.
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string str() const { return path_.string(); }
  std::filesystem::path operator/(const std::string& p) const { return path_ / p; }

 private:
  std::filesystem::path path_;
};

// A file that cannot be opened reads as the empty string.
inline std::string readWhole(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void writeWhole(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << text;
}

// Headless system services with the given device facts, installed while the
// object lives.
class Services {
 public:
  explicit Services(engine::SystemSettings settings) {
    settings.headless = true;
    services_ = engine::SystemServices::create(settings, [](const std::string&) {});
    install_.emplace(*services_);
  }

 private:
  std::unique_ptr<engine::SystemServices> services_;
  // Declared after services_ so that it is destroyed first, while the services it refers to still
  // exist.
  std::optional<engine::SystemServices::Installation> install_;
};

inline engine::SystemSettings device(const std::string& lang, const std::string& os = "Linux 6.1",
                                     const std::string& platform = "LNX") {
  engine::SystemSettings s;
  s.language = lang;
  s.os = os;
  s.platform = platform;
  return s;
}

}  // namespace shell_test
