#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Name=value pairs in the order they were set, sent as a form body or query.
class URLVariables {
 public:
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  URLVariables() = default;
  // Decodes `source` (see decode()).
  explicit URLVariables(const std::string& source) { decode(source); }

  // Replaces the value of the first pair with this name, or appends a pair.
  void set(const std::string& name, std::string value);
  // The value of the first pair with this name.
  std::optional<std::string> get(const std::string& name) const;
  // Removes every pair with this name.
  void remove(const std::string& name);
  const Pairs& pairs() const { return pairs_; }
  bool empty() const { return pairs_.empty(); }

  // "a=1&b=two%20words": names and values percent-encoded, in order.
  std::string toString() const;
  // Appends the pairs of a form or query string, decoding %XX and '+'. A
  // part without '=' is a name with an empty value; repeated names stay
  // separate pairs.
  void decode(const std::string& text);

 private:
  Pairs pairs_;
};

}  // namespace engine
