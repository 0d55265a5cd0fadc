/*
 * Checks web addresses against the URL policy, then starts a helper program for them or, in the
 * headless opener, just records them.
 */
#include "platform/device/UrlOpener.h"

#include "platform/device/UrlPolicy.h"

namespace platform {
namespace {

bool refuse(const DiagnosticSink& sink, const std::string& url) {
  if (auto why = urlRefusal(url)) {
    tell(sink, "refused to open an address: " + *why);
    return true;
  }
  return false;
}

}  // namespace

SpawnUrlOpener::SpawnUrlOpener(DiagnosticSink diagnostics, std::string program)
    : diagnostics_(std::move(diagnostics)), program_(std::move(program)) {}

SpawnUrlOpener::~SpawnUrlOpener() {
  // Collects helpers that have already ended, without waiting for the rest.
  poll();
}

bool SpawnUrlOpener::open(const std::string& url) {
  poll();
  if (refuse(diagnostics_, url)) return false;
  auto child = startProcess(program_, {url});
  if (!child) {
    tell(diagnostics_, "could not open an address: " + child.error());
    return false;
  }
  children_.push_back(*child);
  // Set only once the helper has started, so a refused or failed open keeps the previous address.
  last_ = url;
  return true;
}

void SpawnUrlOpener::poll() {
  std::erase_if(children_, [this](const ChildProcess& c) {
    auto status = reapIfDone(c);
    // Still running, so it stays in the list for a later poll.
    if (!status) return false;
    if (*status > 0) tell(diagnostics_, program_ + " ended with status " + std::to_string(*status));
    return true;
  });
}

bool HeadlessUrlOpener::open(const std::string& url) {
  if (refuse(diagnostics_, url)) return false;
  last_ = url;
  return true;
}

}  // namespace platform
