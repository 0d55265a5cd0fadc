#include "shell/boot/QVGameEntry_STL_AND.h"

#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/File.h"
#include "engine/system/SystemControl.h"
#include "shell/boot/BootSettings.h"
#include "foundation/platform/Screen.h"
#include "foundation/res/ResManager.h"

namespace shell {

QVGameEntry_STL_AND::QVGameEntry_STL_AND(std::string videoClass)
    : QVGameEntry(std::move(videoClass)) {}

void QVGameEntry_STL_AND::onPreloadVideoLoaded() {
  auto& rt = engine::Runtime::current();
  auto file = engine::File::applicationDirectory().resolvePath(kHostFrameFile);
  if (!file || !file->exists()) {
    // Without its host frame the application cannot start: say so and stop
    // rather than wait on "Loading..." for ever.
    std::string path = file ? file->nativePath() : kHostFrameFile;
    rt.reportError("InstallationError", "the host frame module " + path + " is missing", "boot",
                   this);
    rt.console().print("cannot start: " + path + " is missing");
    engine::exitApplication(1);
    return;
  }
  std::weak_ptr<QVGameEntry_STL_AND> self = strongAs<QVGameEntry_STL_AND>();
  ResManager::getResAsync(kHostFrameFile, [self](const std::shared_ptr<Res>&) {
    if (auto me = self.lock()) {
      me->frame01Loaded_ = true;
      me->requestBoot();
    }
  });
}

void QVGameEntry_STL_AND::onVideoLastFrame() {
  animationEnd_ = true;
  requestBoot();
}

void QVGameEntry_STL_AND::requestBoot() {
  if (frame01Loaded_ && animationEnd_) boot("res.txt");
}

std::string qvsdk_GTMain::measureScreenFirst() {
  Screen::initialize(engine::Runtime::current().stage());
  return kIntroClass;
}

qvsdk_GTMain::qvsdk_GTMain() : TargetEntry(measureScreenFirst()) {}

}  // namespace shell
