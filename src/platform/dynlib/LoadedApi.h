#pragma once

#include <memory>
#include <string>

#include "platform/dynlib/DynamicLibrary.h"

// A table of a library's functions, loaded when first needed rather than
// linked, so a run that never uses the library never pays for loading it and
// its dependencies. A table lists its functions once, as X(name) entries:
//
//   #define TOVI_MIXER_FUNCTIONS(X) X(Mix_Init) X(Mix_OpenAudio)
//   struct MixerApi { TOVI_MIXER_FUNCTIONS(TOVI_API_MEMBER) };
//
// and each member keeps the library's own name and type: mix.Mix_Init(...).
#define TOVI_API_MEMBER(fn) decltype(&::fn) fn = nullptr;
#define TOVI_API_BIND(fn) &&lib.bind(api.fn, #fn, error)

namespace platform {

// One library and its table, or why they could not be had.
template <class Api>
class LoadedApi {
 public:
  // `bind(lib, api, error)` fills the table from the opened library and
  // returns false when a function is missing.
  template <class Bind>
  LoadedApi(const std::string& library, Bind bind) {
    auto lib = DynamicLibrary::open(library, error_);
    if (lib && bind(*lib, api_, error_)) lib_ = std::move(lib);
  }

  // The table, or null with the reason in `error`.
  const Api* get(std::string& error) const {
    if (!lib_) error = error_;
    return lib_ ? &api_ : nullptr;
  }

 private:
  Api api_;
  std::unique_ptr<DynamicLibrary> lib_;
  std::string error_;
};

}  // namespace platform
