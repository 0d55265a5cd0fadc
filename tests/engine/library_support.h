#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/code/Domain.h"
#include "engine/display/MovieClip.h"

namespace library_support {

inline std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (auto& l : lines) out += l + "\n";
  return out;
}

// Creates a symbol and shows each of its frames in turn, so that the children
// of every span are made once.
inline std::shared_ptr<engine::DisplayObject> createOnEveryFrame(engine::Domain& domain,
                                                                 const std::string& symbol) {
  auto object = domain.create<engine::DisplayObject>(symbol);
  if (engine::MovieClip* clip = object ? object->asMovieClip() : nullptr)
    for (int f = 1; f <= clip->totalFrames(); ++f) clip->gotoAndStop(f);
  return object;
}

}  // namespace library_support
