#pragma once

#include <optional>
#include <string>

namespace platform {

// The language code of a locale name or language tag: "en_US.UTF-8" and
// "en-GB" give "en"; Chinese keeps its script variant as a region,
// "zh_CN.UTF-8" gives "zh-CN" and "zh_TW"/"zh_HK" give "zh-TW". Empty when
// the text names no language ("C", "POSIX", empty, malformed).
std::optional<std::string> parseLanguage(const std::string& locale);

// parseLanguage, with "en" when no language is named.
std::string languageFromLocale(const std::string& locale);

// The locale that messages are shown in: the first set and non-empty of
// LC_ALL, LC_MESSAGES and LANG, or empty.
std::string messagesLocale();

}  // namespace platform
