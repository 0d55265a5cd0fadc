#include "services/api/SDKAPI.h"

#include <memory>

#include "engine/display/DisplayObject.h"
#include "services/Sdk.h"

namespace services {

namespace {
std::string textArg(const std::vector<std::any>& args) {
  if (!args.empty()) {
    if (auto* s = std::any_cast<std::string>(&args[0])) return *s;
  }
  return {};
}
}  // namespace

std::map<std::string, SDKAPI::Method>& SDKAPI::qvapi() {
  static std::map<std::string, Method> table;
  return table;
}

void SDKAPI::setup() {
  auto& t = qvapi();
  auto manage = [](const std::vector<std::any>& args) {
    if (!args.empty()) {
      if (auto* o = std::any_cast<std::shared_ptr<engine::DisplayObject>>(&args[0])) sdk_manage(*o);
    }
  };
  t["set_useVideoAD"] = [](const std::vector<std::any>&) {};
  t["showAD"] = [](const std::vector<std::any>& args) { showAD(textArg(args)); };
  t["promote"] = [](const std::vector<std::any>& args) { promote(textArg(args)); };
  t["sdk_manage"] = manage;
  t["manage"] = manage;
  t["saveToLocal"] = [](const std::vector<std::any>&) {};
  t["set_joypad"] = [](const std::vector<std::any>&) {};
}

bool SDKAPI::call(const std::string& name, const std::vector<std::any>& args) {
  auto it = qvapi().find(name);
  if (it == qvapi().end()) return false;
  it->second(args);
  return true;
}

bool SDKAPI::has(const std::string& name) {
  return qvapi().count(name) != 0;
}

void SDKAPI::reset() {
  qvapi().clear();
}

}  // namespace services
