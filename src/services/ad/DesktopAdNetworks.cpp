/*
 * Plays the advert networks on the desktop by drawing labelled boxes on the current stage and
 * raising the networks' events from them. The network classes turn their own arguments into calls
 * of the shared helpers, which find their boxes again by child name, so no pointer to a box is
 * kept. A load answers at a later tick and sets a ready flag that showing clears, so each
 * interstitial shown needs its own load first. Banners of all networks share one name, so a new
 * one replaces whichever is up.
 */
#include "services/ad/DesktopAdNetworks.h"

#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/events/MouseEvent.h"
#include "engine/runtime/Runtime.h"
#include "foundation/util/CallLater.h"

namespace services {

namespace standin {

namespace {

// Centres the text line vertically by moving a field 1.6 times the font size high: size 14 in a 50
// high box gives a field of 22.4 at y 13.8. A field taller than its box starts at 0. It takes no
// mouse input, so a click on the "X" goes to the button under it.
std::shared_ptr<engine::TextField> label(const std::string& text, double w, double h, double size) {
  auto t = engine::make<engine::TextField>();
  t->setName("adText");
  engine::TextFormat f = t->defaultTextFormat();
  f.size = size;
  f.color = 0xFFFFFF;
  f.align = "center";
  t->setDefaultTextFormat(f);
  t->setBoxSize(w, size * 1.6);
  t->setY(std::max(0.0, (h - size * 1.6) / 2));
  t->setText(text);
  t->setMouseEnabled(false);
  return t;
}

// Loops because several children of the stage may carry the same name.
void removeNamed(const std::string& name) {
  auto& stage = engine::Runtime::current().stage();
  while (auto o = stage.getChildByName(name)) stage.removeChild(o);
}

}  // namespace

void bannerSize(const std::string& type, double& w, double& h) {
  if (type == "IAB_BANNER") {
    w = 468, h = 60;
  } else if (type == "IAB_LEADERBOARD") {
    w = 728, h = 90;
  } else if (type == "IAB_MRECT") {
    w = 300, h = 250;
  } else {
    w = 320, h = 50;
  }
}

void showBannerBox(const std::string& text, const std::string& type, const std::string& h,
                   const std::string& v) {
  removeBannerBox();
  auto& stage = engine::Runtime::current().stage();
  double w = 0, ht = 0;
  bannerSize(type, w, ht);
  double sw = stage.stageWidth(), sh = stage.stageHeight();
  auto box = engine::make<engine::Sprite>();
  box->setName("adBanner");
  box->graphics().beginFill(0x2E7D32, 0.9);
  box->graphics().drawRect(0, 0, w, ht);
  box->graphics().endFill();
  box->addChild(label(text, w, ht, 14));
  // On a stage 800 wide, a 468 wide banner stands at 0, 332 or 166; a name other than LEFT or
  // RIGHT, even an empty one, centres it.
  box->setX(h == "LEFT" ? 0 : h == "RIGHT" ? sw - w : (sw - w) / 2);
  // With a strip of 50 rows, a 320x50 banner goes just below the stage and its vertical name is
  // ignored. A 60 high one does not fit, so on a stage 600 high BOTTOM puts it at y 540; unknown
  // vertical names give the top.
  if (stage.stripBelow() >= ht)
    box->setY(sh);
  else
    box->setY(v == "BOTTOM" ? sh - ht : (v == "CENTER" || v == "MIDDLE") ? (sh - ht) / 2 : 0);
  box->setMouseEnabled(false);
  box->setMouseChildren(false);
  stage.addChild(box);
}

void removeBannerBox() {
  removeNamed("adBanner");
}

void showModalBox(const std::string& name, const std::string& text, std::function<void()> closed) {
  auto& stage = engine::Runtime::current().stage();
  double sw = stage.stageWidth(), sh = stage.stageHeight();
  auto box = engine::make<engine::Sprite>();
  box->setName(name);
  box->graphics().beginFill(0x263238, 0.95);
  box->graphics().drawRect(0, 0, sw, sh);
  box->graphics().endFill();
  box->addChild(label(text, sw, sh, 24));
  auto close = engine::make<engine::Sprite>();
  close->setName("adClose");
  close->graphics().beginFill(0xC62828);
  close->graphics().drawRect(0, 0, 60, 40);
  close->graphics().endFill();
  close->addChild(label("X", 60, 40, 20));
  close->setX(sw - 70);
  close->setY(10);
  close->setButtonMode(true);
  box->addChild(close);
  // The box owns the button and the button owns this listener, so a shared pointer here would form
  // a cycle that keeps the box alive.
  std::weak_ptr<engine::Sprite> weak = box;
  close->addEventListener(engine::MouseEvent::CLICK, [weak, closed](engine::Event&) {
    auto b = weak.lock();
    // A box already taken off the stage is left alone, so `closed` runs once at most.
    if (!b || !b->parent()) return;
    // The box goes first, so `closed` can put up another one of the same name. The locked pointer
    // keeps the box alive until `closed` returns.
    b->parent()->removeChild(b);
    if (closed) closed();
  });
  stage.addChild(box);
}

// The dispatcher is held by reference, so the life token must be checked before it is touched.
// `type` is kept as a bare pointer and must outlive the returned call, as the event name constants
// do.
std::function<void()> raiser(engine::EventDispatcher& on, const char* type) {
  return [life = on.lifeToken(), &on, type] {
    if (life.expired()) return;
    engine::Event e(type);
    on.dispatchEvent(e);
  };
}

// `ready` must be a member of `on`, since only the life of `on` is checked before writing to it.
// The flag is set before the event, so a listener can show the interstitial at once.
void readyNextTick(engine::EventDispatcher& on, bool& ready, const char* type) {
  shell::callLater([life = on.lifeToken(), &ready, raise = raiser(on, type)] {
    if (life.expired()) return;
    ready = true;
    raise();
  });
}

void failNextTick(engine::EventDispatcher& on, const char* type, const std::string& why) {
  shell::callLater([life = on.lifeToken(), &on, type, why] {
    if (life.expired()) return;
    engine::TextEvent e(type, why);
    on.dispatchEvent(e);
  });
}

}  // namespace standin

namespace {
// What a network answers a load that names no ad unit.
constexpr const char* kNoAdUnit = "no ad unit key";
}  // namespace

void DesktopAdMob::showBanner(const std::string& type, const std::string& h, const std::string& v,
                              double, double) {
  standin::showBannerBox("ADMOB " + type + " " + h + " " + v, type, h, v);
}

void DesktopAdMob::removeBanner() {
  standin::removeBannerBox();
}

// The show-on-arrival flag is ignored: a load only makes the interstitial ready.
void DesktopAdMob::loadInterstitial(const std::string& key, bool) {
  key_ = key;
  if (key.empty()) {
    standin::failNextTick(*this, FAILED_TO_RECEIVE_AD, kNoAdUnit);
    return;
  }
  standin::readyNextTick(*this, ready_, RECEIVED_AD);
}

void DesktopAdMob::showInterstitial() {
  if (!ready_) return;
  ready_ = false;
  standin::showModalBox("adInterstitial", "ADMOB INTERSTITIAL " + key_,
                        standin::raiser(*this, SCREEN_DISMISSED));
  // Raised directly once the box is on the stage, while the dismissal waits for the tap on its
  // button.
  standin::raiser(*this, SCREEN_PRESENTED)();
}

// Splits the position at its first underscore, vertical part first: "TOP_LEFT" gives TOP and LEFT.
// Without an underscore the whole name is the vertical place and the empty horizontal one centres
// the box.
void DesktopBaidu::showBanner(const std::string& size, const std::string& position) {
  std::string v = position.substr(0, position.find('_'));
  std::string h =
      position.find('_') == std::string::npos ? "" : position.substr(position.find('_') + 1);
  standin::showBannerBox("BAIDU " + size + " " + position, size, h, v);
}

void DesktopBaidu::hideBanner() {
  standin::removeBannerBox();
}

// Interstitials and videos share this ready flag and receive event, so either load makes
// isInterstitialReady true.
void DesktopBaidu::loaded() {
  standin::readyNextTick(*this, ready_, INTERSTITIAL_RECEIVE);
}

void DesktopBaidu::loadInterstitial(const std::string& key) {
  key_ = key;
  if (key.empty()) {
    standin::failNextTick(*this, INTERSTITIAL_FAILED_RECEIVE, kNoAdUnit);
    return;
  }
  loaded();
}

void DesktopBaidu::loadVideo() {
  loaded();
}

void DesktopBaidu::showInterstitial() {
  if (!ready_) return;
  ready_ = false;
  standin::showModalBox("adInterstitial", "BAIDU INTERSTITIAL " + key_,
                        standin::raiser(*this, INTERSTITIAL_DISMISS));
}

// Shows without asking for the ready flag, but uses it up. Mode and rectangle are ignored, and
// closing raises the same event as an interstitial.
void DesktopBaidu::showVideo(int, double, double, double, double) {
  ready_ = false;
  standin::showModalBox("adInterstitial", "BAIDU VIDEO",
                        standin::raiser(*this, INTERSTITIAL_DISMISS));
}

// The position "8" has no underscore and matches no vertical name, so the box is centred at the
// top, or in the strip when that is high enough.
void DesktopBaitong::showBanner(const std::string& position) {
  std::string v = position.substr(0, position.find('_'));
  std::string h =
      position.find('_') == std::string::npos ? "CENTER" : position.substr(position.find('_') + 1);
  standin::showBannerBox("BAITONG " + position, "BANNER", h, v);
}

void DesktopBaitong::showMoreApps() {
  standin::showModalBox("adMoreApps", "BAITONG MORE APPS", nullptr);
}

AdNetworks& AdNetworks::current() {
  static AdNetworks networks = [] {
    AdNetworks n;
    n.admob = engine::make<DesktopAdMob>(true);
    n.baidu = engine::make<DesktopBaidu>(true);
    n.baitong = engine::make<DesktopBaitong>(true);
    return n;
  }();
  return networks;
}

// Replaces the objects inside the shared struct, so references from current() see the new ones.
// Listeners on the old objects are not carried over.
void AdNetworks::useDesktopStandIns(bool supported) {
  auto& n = current();
  n.admob = engine::make<DesktopAdMob>(supported);
  n.baidu = engine::make<DesktopBaidu>(supported);
  n.baitong = engine::make<DesktopBaitong>(supported);
}

}  // namespace services
