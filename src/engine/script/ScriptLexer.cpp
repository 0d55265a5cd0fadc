/*
 * Splits a script line into tokens in one pass from left to right. The first character of each
 * token picks the branch that consumes it, and `out` is cleared first, so a caller can reuse one
 * vector for many lines.
 */
#include "engine/script/ScriptLexer.h"

namespace engine {

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool isOpChar(char c) {
  return c == '=' || c == '!' || c == '<' || c == '>';
}

}  // namespace

bool tokenizeScriptLine(std::string_view line, std::vector<ScriptToken>& out, std::string& error) {
  out.clear();
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (isSpace(c)) {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      std::string text;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\') {
          // A backslash at the very end leaves `closed` false and is reported as an unbalanced
          // quote.
          if (i >= line.size()) break;
          char e = line[i++];
          if (e != '"' && e != '\\') {
            error = std::string("unknown escape \\") + e + " in quoted text";
            return false;
          }
          text += e;
        } else {
          text += d;
        }
      }
      if (!closed) {
        error = "unbalanced quote";
        return false;
      }
      out.push_back({ScriptToken::Kind::Text, std::move(text)});
    } else if (isOpChar(c)) {
      std::string op(1, c);
      // Takes a following = greedily, so "<=" is one token; a single = or ! is then refused.
      if (i + 1 < line.size() && line[i + 1] == '=') op += '=';
      if (op == "=" || op == "!") {
        error = "unknown operator '" + op + "'";
        return false;
      }
      i += op.size();
      out.push_back({ScriptToken::Kind::Op, std::move(op)});
    } else {
      // Operators and quotes also end a word, so "a.x>=3" gives a.x, >= and 3.
      size_t start = i;
      while (i < line.size() && !isSpace(line[i]) && !isOpChar(line[i]) && line[i] != '"' &&
             line[i] != '#')
        ++i;
      out.push_back({ScriptToken::Kind::Word, std::string(line.substr(start, i - start))});
    }
  }
  return true;
}

}  // namespace engine
