#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/system/SystemServices.h"
#include "support/Headless.h"

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tovi-sys-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void spit(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::vector<std::string> namesIn(const std::string& dir) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Sets (or with nothing, unsets) an environment variable while it lives.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) saved_ = old;
    set(value);
  }
  ~ScopedEnv() { set(saved_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  void set(const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name_.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }

 private:
  std::string name_;
  std::optional<std::string> saved_;
};

// A quiet runtime with headless system services over temporary folders; the
// diagnostics of the services are collected in `lines`.
class SystemFixture : public ::testing::Test {
 protected:
  // The application folder holds an empty descriptor, so diagnostics are
  // only those a test causes.
  SystemFixture() : runtime_(support::quietOptions()) { spit(appDir / "application.json", "{}"); }

  // (Re)creates the services, as a new run of the application would.
  engine::SystemServices& start(engine::SystemSettings settings = {}) {
    installation_.reset();
    services_.reset();
    settings.headless = true;
    if (settings.appDir.empty()) settings.appDir = appDir.path();
    if (settings.storageDir.empty()) settings.storageDir = storageDir.path();
    services_ = engine::SystemServices::create(
        settings, [this](const std::string& line) { lines.push_back(line); });
    installation_ = std::make_unique<engine::SystemServices::Installation>(*services_);
    return *services_;
  }

  void TearDown() override {
    installation_.reset();
    services_.reset();
  }

  std::string console() { return runtime_.console().text(); }

  TempDir appDir;
  TempDir storageDir;
  std::vector<std::string> lines;
  engine::Runtime runtime_;
  std::unique_ptr<engine::SystemServices> services_;
  std::unique_ptr<engine::SystemServices::Installation> installation_;
};
