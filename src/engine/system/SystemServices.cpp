/*
 * Builds the set of system services and tracks which set the current thread uses. Creation follows
 * a chain: the application folder gives the descriptor, its id names the default storage folder,
 * and the store and desktop save dialog use that folder. An Installation then makes the set
 * visible through current() until it ends. Shared objects are held weakly, so the set does not
 * keep them alive.
 */
#include "engine/system/SystemServices.h"

#include <cstdio>

#include "engine/runtime/Runtime.h"
#include "platform/fs/Directories.h"
#include "platform/window/Window.h"

namespace engine {
namespace {

// Like Runtime::current(): the services belong to the thread that runs the
// frame loop, installed and removed by an Installation on that thread.
thread_local SystemServices* tCurrent = nullptr;

}  // namespace

void systemConsoleLine(const std::string& line) {
  if (auto* rt = Runtime::currentOrNull()) {
    rt->console().print(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

std::unique_ptr<SystemServices> SystemServices::create(const SystemSettings& settings,
                                                       platform::DiagnosticSink diagnostics) {
  // The constructor is private, so make_unique could not call it.
  std::unique_ptr<SystemServices> s(new SystemServices());
  s->headless_ = settings.headless;
  // The fallback looks for a runtime each time it prints, so messages follow whichever runtime is
  // current at that moment.
  s->diagnostics_ =
      diagnostics ? std::move(diagnostics) : platform::DiagnosticSink(systemConsoleLine);
  // Refers to the member, because the parameter may have been moved from.
  const auto& tell = s->diagnostics_;

  s->appDir_ = settings.appDir;
  if (s->appDir_.empty()) {
    if (auto dir = platform::executableDirectory()) {
      s->appDir_ = *dir;
    } else {
      // Not fatal: the folder stays empty and creation goes on, as it does below when no storage
      // folder is found.
      tell("cannot find the application folder: " + dir.error());
    }
  }
  s->descriptor_ = platform::readDescriptor(s->appDir_, tell);

  s->storageDir_ = settings.storageDir;
  if (s->storageDir_.empty()) {
    if (auto dir = platform::defaultStorageDirectory(s->descriptor_.id)) {
      s->storageDir_ = *dir;
    } else {
      tell("no storage folder, nothing will be saved: " + dir.error());
    }
  }
  s->store_ = platform::KeyValueStore(s->storageDir_, tell);

  platform::DeviceSettings device;
  device.language = settings.language;
  device.os = settings.os;
  device.platform = settings.platform;
  device.headless = settings.headless;
  device.headlessScreenWidth = settings.headlessScreenWidth;
  device.headlessScreenHeight = settings.headlessScreenHeight;
  // The video system started for the display's size stays up for the
  // window, instead of stopping and starting again when it opens.
  if (!settings.headless && platform::displayAvailable())
    s->video_ = std::make_unique<platform::VideoSession>();
  s->device_ = platform::resolveDeviceFacts(device, tell);

  // This choice also decides what the headless getters below return, since they test the concrete
  // type made here.
  if (settings.headless) {
    s->opener_ = std::make_unique<platform::HeadlessUrlOpener>(tell);
    s->alert_ = std::make_unique<platform::HeadlessAlertDialog>();
    s->saveDialog_ = std::make_unique<platform::HeadlessSaveDialog>();
    s->control_ = std::make_unique<platform::AppControl>();
  } else {
    s->opener_ = std::make_unique<platform::SpawnUrlOpener>(tell, settings.urlOpenerProgram);
    s->alert_ = std::make_unique<platform::DesktopAlertDialog>();
    s->saveDialog_ = std::make_unique<platform::DesktopSaveDialog>(s->storageDir_, tell,
                                                                   settings.saveDialogProgram);
    s->control_ = std::make_unique<platform::DesktopAppControl>();
  }
  return s;
}

SystemServices::~SystemServices() {
  // Clears the pointer only when it names this set, so destroying another set leaves the installed
  // one in place.
  if (tCurrent == this) tCurrent = nullptr;
}

SystemServices* SystemServices::current() {
  return tCurrent;
}

// Installations nest: with A installed, installing B and ending it makes A current again. They
// must end in reverse order, since each restores just the pointer it found at its start.
SystemServices::Installation::Installation(SystemServices& services) : previous_(tCurrent) {
  tCurrent = &services;
}

SystemServices::Installation::~Installation() {
  tCurrent = previous_;
}

platform::HeadlessUrlOpener* SystemServices::headlessUrlOpener() {
  // Null when the opener is the desktop one, so callers must check.
  return dynamic_cast<platform::HeadlessUrlOpener*>(opener_.get());
}

platform::HeadlessAlertDialog* SystemServices::headlessAlertDialog() {
  return dynamic_cast<platform::HeadlessAlertDialog*>(alert_.get());
}

platform::HeadlessSaveDialog* SystemServices::headlessSaveDialog() {
  return dynamic_cast<platform::HeadlessSaveDialog*>(saveDialog_.get());
}

std::shared_ptr<SharedObject> SystemServices::liveSharedObject(const std::string& name) const {
  auto it = sharedObjects_.find(name);
  // lock() gives null for an object that has died, so an expired entry reads the same as a missing
  // one.
  return it == sharedObjects_.end() ? nullptr : it->second.lock();
}

void SystemServices::rememberSharedObject(const std::string& name,
                                          const std::shared_ptr<SharedObject>& object) {
  // Sweeps out dead entries at each addition, so names no longer in use do not pile up.
  std::erase_if(sharedObjects_, [](const auto& entry) { return entry.second.expired(); });
  sharedObjects_[name] = object;
}

}  // namespace engine
