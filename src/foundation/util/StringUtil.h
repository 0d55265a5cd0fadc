#pragma once

#include <string>
#include <vector>

namespace shell {

// The string helpers the shell's readers and requests use.
class StringUtil {
 public:
  // Replaces each "{N}" with the N-th argument. Placeholders without an
  // argument stay as written.
  static std::string substitute(const std::string& format, const std::vector<std::string>& args);
  template <class... Args>
  static std::string substitute(const std::string& format, const Args&... args) {
    return substitute(format, std::vector<std::string>{std::string(args)...});
  }

  // Removes white space (space, tab, line feed, carriage return, form feed,
  // vertical tab) from both ends.
  static std::string trim(const std::string& text);
  // Splits at every occurrence of the delimiter, trims each piece and joins
  // them again with the delimiter.
  static std::string trimArrayElements(const std::string& value, const std::string& delimiter);
  // The decoding step the key=value reader applies to every value. Values
  // are plain texts, so they pass unchanged.
  static std::string unpack(const std::string& value) { return value; }

  // Splits at every occurrence of the delimiter (an empty delimiter gives
  // the whole text as one piece).
  static std::vector<std::string> split(const std::string& text, const std::string& delimiter);
  // The lines of a text whose lines end at CR, LF or CR LF, without their
  // line ends (a text that ends with a line end has an empty last line).
  static std::vector<std::string> splitLines(const std::string& text);
  static std::string toLower(std::string text);
  static std::string toUpper(std::string text);
};

}  // namespace shell
