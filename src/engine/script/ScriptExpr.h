#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/script/ObjectPath.h"
#include "engine/script/ScriptLexer.h"
#include "engine/script/ScriptValue.h"

namespace engine {

class Runtime;
class ScriptHost;

// What values are read from while a script runs.
struct ScriptContext {
  Runtime& runtime;
  const ScriptHost& host;
  // Where the console stood when the script began (Console::written): a check
  // on the console cannot be told once part of what was written since has
  // been dropped, unless it finds what it looks for.
  std::uint64_t consoleMark = 0;
};

// One VALUE of an expression: a literal or something read from the runtime
// or the host when the expression is evaluated.
struct ScriptOperand {
  enum class Source {
    Literal,
    Object,
    State,
    Sound,
    Log,
    Console,
    Opened,
    Alert,
    Exited,
    Saved,
    Http,
    Requests
  };
  enum class Property { Label, Frame, Text, Visible, X, Y, Alpha, Class, Children };

  Source source = Source::Literal;
  std::optional<ScriptValue> literal;
  ObjectPath path;       // Object
  Property property{};   // Object
  std::string key;       // State and Sound: the registry key
  std::string spelling;  // as written, for messages

  // The value now; nullopt with `why` set when it cannot be read.
  std::optional<ScriptValue> read(const ScriptContext& context, std::string& why) const;
};

// EXPR: VALUE OP VALUE, `exists PATH`, `not EXPR`; a lone VALUE where allowed.
struct ScriptExpr {
  enum class Kind { Compare, Exists, Not, Value };
  Kind kind = Kind::Value;
  ScriptOperand left, right;  // Compare; Value uses left
  CompareOp op = CompareOp::Equal;
  ObjectPath path;                    // Exists
  std::unique_ptr<ScriptExpr> inner;  // Not

  enum class Result { Holds, Fails, Unreadable };
  struct Outcome {
    Result result;
    std::string detail;  // what was found: `got "open"`, `no object at a.b`...
  };
  Outcome evaluate(const ScriptContext& context) const;
};

// Parses tokens[begin, end) as an expression; `allowValue` accepts a lone VALUE.
// Returns null with `error` set when they do not form one.
std::unique_ptr<ScriptExpr> parseScriptExpr(const std::vector<ScriptToken>& tokens, size_t begin,
                                            size_t end, bool allowValue, std::string& error);

// Parses one word or quoted text as a VALUE.
bool parseScriptOperand(const ScriptToken& token, ScriptOperand& out, std::string& error);

}  // namespace engine
