/*
 * Holds the plain text work behind the readers: filling placeholders, trimming, splitting and
 * changing case. The functions keep no state and return new text; trimArrayElements() is built
 * from split() and trim().
 */
#include "foundation/util/StringUtil.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace shell {
namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::string StringUtil::substitute(const std::string& format,
                                   const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size());
  std::size_t i = 0;
  while (i < format.size()) {
    if (format[i] == '{') {
      std::size_t close = format.find('}', i + 1);
      // An empty "{}" is no placeholder and is copied as written.
      if (close != std::string::npos && close > i + 1) {
        std::size_t index = 0;
        const char* first = format.data() + i + 1;
        const char* last = format.data() + close;
        auto [ptr, ec] = std::from_chars(first, last, index);
        // The number must fill the braces, so "{1x}" and "{-1}" stay as text.
        if (ec == std::errc() && ptr == last && index < args.size()) {
          out += args[index];
          // Scanning resumes after the placeholder, so braces inside an inserted argument are not
          // replaced again.
          i = close + 1;
          continue;
        }
      }
    }
    // Just one character is copied after a failed match, so in "{{0}" the second brace still
    // starts a placeholder.
    out += format[i++];
  }
  return out;
}

std::string StringUtil::trim(const std::string& text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && isSpace(text[b])) ++b;
  while (e > b && isSpace(text[e - 1])) --e;
  return text.substr(b, e - b);
}

std::string StringUtil::trimArrayElements(const std::string& value, const std::string& delimiter) {
  if (value.empty() || delimiter.empty()) return trim(value);
  std::string out;
  bool first = true;
  for (const auto& piece : split(value, delimiter)) {
    if (!first) out += delimiter;
    out += trim(piece);
    first = false;
  }
  return out;
}

std::vector<std::string> StringUtil::splitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\r' && c != '\n') {
      lines.back().push_back(c);
      continue;
    }
    // CR LF counts as one line end; without this skip "a\r\nb" would get an empty line between "a"
    // and "b".
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.emplace_back();
  }
  return lines;
}

std::vector<std::string> StringUtil::split(const std::string& text, const std::string& delimiter) {
  std::vector<std::string> out;
  if (delimiter.empty()) {
    out.push_back(text);
    return out;
  }
  std::size_t pos = 0;
  while (true) {
    std::size_t at = text.find(delimiter, pos);
    if (at == std::string::npos) {
      // The rest is stored even when empty: "a,b," gives "a", "b" and "", and an empty text gives
      // one empty piece.
      out.push_back(text.substr(pos));
      return out;
    }
    out.push_back(text.substr(pos, at - pos));
    pos = at + delimiter.size();
  }
}

std::string StringUtil::toLower(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // bytes above 127 can be as plain char.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string StringUtil::toUpper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace shell
