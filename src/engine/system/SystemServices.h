#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/device/AlertDialog.h"
#include "platform/device/AppControl.h"
#include "platform/device/Descriptor.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/SaveDialog.h"
#include "platform/device/UrlOpener.h"
#include "platform/fs/Diagnostics.h"
#include "platform/store/KeyValueStore.h"
#include "platform/window/VideoSession.h"

namespace engine {

class SharedObject;

// What the application sets about the system, usually from its command line.
// Empty texts mean "ask the system".
struct SystemSettings {
  bool headless = false;
  std::string appDir;      // default: the executable's folder
  std::string storageDir;  // default: the XDG data folder named by the descriptor's id
  std::string language;    // --lang
  std::string os;          // --os
  std::string platform;    // --platform AND|IOS|WIN|MAC|LNX
  int headlessScreenWidth = 800;
  int headlessScreenHeight = 480;
  // The programs the desktop opener and save dialog start.
  std::string urlOpenerProgram = "xdg-open";
  std::string saveDialogProgram = "zenity";
};

// The platform's system services as games and the shell see them: folders,
// store, device facts, URL opener, alerts, save dialog, exit and keep-awake.
// The application creates one (desktop or headless) and installs it for the
// engine's File, SharedObject, Device, navigateToURL and NativeAlert.
class SystemServices {
 public:
  // Resolves folders, descriptor and device facts. Diagnostics go to
  // `diagnostics`, or when it is empty to the current runtime's console.
  static std::unique_ptr<SystemServices> create(const SystemSettings& settings,
                                                platform::DiagnosticSink diagnostics = {});
  ~SystemServices();
  SystemServices(const SystemServices&) = delete;
  SystemServices& operator=(const SystemServices&) = delete;

  // The installed services of this thread, or null.
  static SystemServices* current();
  // Installs services for as long as it lives, restoring the earlier ones after.
  class Installation {
   public:
    explicit Installation(SystemServices& services);
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

   private:
    SystemServices* previous_;
  };

  bool headless() const { return headless_; }
  const std::string& applicationDirectory() const { return appDir_; }
  const std::string& storageDirectory() const { return storageDir_; }
  const platform::AppDescriptor& descriptor() const { return descriptor_; }
  const platform::DeviceFacts& device() const { return device_; }
  const platform::KeyValueStore& store() const { return store_; }
  const platform::DiagnosticSink& diagnostics() const { return diagnostics_; }

  platform::UrlOpener& urlOpener() { return *opener_; }
  platform::AlertDialog& alertDialog() { return *alert_; }
  platform::SaveDialog& saveDialog() { return *saveDialog_; }
  platform::AppControl& appControl() { return *control_; }

  // What scripts read and steer: `opened` is urlOpener().lastOpened() (in a
  // window too); and from the headless recorders (null on the desktop): `alert` is
  // headlessAlertDialog()->lastTexts(), `answer N` is answerNext(N), and
  // `exited` is appControl().exitCode().
  platform::HeadlessUrlOpener* headlessUrlOpener();
  platform::HeadlessAlertDialog* headlessAlertDialog();
  platform::HeadlessSaveDialog* headlessSaveDialog();

  // Collects finished helper processes; the frame loop calls it now and then.
  void poll() { opener_->poll(); }

  // The shared object of that name while one is alive, so every getLocal of
  // a name sees the same data.
  std::shared_ptr<SharedObject> liveSharedObject(const std::string& name) const;
  void rememberSharedObject(const std::string& name, const std::shared_ptr<SharedObject>& object);

 private:
  SystemServices() = default;
  // A desktop run's video system, from before the display is first asked
  // about until everything else here has gone; null headless or without a
  // display.
  std::unique_ptr<platform::VideoSession> video_;
  bool headless_ = false;
  std::string appDir_;
  std::string storageDir_;
  platform::AppDescriptor descriptor_;
  platform::DeviceFacts device_;
  platform::DiagnosticSink diagnostics_;
  platform::KeyValueStore store_{"", {}};
  std::unique_ptr<platform::UrlOpener> opener_;
  std::unique_ptr<platform::AlertDialog> alert_;
  std::unique_ptr<platform::SaveDialog> saveDialog_;
  std::unique_ptr<platform::AppControl> control_;
  std::map<std::string, std::weak_ptr<SharedObject>> sharedObjects_;
};

// Prints a line on the current runtime's console, or on standard error when
// no runtime is running.
void systemConsoleLine(const std::string& line);

}  // namespace engine
