/*
 * Holds the application's settings as class-wide values that start from compiled defaults and can
 * be overwritten from key=value text. Two tables pair the text keys with the addresses of the
 * settings; unserialize and set both write through them, while serialize keeps its own list of
 * keys. The managed id, file name and banner parts are not stored but worked out from the current
 * settings at each call, so they follow a change at once.
 */
#include "foundation/config/GameInfo.h"

#include "foundation/platform/SystemUtil.h"
#include "foundation/util/Properties.h"
#include "foundation/util/StringUtil.h"

// The publisher's identifiers come from the build (GameInfoDefaults.cmake);
// these are the same defaults for builds that do not set them.
#ifndef TOVI_GAMEINFO_APP_ID
#define TOVI_GAMEINFO_APP_ID "com.qedo.tovi.ToviGames"
#endif
#ifndef TOVI_GAMEINFO_NAME_ZH
#define TOVI_GAMEINFO_NAME_ZH "托维故事乐园"
#endif
#ifndef TOVI_GAMEINFO_NAME_EN
#define TOVI_GAMEINFO_NAME_EN "ToviGames"
#endif
#ifndef TOVI_GAMEINFO_MANAGED_ID_471
#define TOVI_GAMEINFO_MANAGED_ID_471 "1047"
#endif
#ifndef TOVI_GAMEINFO_MANAGED_ID_QEDO
#define TOVI_GAMEINFO_MANAGED_ID_QEDO "2083"
#endif
#ifndef TOVI_GAMEINFO_AD_ID
#define TOVI_GAMEINFO_AD_ID "3f9a1c6e8b2d4f70a5c1e9d3b7f26a48"
#endif

