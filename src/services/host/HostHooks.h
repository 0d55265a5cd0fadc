#pragma once

#include <functional>
#include <memory>

namespace engine {
class BitmapData;
}

namespace services {

// What the services ask of the host shell above them, which fills these in
// when its host frame is made: a picture of the stage, the sound facade's
// pause and resume, and the on-screen joypad's switch. Unset hooks do nothing.
struct HostHooks {
  std::function<std::shared_ptr<engine::BitmapData>()> screenshot;
  std::function<void()> pauseSound;
  std::function<void()> resumeSound;
  std::function<void(bool)> joypad;

  static HostHooks& current();
};

}  // namespace services
