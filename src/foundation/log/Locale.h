#pragma once

#include <map>
#include <string>

#include "foundation/util/TabTxtPaser.h"

namespace shell {

// One row of the translation table: a text per language column.
class LangItem {
 public:
  // Keeps every cell as the text it was written as.
  void set(const std::string& column, const TabValue& value, const std::string& text);
  // The row's text in that language, or its "zh-cn" text when that is empty.
  std::string get(const std::string& langCode) const;

 private:
  std::map<std::string, std::string> texts_;
};

// The translation table of the shell's texts, keyed by the Chinese text.
class Locale {
 public:
  Locale() = delete;

  // Loads a tab-separated table with language columns ("zh-cn", "en", ...).
  // Without a code the device language is used; any code but "zh-cn" means
  // "en".
  static void initialize(const std::string& table, const std::string& langCode = "");
  // The translation of a text; while the text has no row, the text itself
  // (wrapped in "**" in debug mode).
  static std::string get(const std::string& text);
  static void setLangCode(const std::string& code) { langCode = code; }

  // Empties the table (for tests).
  static void reset();

  static inline std::string langCode;
  static inline std::map<std::string, LangItem> cnIndex;
};

}  // namespace shell
