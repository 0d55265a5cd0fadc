#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ScriptToken {
  enum class Kind { Word, Text, Op };
  Kind kind;
  std::string text;  // a Text token holds the unescaped text
};

// Splits one script line into words, quoted texts ("..." with \" and \\) and
// comparison operators (== != < > <= >=, with or without spaces around them).
// A # outside quotes ends the line. Returns false with `error` set on an
// unterminated quote, an unknown escape or a stray = or !.
bool tokenizeScriptLine(std::string_view line, std::vector<ScriptToken>& out, std::string& error);

}  // namespace engine
