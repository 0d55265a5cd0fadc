/*
 * Fills the method table with small adapters that unpack loosely typed arguments and pass them to
 * the advert, promotion, sharing and host services. Missing or mistyped text and flags fall back
 * to defaults, while a missing display object throws. Clicks on managed objects go back through
 * the table rather than straight to the services.
 */
#include "services/api/SDKAPI.h"

#include <memory>

#include "engine/display/DisplayObject.h"
#include "engine/events/MouseEvent.h"
#include "engine/runtime/Runtime.h"
#include "foundation/util/NameUtil.h"
#include "foundation/util/StringUtil.h"
#include "services/Sdk.h"
#include "services/ad/AdManager.h"
#include "services/api/QVAPI.h"
#include "services/host/HostHooks.h"
#include "services/promotion/Managed.h"
#include "services/share/ShareUtil.h"

namespace services {

namespace {

using Args = QVAPI::Args;

// The pointer form of any_cast gives null on another type instead of throwing. Literals arrive as
// const char*, hence the second try.
std::string textArg(const Args& args, std::size_t i, const std::string& fallback = "") {
  if (args.size() > i) {
    if (auto* s = std::any_cast<std::string>(&args[i])) return *s;
    if (auto* c = std::any_cast<const char*>(&args[i])) return *c;
  }
  return fallback;
}

bool flagArg(const Args& args) {
  if (args.empty()) return false;
  if (auto* b = std::any_cast<bool>(&args[0])) return *b;
  if (auto* i = std::any_cast<int>(&args[0])) return *i != 0;
  return false;
}

// The cast matches the exact type only, so a caller must pass a shared_ptr to DisplayObject, not
// to a class derived from it.
std::shared_ptr<engine::DisplayObject> objectArg(const Args& args) {
  if (args.empty()) throw std::invalid_argument("sdk_manage needs a display object");
  if (auto* o = std::any_cast<std::shared_ptr<engine::DisplayObject>>(&args[0])) {
    if (*o) return *o;
  }
  throw std::invalid_argument("sdk_manage needs a display object");
}

// The table's form of sdk_manage: console lines, and clicks through the table.
std::any tableManage(const Args& args) {
  auto obj = objectArg(args);
  std::string type = textArg(args, 1, "promotion");
  auto& console = engine::Runtime::current().console();
  console.print(shell::StringUtil::substitute(
      "sdk_manage({0},{1})", shell::NameUtil::displayObjectToString(obj.get()).value_or(""), type));
  // When add returns false, no click listener is attached.
  if (!Managed::add(obj)) return {};
  // The object holds the listener, so a shared pointer would keep the object alive through itself.
  std::weak_ptr<engine::DisplayObject> weak = obj;
  obj->addEventListener(engine::MouseEvent::CLICK, [weak, type](engine::Event&) {
    auto o = weak.lock();
    engine::Runtime::current().console().print(shell::StringUtil::substitute(
        "managed obj({0}, clicked:type:{1})", o ? o->name() : std::string(), type));
    // Looked up at click time, so an entry replaced later is the one called. Every type but
    // "promotion" leads to showAD.
    qvapi().call(type == "promotion" ? "promote" : "showAD");
  });
  return {};
}

}  // namespace

void SDKAPI::setup() {
  auto& t = qvapi();
  t.addMethod("set_useVideoAD", [](const Args& a) -> std::any {
    // Only a true value acts; assigning false changes nothing.
    if (flagArg(a)) AdManager::preferVideo();
    return {};
  });
  t.addMethod("showAD", [](const Args& a) -> std::any {
    showAD(textArg(a, 0));
    return {};
  });
  t.addMethod("promote", [](const Args& a) -> std::any {
    promote(textArg(a, 0));
    return {};
  });
  t.addMethod("sdk_manage", tableManage);
  t.addMethod("saveToLocal", [](const Args&) -> std::any {
    auto& shot = HostHooks::current().screenshot;
    ShareUtil::snap(shot ? shot() : nullptr);
    ShareUtil::saveLocal();
    return {};
  });
  t.addMethod("set_joypad", [](const Args& a) -> std::any {
    if (auto& joypad = HostHooks::current().joypad) joypad(flagArg(a));
    return {};
  });
  // Must follow the registration of sdk_manage, because the alias copies the entry as it is now.
  t.addMethod("manage", std::string("sdk_manage"));
}

}  // namespace services
