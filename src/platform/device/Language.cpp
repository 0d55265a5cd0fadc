/*
 * Derives a language code from locale names. messagesLocale() picks the locale text from the
 * environment, and parseLanguage() reduces it to a code or to nothing, which languageFromLocale()
 * turns into "en".
 */
#include "platform/device/Language.h"

#include <cctype>

#include "platform/Environment.h"

namespace platform {
namespace {

bool allAlpha(const std::string& s) {
  for (unsigned char c : s)
    if (!std::isalpha(c)) return false;
  return !s.empty();
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::optional<std::string> parseLanguage(const std::string& locale) {
  // language[_territory][.codeset][@modifier], or a tag language[-region].
  std::string s = locale.substr(0, locale.find_first_of(".@"));
  // "zh_HK.UTF-8" has been cut to "zh_HK" here; it splits into "zh" and "HK" and gives "zh-TW".
  auto sep = s.find_first_of("_-");
  std::string lang = lower(s.substr(0, sep));
  std::string region = sep == std::string::npos ? std::string() : upper(s.substr(sep + 1));
  // The length check turns away "C" and "POSIX", which name no language.
  if (lang.size() < 2 || lang.size() > 3 || !allAlpha(lang)) return std::nullopt;
  if (lang != "zh") return lang;
  if (region == "TW" || region == "HK" || region == "MO" || region == "HANT") return "zh-TW";
  return "zh-CN";
}

std::string languageFromLocale(const std::string& locale) {
  return parseLanguage(locale).value_or("en");
}

std::string messagesLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    auto v = environmentVariable(name);
    // A variable set to empty text counts as unset, so the search goes on to the next name.
    if (v && !v->empty()) return *v;
  }
  return {};
}

}  // namespace platform
