/*
 * Looks up translations by their Chinese text: initialize indexes the table's rows and sets the
 * language, and get reads the found row in that language.
 */
#include "foundation/log/Locale.h"

#include "foundation/config/GameInfo.h"
#include "foundation/platform/SystemUtil.h"
#include "foundation/util/StringUtil.h"

namespace shell {

void LangItem::set(const std::string& column, const TabValue& /*value*/, const std::string& text) {
  texts_[column] = text;
}

std::string LangItem::get(const std::string& code) const {
  auto it = texts_.find(code);
  if (it != texts_.end() && !it->second.empty()) return it->second;
  auto cn = texts_.find("zh-cn");
  return cn == texts_.end() ? std::string() : cn->second;
}

void Locale::initialize(const std::string& table, const std::string& code) {
  // Only a code passed in is lower-cased here; "zh-TW" becomes "zh-tw" and then "en".
  std::string lang = code.empty() ? SystemUtil::language() : StringUtil::toLower(code);
  if (lang != "zh-cn") lang = "en";
  for (auto& row : TabTxtPaser::parse<LangItem>(table, "lower")) {
    // The key is read before the row is moved away; a later row with the same Chinese text
    // replaces the earlier one.
    std::string key = row.get("zh-cn");
    cnIndex[key] = std::move(row);
  }
  langCode = lang;
}

std::string Locale::get(const std::string& text) {
  auto it = cnIndex.find(text);
  if (it == cnIndex.end()) return GameInfo::isDebug ? "**" + text + "**" : text;
  return it->second.get(langCode);
}

void Locale::reset() {
  langCode.clear();
  cnIndex.clear();
}

}  // namespace shell
