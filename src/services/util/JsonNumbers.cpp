/*
 * Turns loosely typed JSON values into 32-bit integers. Both readers funnel their result through
 * clampToInt32, which drops the fraction and wraps; they differ in how strictly they treat text.
 */
#include "services/util/JsonNumbers.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

namespace services {

namespace {

std::int32_t clampToInt32(double d) {
  if (!std::isfinite(d)) return 0;
  d = std::trunc(d);
  // Out-of-range values wrap as a 32-bit conversion does.
  double m = std::fmod(d, 4294967296.0);
  // fmod keeps the sign of its input, so negatives are lifted into the unsigned range first: -1
  // becomes 4294967295, which the signed cast turns back into -1.
  if (m < 0) m += 4294967296.0;
  auto u = static_cast<std::uint32_t>(m);
  return static_cast<std::int32_t>(u);
}

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::int32_t wholeNumber(const nlohmann::json* value) {
  if (!value) return 0;
  if (value->is_number()) return clampToInt32(value->get<double>());
  // Only this reader counts true as 1; leadingInteger gives 0 for it.
  if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
  if (!value->is_string()) return 0;
  const std::string& s = value->get_ref<const std::string&>();
  size_t b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  if (b == e) return 0;
  std::string t = s.substr(b, e - b);
  char* end = nullptr;
  double d = std::strtod(t.c_str(), &end);
  // strtod must consume the whole trimmed text: "12abc" gives 0 here but 12 in leadingInteger.
  if (end != t.c_str() + t.size()) return 0;
  return clampToInt32(d);
}

std::int32_t leadingInteger(const nlohmann::json* value) {
  if (!value) return 0;
  if (value->is_number()) return clampToInt32(value->get<double>());
  if (!value->is_string()) return 0;
  const std::string& s = value->get_ref<const std::string&>();
  size_t i = 0;
  while (i < s.size() && isBlank(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  double v = 0;
  size_t digits = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9' && digits < 20; ++i, ++digits)
    v = v * 10 + (s[i] - '0');
  return clampToInt32(negative ? -v : v);
}

}  // namespace services
