#include "shell/frame/AppFrameBase.h"

#include "engine/display/Stage.h"
#include "engine/net/PercentEncode.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/Device.h"
#include "engine/system/File.h"
#include "engine/system/NativeAlert.h"
#include "engine/system/SystemControl.h"
#include "foundation/config/GameInfo.h"
#include "foundation/log/Log.h"
#include "foundation/platform/Screen.h"
#include "foundation/platform/SystemUtil.h"
#include "foundation/res/ResManager.h"
#include "foundation/util/StringUtil.h"
#include "services/Sdk.h"
#include "services/ServiceEvents.h"
#include "services/ServiceSettings.h"
#include "services/ad/AdManager.h"
#include "services/api/SDKAPI.h"
#include "services/host/HostHooks.h"
#include "services/promotion/CPConfigNative.h"
#include "services/promotion/CrossPromotionWindow.h"
#include "services/promotion/GiftBox.h"
#include "services/promotion/Managed.h"
#include "shell/debug/Screenshot.h"
#include "shell/debug/ServerEvent.h"
#include "shell/debug/ServerMgr.h"
#include "shell/joypad/VirtualCrossController.h"
#include "shell/sound/SoundManager.h"

namespace shell {

AppFrameBase::AppFrameBase() {
  // Serving as the root itself, the frame would be on a stage already.
  if (futureParent() && futureParent()->stage()) {
    Screen::initialize(*futureParent()->stage());
    auto ip = engine::File::applicationDirectory().resolvePath("ip.txt");
    GameInfo::isDebug = ip && ip->exists();
  }
  instance_ = this;
  auto& hooks = services::HostHooks::current();
  hooks.screenshot = [] { return screenshot(); };
  hooks.pauseSound = [] { SoundManager::pause(); };
  hooks.resumeSound = [] { SoundManager::resume(); };
  hooks.joypad = [](bool on) {
    on ? VirtualCrossController::enable() : VirtualCrossController::disable();
  };
  services::SDKAPI::setup();
  addEventListener(engine::Event::ADDED_TO_STAGE, this, &AppFrameBase::addedToStageHandler, false,
                   std::numeric_limits<int>::min());
}

AppFrameBase::~AppFrameBase() {
  if (instance_ == this) instance_ = nullptr;
}

void AppFrameBase::addedToStageHandler(engine::Event&) {
  removeEventListener(engine::Event::ADDED_TO_STAGE, this, &AppFrameBase::addedToStageHandler);
  services::trackView("gameload");
  engine::Stage* s = stage();
  if (GameInfo::isDebug && SystemUtil::platform() != "IOS") {
    ServerMgr::getInstance()->addEventListener(ServerEvent::PHOTO, this,
                                               &AppFrameBase::getPhotoHandler);
    s->addEventListener(engine::KeyboardEvent::KEY_UP, this, &AppFrameBase::onStageKeyUp);
  }
  auto& app = engine::Runtime::current().application();
  app.addEventListener(engine::Event::ACTIVATE, this, &AppFrameBase::onActive);
  app.addEventListener(engine::Event::DEACTIVATE, this, &AppFrameBase::onDeactive);
  app.addEventListener(engine::KeyboardEvent::KEY_DOWN, this, &AppFrameBase::handleKeys);
  setupStage();
  initializeAd();
  initializeJoyPad();
}

void AppFrameBase::onStageKeyUp(engine::Event& e) {
  auto* key = dynamic_cast<engine::KeyboardEvent*>(&e);
  if (key && key->keyCode == engine::KeyboardEvent::F2) getPhotoHandler(e);
}

void AppFrameBase::setupStage() {
  engine::Stage* s = stage();
  try {
    s->setScaleMode(GameInfo::scaleMode);
  } catch (const std::invalid_argument& err) {
    engine::Runtime::current().console().print(err.what());
  }
  const std::string& mode = s->scaleMode();
  s->setAlign(mode == engine::Stage::EXACT_FIT || mode == engine::Stage::NO_SCALE ? "TL" : "T");
}

void AppFrameBase::initializeJoyPad() {
  if (GameInfo::joyPadEnabled != "1") return;
  // One joypad: a second run moves it above whatever was added since.
  if (!joypad_) {
    joypad_ = VirtualCrossController::create();
    VirtualCrossController::setupStyle(GameInfo::joyPadSettings);
  }
  stage()->addChild(joypad_);
}

std::shared_ptr<engine::BitmapData> AppFrameBase::getScreenBmpdata() {
  engine::Stage* s = stage();
  if (!s) s = &engine::Runtime::current().stage();
  int w = std::max(1, Screen::STAGE_WIDTH), h = std::max(1, Screen::STAGE_HEIGHT);
  auto picture = std::make_shared<engine::BitmapData>(w, h, false, 0xFF000000);
  engine::Matrix scale{static_cast<double>(w) / s->stageWidth(),  0, 0,
                       static_cast<double>(h) / s->stageHeight(), 0, 0};
  picture->draw(*s, scale, std::nullopt, true);
  return picture;
}

std::shared_ptr<engine::BitmapData> AppFrameBase::screenshot() {
  return instance_ ? instance_->getScreenBmpdata() : nullptr;
}

void AppFrameBase::getPhotoHandler(engine::Event&) {
  // The body is the application id, length-prefixed, then the PNG of the stage.
  sendScreenshot(*ServerMgr::getInstance(), GameInfo::app_id, [this] {
    std::string error;
    auto png = getScreenBmpdata()->encodePng(&error);
    if (png.empty()) engine::Runtime::current().console().print("screenshot failed: " + error);
    return png;
  });
}

void AppFrameBase::handleKeys(engine::Event& e) {
  auto* key = dynamic_cast<engine::KeyboardEvent*>(&e);
  if (!key || key->keyCode != engine::KeyboardEvent::BACK) return;
  key->preventDefault();
  onUserPressBack();
}

void AppFrameBase::onUserPressBack() {
  if (canShowPromo_ && !canExit_) {
    showPromotion();
    canExit_ = true;
    return;
  }
  // The native alert exists only on the phones.
  std::string platform = SystemUtil::platform();
  if (platform != "AND" && platform != "IOS") return;
  std::weak_ptr<AppFrameBase> self = strongAs<AppFrameBase>();
  engine::NativeAlert::show(i18n("退出游戏"), i18n("确认要退出游戏么？"),
                            {i18n("确定"), i18n("取消")}, [self](int index) {
                              if (auto me = self.lock(); me && index == 0) me->exit();
                            });
}

void AppFrameBase::exit() {
  engine::setKeepAwake(false);
  engine::exitApplication(0);
}

void AppFrameBase::initializeAd() {
  addChild(services::AdManager::create(GameInfo::managedID(), GameInfo::AD_provider));
  stage()->addEventListener(services::SHOW_CROSS_PROMOTION, this,
                            &AppFrameBase::crossPromotionHandler);
  addCrossAds();
}

void AppFrameBase::addCrossAds() {
  // The values are percent-encoded, so none of them can change the request's shape.
  auto enc = [](const std::string& v) { return engine::percentEncode(v); };
  std::string url =
      services::ServiceSettings::publisherHost() +
      StringUtil::substitute(
          "/ad/get-ad.php?i={0}&o={1}&l={2}&v={3}&c={4}",
          {enc(GameInfo::managedID()), enc(engine::Device::os()), enc(engine::Device::language()),
           enc(engine::Device::versionNumber()), enc(GameInfo::pubChannel)});
  loadCP(url);
}

void AppFrameBase::loadCP(const std::string& url) {
  std::weak_ptr<AppFrameBase> self = strongAs<AppFrameBase>();
  ResManager::getResAsync(
      url,
      [self](const std::shared_ptr<Res>& res) {
        if (auto me = self.lock()) me->fillCrossAd(res);
      },
      "DoubleThreading",
      [](const std::string& path) { return engine::make<services::CPConfigNative>(path); });
}

void AppFrameBase::fillCrossAd(const std::shared_ptr<Res>& res) {
  engine::Runtime::current().console().print("fill");
  GameInfo::cpEnabled = true;
  services::Managed::updateAll(true);
  services::GiftBox::updateAll(true);
  window_ = engine::make<services::CrossPromotionWindow>();
  if (auto config = std::dynamic_pointer_cast<services::CrossPromotionConfig>(res))
    window_->setDataProvider(config->dataProvider);
  canShowPromo_ = true;
}

void AppFrameBase::showPromotion() {
  if (!window_) return;
  engine::Stage* s = stage();
  if (!s) return;
  s->addChild(window_);
  window_->show();
}

void AppFrameBase::crossPromotionHandler(engine::Event&) {
  showPromotion();
}

void AppFrameBase::onDeactive(engine::Event&) {
  SoundManager::pause();
  notifyTomorrow();
}

void AppFrameBase::onActive(engine::Event&) {
  SoundManager::resume();
}

void AppFrameBase::gameReady() {
  engine::Stage* s = stage();
  if (!s) return;
  engine::Event e("gameReady", true);
  s->dispatchEvent(e);
}

}  // namespace shell
