#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/sound/Sound.h"

namespace shell {

// Makes a new sound, like instantiating a sound class.
using SoundFactory = std::function<std::shared_ptr<engine::Sound>()>;

// What the sound facade accepts where a sound is asked for: nothing, a
// sound, a sound class (factory), a text naming an alias, a number (in
// argument lists), a flag, or a list of these.
class SoundValue {
 public:
  using List = std::vector<SoundValue>;
  using Value = std::variant<std::monostate, std::shared_ptr<engine::Sound>, SoundFactory,
                             std::string, double, bool, List>;

  SoundValue() = default;
  SoundValue(std::shared_ptr<engine::Sound> sound) : value_(std::move(sound)) {}  // NOLINT
  SoundValue(SoundFactory factory) : value_(std::move(factory)) {}                // NOLINT
  SoundValue(std::string alias) : value_(std::move(alias)) {}                     // NOLINT
  SoundValue(const char* alias) : value_(std::string(alias)) {}                   // NOLINT
  SoundValue(double number) : value_(number) {}                                   // NOLINT
  SoundValue(int number) : value_(static_cast<double>(number)) {}                 // NOLINT
  SoundValue(bool flag) : value_(flag) {}                                         // NOLINT
  SoundValue(List list) : value_(std::move(list)) {}                              // NOLINT

  const Value& value() const { return value_; }
  bool isNone() const { return std::holds_alternative<std::monostate>(value_); }
  bool isNumber() const { return std::holds_alternative<double>(value_); }
  bool isList() const { return std::holds_alternative<List>(value_); }
  // A sound, a sound class or an alias text.
  bool isSoundLike() const {
    return std::holds_alternative<std::shared_ptr<engine::Sound>>(value_) ||
           std::holds_alternative<SoundFactory>(value_) ||
           std::holds_alternative<std::string>(value_);
  }
  double number(double otherwise = 0) const {
    auto* d = std::get_if<double>(&value_);
    return d ? *d : otherwise;
  }
  const List& list() const { return std::get<List>(value_); }

 private:
  Value value_;
};

}  // namespace shell
