#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"

namespace shell {

// Facts about the platform and the device, read once from the engine's
// device facts, and the application's active state. Class-wide only.
class SystemUtil {
 public:
  SystemUtil() = delete;

  // Fills the facts; only the first call does anything. Listens to the
  // current runtime's application object for activate and deactivate.
  static void initialize();

  // The first three characters of the runtime's version text ("AND", "IOS",
  // "WIN", "MAC", "LNX").
  static std::string platform();
  // The runtime's version text after the platform and the blank after it.
  static std::string version();
  // The device language, lower-cased ("zh-cn", "en").
  static std::string language();
  // Stores the text lower-cased.
  static void setLanguage(const std::string& language);
  // The language is exactly "zh-cn".
  static bool isCN();
  // The platform is a desktop one (WIN, MAC or LNX).
  static bool isDesktop();
  // Whether the runtime's application object was there at initialize; without
  // it the application counts as active for ever.
  static bool isApplicationRuntime();

  static bool isApplicationActive();
  // Runs `call` now when the application is active, else when it is next
  // activated (queued calls run in the order queued).
  static void executeWhenApplicationIsActive(std::function<void()> call);

  // The first run of digits in the version is at least 15. Reads the facts
  // as they are, without initializing them.
  static bool supportsRelaxedTargetClearRequirement();
  // The same check on a given version text.
  static bool supportsRelaxedTargetClearRequirement(const std::string& version);

  // Puts every class-wide value back to its default (for tests).
  static void reset();

 private:
  static void onActivate();

  static inline bool sInitialized = false;
  static inline bool sApplicationActive = true;
  static inline std::string sPlatform;
  static inline std::string sVersion;
  static inline bool sRuntime = false;
  static inline std::string sLang;
  static inline std::vector<std::function<void()>> sWaitingCalls;
  static inline std::weak_ptr<engine::EventDispatcher> sApplication;
  static inline engine::ListenerId sActivateListener = 0;
  static inline engine::ListenerId sDeactivateListener = 0;
};

}  // namespace shell
