#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// A value a script reads or writes: a number, a truth value or a text.
class ScriptValue {
 public:
  ScriptValue(double number) : value_(number) {}
  template <std::integral I>
  requires(!std::same_as<I, bool>) ScriptValue(I number) : value_(static_cast<double>(number)) {}
  ScriptValue(bool truth) : value_(truth) {}
  ScriptValue(std::string text) : value_(std::move(text)) {}
  ScriptValue(const char* text) : value_(std::string(text)) {}

  bool isNumber() const { return std::holds_alternative<double>(value_); }
  bool isBool() const { return std::holds_alternative<bool>(value_); }
  bool isText() const { return std::holds_alternative<std::string>(value_); }
  double number() const { return std::get<double>(value_); }
  bool truth() const { return std::get<bool>(value_); }
  const std::string& text() const { return std::get<std::string>(value_); }

  // The plain form: 3, 2.5, true, open.
  std::string toString() const;
  // The form used in messages: texts are quoted ("open"), the rest as toString().
  std::string describe() const;

 private:
  std::variant<double, bool, std::string> value_;
};

// Reads a number as a script writes it: the whole word, and a finite value
// (nan, inf and numbers out of the range of a double are refused). Returns
// nullopt with `error` set when the word is not one.
std::optional<double> parseScriptNumber(const std::string& word, std::string& error);

// The comparisons a script can make.
enum class CompareOp { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual, Contains };

// Compares two values. Numbers compare numerically (within a relative 1e-9, so
// sums of fractions still compare equal); texts lexically; a number and a text
// that reads as a number compare as numbers; other mixed kinds compare by
// their plain forms for ==, != and contains. Returns nullopt with `why` set
// when the values cannot be ordered.
std::optional<bool> compareValues(const ScriptValue& a, CompareOp op, const ScriptValue& b,
                                  std::string* why);

}  // namespace engine
