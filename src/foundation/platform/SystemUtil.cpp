/*
 * Reads the platform, version and language from the device once and follows the application's
 * active state. The getters call initialize themselves, so the first one used fills the shared
 * values. Calls made while the application is inactive wait in a queue that the next activate
 * event empties.
 */
#include "foundation/platform/SystemUtil.h"

#include <cctype>

#include "engine/runtime/Runtime.h"
#include "engine/system/Device.h"
#include "foundation/util/StringUtil.h"

namespace shell {

void SystemUtil::initialize() {
  if (sInitialized) return;
  sInitialized = true;

  // "AND 15,0" splits into "AND" and "15,0". A text of four characters or fewer leaves the version
  // empty; the size check also keeps substr from throwing on a shorter one.
  std::string text = engine::Device::version();
  sPlatform = text.substr(0, 3);
  sVersion = text.size() > 4 ? text.substr(4) : std::string();
  sLang = StringUtil::toLower(engine::Device::language());

  engine::Runtime* rt = engine::Runtime::currentOrNull();
  // With no application object no activate event would ever empty the queue, so the state stays
  // active and calls run at once.
  if (!rt) {
    sRuntime = false;
    sApplicationActive = true;
    return;
  }
  engine::EventDispatcher& app = rt->application();
  engine::ListenerOptions weak;
  weak.useWeakReference = true;
  sActivateListener = app.addEventListener(
      engine::Event::ACTIVATE, [](engine::Event&) { onActivate(); }, weak);
  sDeactivateListener = app.addEventListener(
      engine::Event::DEACTIVATE, [](engine::Event&) { sApplicationActive = false; }, weak);
  // Kept weakly: the application object belongs to its runtime.
  sApplication = std::static_pointer_cast<engine::EventDispatcher>(app.strongRef());
  sRuntime = true;
}

void SystemUtil::onActivate() {
  sApplicationActive = true;
  // The queue is moved out first, so a call that leads to more queueing cannot disturb this loop.
  // The flag is already set, so work handed in by these calls runs immediately.
  auto calls = std::move(sWaitingCalls);
  sWaitingCalls.clear();
  for (auto& call : calls) {
    if (call) call();
  }
}

std::string SystemUtil::platform() {
  initialize();
  return sPlatform;
}

std::string SystemUtil::version() {
  initialize();
  return sVersion;
}

std::string SystemUtil::language() {
  initialize();
  return sLang;
}

void SystemUtil::setLanguage(const std::string& language) {
  initialize();
  sLang = StringUtil::toLower(language);
}

bool SystemUtil::isCN() {
  return language() == "zh-cn";
}

bool SystemUtil::isDesktop() {
  std::string p = platform();
  return p.find("WIN") != std::string::npos || p.find("MAC") != std::string::npos ||
         p.find("LNX") != std::string::npos;
}

bool SystemUtil::isApplicationRuntime() {
  initialize();
  return sRuntime;
}

bool SystemUtil::isApplicationActive() {
  initialize();
  return sApplicationActive;
}

void SystemUtil::executeWhenApplicationIsActive(std::function<void()> call) {
  initialize();
  if (sApplicationActive) {
    if (call) call();
    return;
  }
  sWaitingCalls.push_back(std::move(call));
}

bool SystemUtil::supportsRelaxedTargetClearRequirement() {
  return supportsRelaxedTargetClearRequirement(sVersion);
}

bool SystemUtil::supportsRelaxedTargetClearRequirement(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && !std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  if (i == text.size()) return false;
  long long value = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    // Digits stop counting once the value reaches 1000000, which prevents overflow and cannot
    // change the answer. "15,0" gives 15 and passes; "9.4" gives 9 and fails.
    if (value < 1000000) value = value * 10 + (text[i] - '0');
    ++i;
  }
  return value >= 15;
}

void SystemUtil::reset() {
  // If the application object is already gone there is nothing to unsubscribe from. Calls still
  // queued are dropped without being run.
  if (auto app = sApplication.lock()) {
    app->removeEventListener(engine::Event::ACTIVATE, sActivateListener);
    app->removeEventListener(engine::Event::DEACTIVATE, sDeactivateListener);
  }
  sApplication.reset();
  sInitialized = false;
  sApplicationActive = true;
  sPlatform.clear();
  sVersion.clear();
  sRuntime = false;
  sLang.clear();
  sWaitingCalls.clear();
}

}  // namespace shell
