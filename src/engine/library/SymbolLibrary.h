#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/library/Symbol.h"

namespace engine {

class SymbolLibrary;

// The outcome of loading a library: the library (never null; it holds every
// symbol that could be read) and the problems found, one readable line each,
// each starting with the file name.
struct LibraryLoad {
  std::shared_ptr<SymbolLibrary> library;
  std::vector<std::string> errors;
  bool ok() const { return errors.empty(); }
};

// A symbol library read from JSON text (comments allowed):
//   {"symbols": [{"name", "frames", "labels": {name: frame}, "stops": [frames] | "all",
//                 "box": [x, y, w, h], "color": "#rrggbb", "caption",
//                 "children": [{"name", "symbol" | "text" | "box", "kind", "x", "y",
//                               "from", "to" | "label", ...}]}]}
// Loading never throws: bad data becomes messages, and the parts of a symbol
// that are wrong (a child with a bad span, a label past the end, a key the
// format does not have, a child through which a symbol would contain itself or
// nest or multiply past the bounds in NestingCheck.h...) are left out, so what
// the library holds is always safe to instantiate.
class SymbolLibrary {
 public:
  explicit SymbolLibrary(std::string file = {}) : file_(std::move(file)) {}

  static LibraryLoad fromJson(std::string_view text, const std::string& file);
  // Reads a file; a file that cannot be read is reported like bad data.
  static LibraryLoad fromFile(const std::string& path);

  // Checks the references between symbols: every child's symbol must exist
  // (in this library or wherever `symbolExists` looks). Returns the problems.
  // Chains through other libraries are checked by Domain::validateLibraries.
  std::vector<std::string> validate(
      const std::function<bool(const std::string&)>& symbolExists) const;
  // The same, with only this library's symbols known.
  std::vector<std::string> validate() const;

  std::shared_ptr<const SymbolDef> find(const std::string& name) const;
  bool contains(const std::string& name) const { return index_.count(name) != 0; }
  // Symbols in the order the file lists them.
  const std::vector<std::shared_ptr<const SymbolDef>>& symbols() const { return symbols_; }
  const std::string& file() const { return file_; }

  // Adds a symbol; returns false (and keeps the first) when the name is taken.
  bool add(std::shared_ptr<const SymbolDef> symbol);

 private:
  std::string file_;
  std::vector<std::shared_ptr<const SymbolDef>> symbols_;
  std::map<std::string, std::size_t> index_;
};

}  // namespace engine
