#pragma once

#include <string>
#include <vector>

#include "platform/device/Process.h"
#include "platform/fs/Diagnostics.h"

namespace platform {

// Hands web addresses to the system. Only addresses urlRefusal accepts are
// opened; others are refused with a diagnostic line.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // True when the address was handed over.
  virtual bool open(const std::string& url) = 0;
  // Collects finished helper processes; call it now and then (every tick is fine).
  virtual void poll() {}
  // The last address handed over, or empty (what scripts read as `opened`).
  const std::string& lastOpened() const { return last_; }

 protected:
  std::string last_;
};

// Starts a program (xdg-open by default) with the address as its only
// argument, never through a shell, and reaps it later without waiting.
class SpawnUrlOpener : public UrlOpener {
 public:
  explicit SpawnUrlOpener(DiagnosticSink diagnostics, std::string program = "xdg-open");
  ~SpawnUrlOpener() override;
  bool open(const std::string& url) override;
  void poll() override;
  // Helpers started and not yet seen to end.
  std::size_t running() const { return children_.size(); }

 private:
  DiagnosticSink diagnostics_;
  std::string program_;
  std::vector<ChildProcess> children_;
};

// Records the last address instead of opening it.
class HeadlessUrlOpener : public UrlOpener {
 public:
  explicit HeadlessUrlOpener(DiagnosticSink diagnostics) : diagnostics_(std::move(diagnostics)) {}
  bool open(const std::string& url) override;

 private:
  DiagnosticSink diagnostics_;
};

}  // namespace platform
