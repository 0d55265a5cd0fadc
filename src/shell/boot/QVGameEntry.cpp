/*
 * Runs the start-up sequence from arrival on the stage to the host frame. addedToStage draws the
 * backdrop and posts videoLoaded, which plays the intro; its last frame puts up the loading text
 * and calls onVideoLastFrame. Both hooks are empty here, so a subclass decides when to call boot.
 * The end of the intro and the stage's "gameReady" event may come in either order: animationEnd_
 * and gameReady_ remember them, and the intro is taken down once both are set.
 */
#include "shell/boot/QVGameEntry.h"

#include "engine/anim/Timer.h"
#include "engine/anim/TimerEvent.h"
#include "engine/code/Domain.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/Device.h"
#include "engine/system/File.h"
#include "engine/system/SystemControl.h"
#include "foundation/conf/GameConfig.h"
#include "foundation/config/GameInfo.h"
#include "foundation/log/Log.h"
#include "foundation/platform/Screen.h"
#include "foundation/platform/SystemUtil.h"
#include "foundation/res/ResManager.h"
#include "foundation/util/StringUtil.h"
#include "services/misc/SimpleAnalysis.h"
#include "services/misc/Tracker.h"
#include "shell/boot/BootSettings.h"

namespace shell {

namespace {
bool appFileExists(const std::string& name) {
  auto f = engine::File::applicationDirectory().resolvePath(name);
  return f && f->exists();
}
}  // namespace

QVGameEntry::QVGameEntry(std::string videoClass) : videoClass_(std::move(videoClass)) {
  videoContainer_ = engine::make<engine::Sprite>();
  videoContainer_->setName("videoContainer");
  addEventListener(engine::Event::ADDED_TO_STAGE, this, &QVGameEntry::addedToStage);
}

void QVGameEntry::addedToStage(engine::Event&) {
  // Set-up is done on the first arrival only; being added to the stage again must not draw a
  // second backdrop or post a second intro.
  removeEventListener(engine::Event::ADDED_TO_STAGE, this, &QVGameEntry::addedToStage);
  engine::Stage* s = stage();
  s->addEventListener("gameReady", this, &QVGameEntry::removeVideo);
  Screen::initialize(*s);
  drawBg();
  std::string os = StringUtil::toLower(engine::Device::os());
  if (os.find("win") == std::string::npos) services::Tracker::initialize(kAnalyticsTrackingId);
  // The presence of ip.txt can turn debug mode on but never off: a flag that is already set stays
  // set.
  GameInfo::isDebug = GameInfo::isDebug || appFileExists("ip.txt");
  if (videoClass_.empty()) return;
  // The intro comes from the running code space; it is ready on the next turn
  // of the loop, as a load from bytes would be.
  std::weak_ptr<QVGameEntry> self = strongAs<QVGameEntry>();
  engine::Runtime::current().post([self] {
    if (auto me = self.lock()) me->videoLoaded();
  });
}

void QVGameEntry::videoLoaded() {
  auto domain = engine::Runtime::current().rootDomain();
  auto video = domain->create<engine::MovieClip>(videoClass_);
  if (!video) {
    engine::Runtime::current().console().print("intro \"" + videoClass_ + "\" is not a clip");
    return;
  }
  videoObj = video;
  video->gotoAndPlay(1);
  // The hook runs before the clip is on the stage and before its last-frame script exists, so an
  // override cannot count on either.
  onPreloadVideoLoaded();
  video->addFrameScript(video->totalFrames(), [this] { videoLastFrame(); });
  videoContainer_->addChild(video);
  stage()->addChild(videoContainer_);
  // Centring needs the clip inside the container already, since an empty container has no width.
  // With a stage 800 wide and a clip 600 wide, x becomes 100.
  videoContainer_->setX((Screen::STAGE_WIDTH - videoContainer_->width()) / 2);
  videoContainer_->setY((Screen::STAGE_HEIGHT - videoContainer_->height()) / 2);
  if (skipIntro) video->gotoAndStop(video->totalFrames());
}

void QVGameEntry::videoLastFrame() {
  addLoading();
  if (auto v = videoObj.lock()) v->stop();
  animationEnd_ = true;
  // The game was ready before the intro ended, so removeVideo left the container up at that time.
  // It is called again now that animationEnd_ is set, and it also takes away the loading text just
  // added.
  if (gameReady_) {
    engine::Event e("gameReady");
    removeVideo(e);
  }
  onVideoLastFrame();
}

void QVGameEntry::addLoading() {
  engine::Stage* s = stage();
  if (!s) return;
  loadingText_ = engine::make<engine::TextField>();
  loadingText_->setName("loadingText");
  engine::TextFormat format = loadingText_->defaultTextFormat();
  format.size = 30;
  loadingText_->setDefaultTextFormat(format);
  loadingText_->setAutoSize("center");
  loadingText_->setText("Loading...");
  s->addChild(loadingText_);
  loadingText_->setX((s->fullScreenWidth() - loadingText_->width()) / 2);
  // Places the text 100 units above the container's bottom edge: a container at y 50 with height
  // 400 puts it at 350.
  loadingText_->setY(videoContainer_->y() + videoContainer_->height() - 100);
}

void QVGameEntry::removeLoading() {
  if (!loadingText_) return;
  loadingText_->setText("");
  loadingText_->removeFromParent();
  loadingText_.reset();
}

void QVGameEntry::drawBg() {
  bgShape_ = engine::make<engine::Shape>();
  bgShape_->setName("bgShape");
  bgShape_->graphics().beginFill(0xFFFFFF);
  bgShape_->graphics().drawRect(0, 0, Screen::STAGE_WIDTH, Screen::STAGE_HEIGHT);
  bgShape_->graphics().endFill();
  stage()->addChild(bgShape_);
}

void QVGameEntry::removeBg() {
  if (!bgShape_) return;
  bgShape_->removeFromParent();
  bgShape_->graphics().clear();
  bgShape_.reset();
}

void QVGameEntry::removeVideo(engine::Event&) {
  gameReady_ = true;
  // While the intro still plays, only the backdrop and loading text go. Once the container has
  // left the stage this test fails, so a repeated call does not set up the analytics again.
  if (animationEnd_ && videoContainer_->stage()) {
    videoContainer_->removeFromParent();
    services::SimpleAnalysis::getInstance().setAnalytics(GameInfo::managedID(),
                                                         GameInfo::managedID() + ".analysis");
  }
  removeBg();
  removeLoading();
}

void QVGameEntry::boot(const std::string& resTxt) {
  // On a two-frame timeline the first call only moves to frame 2 and calls boot again 10 ms later
  // with the same list. That second call finds currentFrame() at 2 and goes on below.
  if (totalFrames() == 2 && currentFrame() == 1) {
    gotoAndStop(2);
    auto timer = engine::make<engine::Timer>(10, 1);
    std::weak_ptr<QVGameEntry> self = strongAs<QVGameEntry>();
    timer->addEventListener(engine::TimerEvent::TIMER, [self, resTxt](engine::Event&) {
      if (auto me = self.lock()) me->boot(resTxt);
    });
    timer->start();
    return;
  }
  engine::Runtime::current().console().print("cannot use settimeout?");
  // This is also where the second pass ends up: after a successful preload boot("") is called, and
  // the empty name leads straight to the host frame.
  if (resTxt.empty() || !appFileExists(resTxt)) {
    createHostFrame();
    return;
  }
  std::weak_ptr<QVGameEntry> self = strongAs<QVGameEntry>();
  ResManager::getResAsync(
      resTxt,
      [self](const std::shared_ptr<Res>& res) {
        auto me = self.lock();
        if (!me) return;
        auto config = std::dynamic_pointer_cast<GameConfig>(res);
        // A result that is not a GameConfig counts as error -1. Any code but 0 is only logged, and
        // the host frame is not created on that path.
        int code = config ? config->errorCode() : -1;
        if (code == 0) {
          me->boot("");
        } else {
          debug("error occured when loading resources:", std::to_string(code));
        }
      },
      "DoubleThreading",
      [](const std::string& path) { return std::make_shared<GameConfig>(path); });
}

void QVGameEntry::createHostFrame() {
  auto& rt = engine::Runtime::current();
  // The host frame's file may have loaded without being the host frame
  // (another module copied over it, say).
  std::string problem = std::string("the host frame module ") + kHostFrameFile +
                        " did not make a " + kHostFrameClass + " display object";
  std::shared_ptr<engine::DisplayObject> frame;
  try {
    frame = rt.rootDomain()->create<engine::DisplayObject>(kHostFrameClass);
  } catch (const std::exception& e) {
    problem += std::string(": ") + e.what();
  }
  // A thrown error and an empty result both end here; the exception only adds its text to the
  // message.
  if (!frame) {
    failToStart(problem);
    return;
  }
  stage()->addChild(frame);
}

void QVGameEntry::failToStart(const std::string& problem) {
  auto& rt = engine::Runtime::current();
  rt.reportError("InstallationError", problem, "boot", this);
  rt.console().print("cannot start: " + problem);
  engine::exitApplication(1);
}

}  // namespace shell
