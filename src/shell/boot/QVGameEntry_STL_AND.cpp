/*
 * Holds boot back until the intro has ended and the host frame's file has loaded, in whichever
 * order they come. Each side sets its flag and calls requestBoot, which does nothing until both
 * are set. While the file loads, the queue's error event is watched, and a failure ends the
 * start-up instead.
 */
#include "shell/boot/QVGameEntry_STL_AND.h"

#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/File.h"
#include "engine/system/SystemControl.h"
#include "foundation/platform/Screen.h"
#include "foundation/res/ResLoader.h"
#include "foundation/res/ResManager.h"
#include "shell/boot/BootSettings.h"

namespace shell {

QVGameEntry_STL_AND::QVGameEntry_STL_AND(std::string videoClass)
    : QVGameEntry(std::move(videoClass)) {}

void QVGameEntry_STL_AND::onPreloadVideoLoaded() {
  auto file = engine::File::applicationDirectory().resolvePath(kHostFrameFile);
  if (!file || !file->exists()) {
    // Without its host frame the application cannot start: say so and stop
    // rather than wait on "Loading..." for ever.
    std::string path = file ? file->nativePath() : kHostFrameFile;
    failToStart("the host frame module " + path + " is missing");
    return;
  }
  // A file that is there but does not load (unreadable, not a module, a
  // module that fails its checks) ends the start-up the same way.
  hostFrameQueue_ = ResLoader::getInstance(ResManager::kDefaultLoader);
  hostFrameQueue_->addEventListener(engine::ErrorEvent::IO_ERROR, this,
                                    &QVGameEntry_STL_AND::onHostFrameFailed);
  std::weak_ptr<QVGameEntry_STL_AND> self = strongAs<QVGameEntry_STL_AND>();
  auto res = ResManager::getResAsync(kHostFrameFile, [self](const std::shared_ptr<Res>&) {
    if (auto me = self.lock()) {
      me->stopWatchingHostFrame();
      me->frame01Loaded_ = true;
      me->requestBoot();
    }
  });
  // The callback may already have run inside getResAsync; keeping the record then would undo the
  // reset made by stopWatchingHostFrame.
  if (!frame01Loaded_) hostFrameRes_ = std::move(res);
}

void QVGameEntry_STL_AND::onHostFrameFailed(engine::Event& event) {
  auto* failed = dynamic_cast<ResErrorEvent*>(&event);
  // The queue is the default loader, which can report errors for other resources too; only the
  // record being waited for counts.
  if (!failed || !hostFrameRes_ || failed->res != hostFrameRes_) return;
  stopWatchingHostFrame();
  failToStart(std::string("the host frame module ") + kHostFrameFile +
              " did not load: " + failed->text);
}

void QVGameEntry_STL_AND::stopWatchingHostFrame() {
  hostFrameRes_.reset();
  if (!hostFrameQueue_) return;
  hostFrameQueue_->removeEventListener(engine::ErrorEvent::IO_ERROR, this,
                                       &QVGameEntry_STL_AND::onHostFrameFailed);
  hostFrameQueue_.reset();
}

void QVGameEntry_STL_AND::onVideoLastFrame() {
  // This is the class's own flag, separate from the private one of the same name that the base
  // sets.
  animationEnd_ = true;
  requestBoot();
}

void QVGameEntry_STL_AND::requestBoot() {
  if (frame01Loaded_ && animationEnd_) boot("res.txt");
}

std::string qvsdk_GTMain::measureScreenFirst() {
  // Runs while the base constructor's argument is evaluated, before any base is built, hence a
  // static method.
  Screen::initialize(engine::Runtime::current().stage());
  return kIntroClass;
}

qvsdk_GTMain::qvsdk_GTMain() : TargetEntry(measureScreenFirst()) {}

}  // namespace shell
