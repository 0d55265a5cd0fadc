/*
 * Turns a symbol's letters into frame actions that call enter.
 */
#include "games/whiskit/clips/LetteredClip.h"

namespace whiskit::clips {

LetteredClip::LetteredClip(std::string_view kinds) {
  // Index 0 is frame 1, so "a.b" acts on frames 1 and 3.
  for (std::size_t i = 0; i < kinds.size(); ++i)
    if (kinds[i] != '.')
      addFrameScript(static_cast<int>(i) + 1, [this, k = kinds[i]] { enter(k); });
}

std::string_view lettersOf(std::span<const LetteredSymbol> symbols, std::string_view symbol) {
  for (const auto& [name, kinds] : symbols)
    if (name == symbol) return kinds;
  return {};
}

}  // namespace whiskit::clips
