#pragma once

#include <string>
#include <string_view>

#include "engine/display/DisplayObject.h"
#include "engine/display/MovieClip.h"
#include "engine/runtime/Runtime.h"
#include "games/common/levels/SceneLookup.h"

namespace common::levels {

// Says on the console that a send or a callback found nothing by its name:
// what was missing (a "part" or a "callback"), its name, the level it was
// looked for in, and the clip and frame that asked (the level's own frame
// when the level itself asked), as in
//   Missing part pig2 in Step2_Haybell (clip Mc_unclethrow_512, frame 46)
// so that a scene that lacks what its clips or steps name does not go unseen.
inline void sayMissing(std::string_view what, std::string_view name,
                       const engine::DisplayObject& level, const engine::MovieClip* from = nullptr,
                       int frame = 0) {
  std::string line = "Missing ";
  line.append(what).append(" ").append(name).append(" in ").append(level.className());
  if (from) {
    line.append(" (clip ").append(from->className()).append(", frame ");
    line.append(std::to_string(frame)).append(")");
  } else if (const auto* clip = dynamic_cast<const engine::MovieClip*>(&level)) {
    line.append(" (frame ").append(std::to_string(clip->currentFrame())).append(")");
  }
  if (engine::Runtime* rt = engine::Runtime::currentOrNull()) rt->console().print(line);
}

// The part at the dotted `path` below `level`, or null after a line that says
// it is missing.
inline engine::DisplayObject* partOrSaid(const engine::DisplayObject& level,
                                         std::string_view path) {
  engine::DisplayObject* found = findPath(level, path);
  if (!found) sayMissing("part", path, level);
  return found;
}

}  // namespace common::levels
