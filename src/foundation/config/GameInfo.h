#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace shell {

// The application's configuration: class-wide settings whose compiled
// defaults are the live configuration, with a key=value text form and a
// text form of the app's names by language.
struct GameInfo {
  GameInfo() = delete;

  static std::string app_id;
  static std::string name_zh_TW;
  static std::string name_zh_CN;
  static std::string name_en;
  static std::string managedID_471;
  static std::string managedID_qedo;
  static std::string aspectRatio;
  static std::string pubChannel;
  static std::string version;
  static std::string AD_provider;
  static std::string AD_ID;
  static std::string swfWidth;
  static std::string swfHeight;
  static std::string adPosition;
  static std::string joyPadEnabled;
  static std::string joyPadSettings;
  static std::string scaleMode;
  static bool isDebug;
  static bool cpEnabled;

  // The managed id for Chinese-language devices ("zh-cn"), else the other.
  static std::string managedID();
  // The part of app_id after its last ".".
  static std::string file_name();
  // The vertical and horizontal parts of adPosition ("TOP-CENTER").
  static std::string bannerV();
  static std::string bannerH();
  // False only for exactly "NONE-NONE".
  static bool bannerAvaliable();

  // Eighteen key=value lines separated by line feeds, none after the last.
  static std::string serialize();
  // Reads key=value text into the settings.
  static void unserialize(const std::vector<std::uint8_t>& bytes);
  static void unserialize(const std::string& text);
  // Writes the one setting that `key` of the text form names, leaving every
  // other as it is. False for a key the text form does not read.
  static bool set(const std::string& key, const std::string& value);

  // "en:<name>\rzh-CN:<name>\rzh-TW:<name>".
  static std::string getGameName();
  // Reads lines "code:name" separated by carriage returns.
  static void setGameName(const std::string& nameStr);

  // Puts every setting back to its compiled default.
  static void reset();
};

}  // namespace shell