namespace shell {

// These initial values are repeated in reset(); a default changed in one place has to change in
// the other, or a reset gives a different configuration from a fresh start.
std::string GameInfo::app_id = TOVI_GAMEINFO_APP_ID;
std::string GameInfo::name_zh_TW = TOVI_GAMEINFO_NAME_ZH;
std::string GameInfo::name_zh_CN = TOVI_GAMEINFO_NAME_ZH;
std::string GameInfo::name_en = TOVI_GAMEINFO_NAME_EN;
std::string GameInfo::managedID_471 = TOVI_GAMEINFO_MANAGED_ID_471;
std::string GameInfo::managedID_qedo = TOVI_GAMEINFO_MANAGED_ID_QEDO;
std::string GameInfo::aspectRatio = "portrait";
std::string GameInfo::pubChannel = "default";
std::string GameInfo::version = "3.0.0";
std::string GameInfo::AD_provider = "default";
std::string GameInfo::AD_ID = TOVI_GAMEINFO_AD_ID;
std::string GameInfo::swfWidth = "800";
std::string GameInfo::swfHeight = "480";
std::string GameInfo::adPosition = "TOP-CENTER";
std::string GameInfo::joyPadEnabled = "0";
std::string GameInfo::joyPadSettings = "W,S,A,D,K,J,U,I,ENTER,SPACE";
std::string GameInfo::scaleMode = "exactFit";
bool GameInfo::isDebug = false;
bool GameInfo::cpEnabled = false;

namespace {

// Ties a key of the text form to the address of its setting, so a write through it changes the
// GameInfo member itself.
struct KeyedSetting {
  const char* key;
  std::string* setting;
};

// Keys that always overwrite their setting; an absent key empties it.
const KeyedSetting kAlways[] = {
    {"app_id", &GameInfo::app_id},
    {"name@zh-TW", &GameInfo::name_zh_TW},
    {"name@zh-CN", &GameInfo::name_zh_CN},
    {"name@en", &GameInfo::name_en},
    {"aspectRatio", &GameInfo::aspectRatio},
    {"managed_id_471", &GameInfo::managedID_471},
    {"managed_id_qedo", &GameInfo::managedID_qedo},
    {"version", &GameInfo::version},
};

// Keys that overwrite only when present.
const KeyedSetting kWhenPresent[] = {
    {"publish_channel", &GameInfo::pubChannel},
    {"ad_provider", &GameInfo::AD_provider},
    {"ad_id", &GameInfo::AD_ID},
    {"width", &GameInfo::swfWidth},
    {"height", &GameInfo::swfHeight},
    {"adPosition", &GameInfo::adPosition},
    {"joypad_enabled", &GameInfo::joyPadEnabled},
    {"joypad_map", &GameInfo::joyPadSettings},
    {"scaleMode", &GameInfo::scaleMode},
};

}  // namespace

void GameInfo::reset() {
  app_id = TOVI_GAMEINFO_APP_ID;
  name_zh_TW = TOVI_GAMEINFO_NAME_ZH;
  name_zh_CN = TOVI_GAMEINFO_NAME_ZH;
  name_en = TOVI_GAMEINFO_NAME_EN;
  managedID_471 = TOVI_GAMEINFO_MANAGED_ID_471;
  managedID_qedo = TOVI_GAMEINFO_MANAGED_ID_QEDO;
  aspectRatio = "portrait";
  pubChannel = "default";
  version = "3.0.0";
  AD_provider = "default";
  AD_ID = TOVI_GAMEINFO_AD_ID;
  swfWidth = "800";
  swfHeight = "480";
  adPosition = "TOP-CENTER";
  joyPadEnabled = "0";
  joyPadSettings = "W,S,A,D,K,J,U,I,ENTER,SPACE";
  scaleMode = "exactFit";
  isDebug = false;
  cpEnabled = false;
}

std::string GameInfo::managedID() {
  return SystemUtil::isCN() ? managedID_471 : managedID_qedo;
}

// In "com.qedo.tovi.ToviGames" the last dot is at 13, so the result is "ToviGames"; an id without
// a dot is returned whole.
std::string GameInfo::file_name() {
  std::size_t dot = app_id.rfind('.');
  return dot == std::string::npos ? app_id : app_id.substr(dot + 1);
}

// Without a "-" find gives npos, and substr then returns the whole text.
std::string GameInfo::bannerV() {
  return adPosition.substr(0, adPosition.find('-'));
}

// "TOP-CENTER" has its first "-" at 3 and no second, so everything from 4 on is taken: "CENTER".
// In "A-B-C" the second is at 3, so 3 - 1 - 1 = 1 character is taken: "B".
std::string GameInfo::bannerH() {
  std::size_t first = adPosition.find('-');
  if (first == std::string::npos) return "";
  std::size_t second = adPosition.find('-', first + 1);
  return adPosition.substr(first + 1,
                           second == std::string::npos ? std::string::npos : second - first - 1);
}

bool GameInfo::bannerAvaliable() {
  return adPosition != "NONE-NONE";
}

// file_name is derived from app_id and only written; neither table reads it back. isDebug and
// cpEnabled are not part of the text.
std::string GameInfo::serialize() {
  const std::pair<const char*, std::string> lines[] = {
      {"app_id", app_id},
      {"name@zh-TW", name_zh_TW},
      {"name@zh-CN", name_zh_CN},
      {"name@en", name_en},
      {"file_name", file_name()},
      {"aspectRatio", aspectRatio},
      {"ad_id", AD_ID},
      {"ad_provider", AD_provider},
      {"publish_channel", pubChannel},
      {"managed_id_471", managedID_471},
      {"managed_id_qedo", managedID_qedo},
      {"version", version},
      {"joypad_enabled", joyPadEnabled},
      {"joypad_map", joyPadSettings},
      {"width", swfWidth},
      {"height", swfHeight},
      {"adPosition", adPosition},
      {"scaleMode", scaleMode},
  };
  std::string out;
  for (const auto& [key, value] : lines) {
    if (!out.empty()) out += "\n";
    out += std::string(key) + "=" + value;
  }
  return out;
}

void GameInfo::unserialize(const std::vector<std::uint8_t>& bytes) {
  Properties p = Properties::readFile(bytes, "=");
  // Text holding only "version=2" sets version and empties the other seven settings of this table,
  // app_id among them, while those in kWhenPresent keep their values.
  for (const auto& [key, setting] : kAlways) *setting = p.get(key).value_or("");
  for (const auto& [key, setting] : kWhenPresent) {
    if (auto value = p.get(key)) *setting = *value;
  }
}

void GameInfo::unserialize(const std::string& text) {
  unserialize(std::vector<std::uint8_t>(text.begin(), text.end()));
}

bool GameInfo::set(const std::string& key, const std::string& value) {
  for (const auto* table : {std::begin(kAlways), std::begin(kWhenPresent)}) {
    // Both arrays have become plain pointers in the loop's list and lost their lengths, so the
    // matching end is chosen by comparing the start.
    const KeyedSetting* end =
        table == std::begin(kAlways) ? std::end(kAlways) : std::end(kWhenPresent);
    for (const KeyedSetting* k = table; k != end; ++k) {
      if (key == k->key) {
        *k->setting = value;
        return true;
      }
    }
  }
  return false;
}

std::string GameInfo::getGameName() {
  return StringUtil::substitute("en:{0}\rzh-CN:{1}\rzh-TW:{2}", name_en, name_zh_CN, name_zh_TW);
}

// Languages that no line names keep their names, and unknown codes are passed over. A line without
// ":" gives an empty name to the language of its code.
void GameInfo::setGameName(const std::string& nameStr) {
  for (const auto& line : StringUtil::split(nameStr, "\r")) {
    std::vector<std::string> parts = StringUtil::split(line, ":");
    std::string code = StringUtil::toLower(StringUtil::trim(parts[0]));
    std::string name = parts.size() > 1 ? StringUtil::trim(parts[1]) : std::string();
    // This is a prefix test, so "en-US", lower-cased to "en-us", sets the English name too; the
    // Chinese codes have to match whole.
    if (code.rfind("en", 0) == 0) {
      name_en = name;
    } else if (code == "zh-cn") {
      name_zh_CN = name;
    } else if (code == "zh-tw") {
      name_zh_TW = name;
    } else if (code == "cn") {
      // A bare "cn" gives both Chinese settings the same name.
      name_zh_CN = name;
      name_zh_TW = name;
    }
  }
}

}  // namespace shell
