#pragma once

#include <memory>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "engine/sound/SoundChannel.h"
#include "engine/sound/SoundTransform.h"

namespace engine {

// A named sound asset of the current runtime's mixer (a file in its sound
// folder, or a silent placeholder). Game sound classes derive from it.
class Sound : public EventDispatcher {
 public:
  explicit Sound(std::string assetName) : assetName_(std::move(assetName)) {}

  const std::string& assetName() const { return assetName_; }
  // Length in ms.
  double length() const;

  // A new channel playing from startTimeMs, repeated `loops` more times; null
  // when every channel is taken (or there is no runtime).
  std::shared_ptr<SoundChannel> play(double startTimeMs = 0, int loops = 0,
                                     SoundTransform transform = {});

  std::string describe() const override { return className() + " \"" + assetName_ + "\""; }

 private:
  std::string assetName_;
};

}  // namespace engine
