/*
 * Turns script words into numbers, values into text, and a pair of values into the verdict of a
 * check. Equality and contains always give an answer, falling back to the plain text forms, while
 * the ordering operators need two texts or two values that read as numbers and otherwise give
 * nullopt with a reason. Both routes share one tolerance, so == and <= agree on numbers that are
 * almost the same.
 */
#include "engine/script/ScriptValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

std::string formatNumber(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
  // Whole values below 1e15 print in full without a fraction, so 3.0 gives "3"; 1e15 itself falls
  // through and prints as "1e+15".
  if (v == std::floor(v) && std::fabs(v) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
  }
  char buf[32];
  // Fifteen digits hide binary rounding: 0.1 + 0.2 prints as 0.3.
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

std::optional<double> readNumber(const std::string& s) {
  double v = 0;
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, v);
  // from_chars stops at the first character it cannot use, so the ptr test is what refuses "12px"
  // or a trailing blank.
  if (ec != std::errc() || ptr != end || s.empty()) return std::nullopt;
  return v;
}

std::optional<double> asNumber(const ScriptValue& v) {
  if (v.isNumber()) return v.number();
  if (v.isText()) return readNumber(v.text());
  return std::nullopt;
}

bool nearlyEqual(double a, double b) {
  if (a == b) return true;
  // The floor of 1.0 keeps a tolerance of 1e-9 near zero; at 1e12 the tolerance grows to 1000.
  double scale = std::max({1.0, std::fabs(a), std::fabs(b)});
  return std::fabs(a - b) <= 1e-9 * scale;
}

// -1, 0 or 1; nullopt when the two cannot be ordered.
std::optional<int> order(const ScriptValue& a, const ScriptValue& b) {
  // Two texts order by their characters even when both look like numbers, so "10" comes before
  // "9".
  if (a.isText() && b.isText()) {
    int c = a.text().compare(b.text());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  auto x = asNumber(a), y = asNumber(b);
  if (!x || !y) return std::nullopt;
  if (nearlyEqual(*x, *y)) return 0;
  return *x < *y ? -1 : 1;
}

bool equal(const ScriptValue& a, const ScriptValue& b) {
  if (a.isText() && b.isText()) return a.text() == b.text();
  if (a.isBool() && b.isBool()) return a.truth() == b.truth();
  auto x = asNumber(a), y = asNumber(b);
  if (x && y && (a.isNumber() || b.isNumber())) return nearlyEqual(*x, *y);
  return a.toString() == b.toString();
}

}  // namespace

std::optional<double> parseScriptNumber(const std::string& word, std::string& error) {
  double v = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, v);
  // An overflow still moves ptr to the end of the number, so "1e999" passes here and gets the
  // range message below, while "1e999x" is a bad number.
  if (ptr != end || word.empty() || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
    error = "bad number '" + word + "'";
    return std::nullopt;
  }
  if (ec == std::errc::result_out_of_range) {
    error = "number '" + word + "' is out of range";
    return std::nullopt;
  }
  // from_chars accepts "inf" and "nan" without an error, so they have to be refused here.
  if (!std::isfinite(v)) {
    error = "'" + word + "' is not a finite number";
    return std::nullopt;
  }
  return v;
}

std::string ScriptValue::toString() const {
  if (isNumber()) return formatNumber(number());
  if (isBool()) return truth() ? "true" : "false";
  return text();
}

std::string ScriptValue::describe() const {
  if (!isText()) return toString();
  std::string out = "\"";
  for (char c : text()) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::optional<bool> compareValues(const ScriptValue& a, CompareOp op, const ScriptValue& b,
                                  std::string* why) {
  switch (op) {
    case CompareOp::Equal:
      return equal(a, b);
    case CompareOp::NotEqual:
      return !equal(a, b);
    case CompareOp::Contains:
      return a.toString().find(b.toString()) != std::string::npos;
    default:
      break;
  }
  auto c = order(a, b);
  if (!c) {
    if (why) *why = "cannot order " + a.describe() + " and " + b.describe();
    return std::nullopt;
  }
  switch (op) {
    case CompareOp::Less:
      return *c < 0;
    case CompareOp::Greater:
      return *c > 0;
    case CompareOp::LessEqual:
      return *c <= 0;
    case CompareOp::GreaterEqual:
      return *c >= 0;
    default:
      return std::nullopt;
  }
}

}  // namespace engine
