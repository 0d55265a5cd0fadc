#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/library/Symbol.h"

namespace engine {

// Bounds on what one instantiation of a symbol may build, far above any real
// scene: they keep a library that nests without end, or multiplies its
// children level after level, from exhausting the stack or the memory.
inline constexpr int kMaxSymbolNesting = 64;
inline constexpr std::uint64_t kMaxObjectsPerInstance = 1'000'000;

// Resolves a child's symbol name the way instantiation will, or null.
using SymbolFinder = std::function<const SymbolDef*(const std::string&)>;

// A child left out because instantiating it would break a bound.
struct LeftOutChild {
  const SymbolDef* holder = nullptr;
  std::size_t index = 0;  // into holder->children
};

struct NestingReport {
  // One line per problem, starting with the file of the symbol it names.
  std::vector<std::string> errors;
  // The children to leave out so that every symbol is safe to instantiate.
  std::vector<LeftOutChild> leftOut;
};

// Checks, from the library data alone, that instantiating any of `symbols`
// (and whatever they reach through `find`) ends and stays small: no symbol
// contains itself, symbols nest at most kMaxSymbolNesting deep, and at most
// kMaxObjectsPerInstance objects are made. Each symbol is counted once, bottom
// up, so the check is linear in the size of the library whatever it expands
// to, and it does not recurse.
NestingReport checkNesting(const std::vector<const SymbolDef*>& symbols, const SymbolFinder& find);

}  // namespace engine
