#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace whiskit::clips {

// A symbol name and its letters, one per frame from frame 1 on.
using LetteredSymbol = std::pair<std::string_view, std::string_view>;

// A clip whose frames each take one step named by a letter, from frame 1 on;
// a '.' takes none. The letters belong to the clip's symbol.
class LetteredClip : public engine::MovieClip {
 protected:
  explicit LetteredClip(std::string_view kinds);

  // The step of a letter, taken as the clip enters that letter's frame.
  virtual void enter(char kind) = 0;
};

// The letters of `symbol` among `symbols` ("" when it is not there).
std::string_view lettersOf(std::span<const LetteredSymbol> symbols, std::string_view symbol);

// Registers `Clip`, made from its letters, under each symbol of `symbols`.
template <class Clip>
void registerLettered(engine::ModuleRegistrar& r, std::span<const LetteredSymbol> symbols) {
  for (const auto& [name, kinds] : symbols)
    r.registerClass(std::string(name), [kinds = kinds] {
      return std::static_pointer_cast<engine::Object>(std::make_shared<Clip>(kinds));
    });
}

}  // namespace whiskit::clips
