/*
 * Fetches the advert configuration of a managed id, chooses an advert network from it and runs
 * that network's banners and interstitials. Being added to the stage starts loadConfig();
 * applyConfig() files the rows, sets up the network and dispatches GET_DATA_SUCCESS, which leads
 * to caching an interstitial and scheduling a banner. The static functions find a manager through
 * ClassState, which also holds the switches shared by all managers. A nonzero errorCode_ or an
 * empty mode_ stops the base class's advert steps. BaitongAd skips the configuration and goes
 * straight to the banner.
 */
#include "services/ad/AdManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "foundation/config/GameInfo.h"
#include "foundation/platform/SystemUtil.h"
#include "foundation/res/ResManager.h"
#include "foundation/util/CallLater.h"
#include "services/Sdk.h"
#include "services/ServiceEvents.h"
#include "services/ad/AdConfig.h"
#include "services/ad/AdNetworks.h"
#include "services/host/HostHooks.h"
#include "services/util/Delay.h"
#include "services/util/JsonDepth.h"
#include "services/util/JsonNumbers.h"

namespace services {

namespace {

void print(const std::string& line) {
  engine::Runtime::current().console().print(line);
}

std::string textOf(const nlohmann::json& row, const char* key) {
  return rowText(row, key);
}

// The result points into `row` and is good only while that row is neither changed nor destroyed.
const nlohmann::json* member(const nlohmann::json& row, const char* key) {
  auto it = row.find(key);
  return it == row.end() ? nullptr : &*it;
}

// The relative-position name for a vertical place, or empty for another place.
std::string relativePosition(const std::string& v, const std::string& h) {
  // The horizontal part is appended unchecked: the bottom place with "LEFT" gives "BOTTOM_LEFT".
  if (v == AdManager::TOP) return "TOP_" + h;
  if (v == AdManager::CENTER) return "MIDDLE_" + h;
  if (v == AdManager::BOTTOM) return "BOTTOM_" + h;
  return "";
}

}  // namespace

AdManager::ClassState& AdManager::state() {
  static ClassState s;
  return s;
}

AdManager::AdManager(std::string id) : ad_id_(std::move(id)) {
  defaultBH_ = shell::GameInfo::bannerH();
  defaultBV_ = shell::GameInfo::bannerV();
  addEventListener(GET_DATA_SUCCESS, this, &AdManager::onDataSuccess);
  addEventListener(engine::Event::ADDED_TO_STAGE, this, &AdManager::onAddedToStage);
}

AdManager::~AdManager() {
  // Drops a banner still waiting for its delay.
  if (showBannerT_) showBannerT_->stop();
}

std::shared_ptr<AdManager> AdManager::create(const std::string& id, const std::string& special) {
  std::shared_ptr<AdManager> m =
      special == "baitong" ? std::static_pointer_cast<AdManager>(engine::make<BaitongAd>(id))
                           : engine::make<AdManager>(id);
  file(m);
  return m;
}

// ClassState holds weak references, so whoever calls create() must keep the manager alive. A later
// manager with the same id replaces the earlier one, and the last one filed is the current one.
void AdManager::file(const std::shared_ptr<AdManager>& manager) {
  state().serverControlled[manager->ad_id_] = manager;
  state().instance = manager;
}

void AdManager::onAddedToStage(engine::Event&) {
  // Returning to the stage neither loads the configuration again nor adds a second SHOW_AD
  // listener.
  if (started_) return;
  started_ = true;
  removeEventListener(engine::Event::ADDED_TO_STAGE, this, &AdManager::onAddedToStage);
  if (engine::Stage* s = stage()) s->addEventListener(SHOW_AD, this, &AdManager::showAdHandler);
  print("loadAdconfig!!!!!!!!!!");
  loadConfig();
}

// The request goes by the id in the event's text, so it may reach another manager than this one;
// an event without text asks for the app's managed id.
void AdManager::showAdHandler(engine::Event& event) {
  auto* text = dynamic_cast<engine::TextEvent*>(&event);
  showAD(text ? text->text : "");
}

void AdManager::loadConfig() {
  // A weak reference, so a load under way does not keep the manager alive; an answer that arrives
  // after it is gone is dropped.
  std::weak_ptr<AdManager> self = strongAs<AdManager>();
  shell::ResManager::getResAsync(
      ad_id_,
      [self](const std::shared_ptr<shell::Res>& res) {
        auto me = self.lock();
        auto config = std::dynamic_pointer_cast<AdConfig>(res);
        if (me && config) me->applyConfig(config->json());
      },
      "DoubleThreading",
      [](const std::string& path) -> std::shared_ptr<shell::Res> {
        return engine::make<AdConfig>(path);
      });
}

// Rows are merged by type, so types absent from a new answer keep their earlier row. A nonzero
// error code, or no row for the chosen network, returns before GET_DATA_SUCCESS and thus before
// any banner or caching.
void AdManager::applyConfig(const nlohmann::json& json) {
  AdConfigAnswer answer = readAdConfigAnswer(json);
  for (const auto& type : answer.tooDeep)
    print("[AdManager] the row \"" + type + "\" is nested deeper than " +
          std::to_string(kMaxJsonDepth) + " levels and is left out");
  errorCode_ = answer.errorCode;
  if (errorCode_ != 0) return;
  for (auto& [type, row] : answer.rows) adConfig_[type] = std::move(row);
  // Baidu is the choice in CN; elsewhere AdMob is, if supported. With neither, mode_ is left as it
  // was and the event still goes out; if mode_ is empty, the later steps stop on that.
  if (shell::SystemUtil::isCN()) {
    if (!row(BAIDU)) return;
    setupNetwork(BAIDU);
  } else if (AdNetworks::current().admob && AdNetworks::current().admob->isSupported()) {
    if (!row(ADMOB)) return;
    setupNetwork(ADMOB);
  }
  engine::Event e(GET_DATA_SUCCESS);
  dispatchEvent(e);
}

const nlohmann::json* AdManager::row(const std::string& type) const {
  auto it = adConfig_.find(type);
  return it == adConfig_.end() ? nullptr : &it->second;
}

// The network's row must exist, as it is dereferenced unchecked; applyConfig() makes sure of it.
void AdManager::setupNetwork(const std::string& network) {
  mode_ = network;
  std::string key = textOf(*row(network), "bannerKey");
  // A missing or null key sets an error code, which blocks banners and interstitials from here on.
  // An empty string passes this test.
  if (!member(*row(network), "bannerKey") || row(network)->at("bannerKey").is_null()) {
    errorCode_ = 101;
    return;
  }
  auto& nets = AdNetworks::current();
  // The listeners and the key are set once per manager; applying a configuration again does not
  // double the handlers.
  if (listening_) return;
  listening_ = true;
  std::weak_ptr<AdManager> self = strongAs<AdManager>();
  // The network objects can outlive this manager, so each listener holds it weakly and does
  // nothing once it is gone.
  auto on = [&](engine::EventDispatcher& d, const char* type, auto fn) {
    d.addEventListener(type, [self, fn](engine::Event& e) {
      if (auto me = self.lock()) fn(*me, e);
    });
  };
  auto echo = [](AdManager&, engine::Event& e) { print(e.type()); };
  if (network == ADMOB) {
    nets.admob->init(key);
    on(*nets.admob, AdMobExtension::FAILED_TO_RECEIVE_AD, [](AdManager& m, engine::Event& e) {
      auto* t = dynamic_cast<engine::TextEvent*>(&e);
      m.onFailed("获得google广告失败：" + (t ? t->text : e.type()));
    });
    on(*nets.admob, AdMobExtension::RECEIVED_AD, echo);
    on(*nets.admob, AdMobExtension::SCREEN_PRESENTED, echo);
    on(*nets.admob, AdMobExtension::LEAVE_APPLICATION, echo);
    on(*nets.admob, AdMobExtension::SCREEN_DISMISSED,
       [](AdManager& m, engine::Event&) { m.onDismiss(); });
  } else {
    nets.baidu->setKeys(key);
    auto baiduEcho = [](AdManager&, engine::Event& e) { print("onBaiduAdEvent:" + e.type()); };
    on(*nets.baidu, BaiduExtension::BANNER_LEAVE_APPLICATION, baiduEcho);
    on(*nets.baidu, BaiduExtension::INTERSTITIAL_RECEIVE, baiduEcho);
    on(*nets.baidu, BaiduExtension::INTERSTITIAL_FAILED_RECEIVE,
       [](AdManager& m, engine::Event& e) { m.onFailed("获得baidu全屏广告失败：" + e.type()); });
    on(*nets.baidu, BaiduExtension::BANNER_FAILED_RECEIVE,
       [](AdManager& m, engine::Event& e) { m.onFailed("获得baidu banner广告失败：" + e.type()); });
    on(*nets.baidu, BaiduExtension::INTERSTITIAL_DISMISS,
       [](AdManager& m, engine::Event&) { m.onDismiss(); });
  }
}

void AdManager::onDataSuccess(engine::Event&) {
  if (state().autoCache) cacheInterstitial();
  runBanner();
}

// Replaces the banner: takes down the present one, cancels a pending one and schedules the new one
// after kDelayMs. Of several calls in quick succession, the last one decides what is shown.
void AdManager::runBanner(const std::string& bannerH, const std::string& bannerV) {
  print(">>>>>>>>>>>>>>>>runbanner!!!!_errorCode:" + std::to_string(errorCode_) +
        ">>>>>>>>>>>>>>>>>>>>>");
  // An empty default is filled from the first placement passed in, even if the error check then
  // returns. After a call with "LEFT" and "TOP", a call with empty strings uses those two again.
  if (defaultBH_.empty()) defaultBH_ = bannerH;
  if (defaultBV_.empty()) defaultBV_ = bannerV;
  if (errorCode_ != 0) return;
  hideBanner();
  if (showBannerT_) showBannerT_->stop();
  std::string h = bannerH.empty() ? defaultBH_ : bannerH;
  std::string v = bannerV.empty() ? defaultBV_ : bannerV;
  std::weak_ptr<AdManager> self = strongAs<AdManager>();
  showBannerT_ = after(kDelayMs, [self, h, v] {
    if (auto me = self.lock()) me->showBannerC(h, v);
  });
}

void AdManager::showBannerC(const std::string& bannerH, const std::string& bannerV) {
  // Checked when the delay has run out, so disableBanner() also stops a banner already scheduled.
  if (state().bannerDisabled || errorCode_ != 0 || mode_.empty() ||
      !shell::GameInfo::bannerAvaliable())
    return;
  auto it = adConfig_.find(mode_);
  print(">>>>>>>>>>>>>>>>runbanner!!!!conf" +
        (it == adConfig_.end() ? "null" : boundedDump(it->second)) + "|mode:" + mode_ + "adtype:" +
        (it == adConfig_.end() ? "" : textOf(it->second, "adtype")) + ">>>>>>>>>>>>>>>>>>>>>");
  if (it == adConfig_.end()) return;
  nlohmann::json& r = it->second;
  // The placement is written into the stored row: it overrides the configured one and stays there
  // for later calls.
  if (!bannerH.empty()) r["bannerH"] = bannerH;
  if (!bannerV.empty()) r["bannerV"] = bannerV;
  // Works as a switch, not as a share: 0 or 1 shows no banner, 2 and above always go on.
  if (wholeNumber(member(r, "bannerPercent")) <= 1) return;
  std::string type = textOf(r, "bannerType");
  if (type.empty()) type = BANNER;
  std::string h = textOf(r, "bannerH"), v = textOf(r, "bannerV");
  std::string adtype = textOf(r, "adtype");
  auto& nets = AdNetworks::current();
  if (adtype == BAIDU) {
    print("showBaiduBanner: " + type + ":" + h + ":" + v);
    if (!nets.baidu->isSupported()) return;
    std::string pos = relativePosition(v, h);
    // A vertical place that relativePosition() does not know shows no Baidu banner, whereas AdMob
    // is given both parts as they are.
    if (!pos.empty()) nets.baidu->showBanner(type, pos);
  } else if (adtype == ADMOB && nets.admob->isSupported()) {
    print("bannerType2: " + type);
    nets.admob->showBanner(type, h, v, 0, 0);
    if (nets.admob->isInterstitialReady()) nets.admob->showInterstitial();
  }
}

void AdManager::hideBanner() {
  auto it = adConfig_.find(mode_);
  if (mode_.empty() || it == adConfig_.end()) return;
  auto& nets = AdNetworks::current();
  std::string adtype = textOf(it->second, "adtype");
  try {
    if (adtype == ADMOB && nets.admob->isSupported()) nets.admob->removeBanner();
    if (adtype == BAIDU && nets.baidu->isSupported()) nets.baidu->hideBanner();
  } catch (const std::exception&) {
    // Taking a banner away that is not there is no failure.
  }
}

// Starts loading the next interstitial. The shared interstitialAvaiable flag is cleared before a
// load and set again by onDismiss(), so repeated calls in between, from any manager, start no
// second load.
void AdManager::cacheInterstitial() {
  if (errorCode_ != 0 || mode_.empty()) return;
  auto& nets = AdNetworks::current();
  auto& s = state();
  // The dereference relies on setupNetwork() being given a network whose row exists before it sets
  // mode_.
  std::string key = textOf(*row(mode_), "interstitialKey");
  if (mode_ == BAIDU) {
    // These two flags record the network even when no load starts; showInterstitial() chooses by
    // them.
    baiduIsCache_ = true;
    admobIsCache_ = false;
    if (s.interstitialAvaiable && nets.baidu->isSupported()) {
      s.interstitialAvaiable = false;
      if (s.useVideo)
        nets.baidu->loadVideo();
      else
        nets.baidu->loadInterstitial(key);
    }
  } else {
    admobIsCache_ = true;
    baiduIsCache_ = false;
    if (s.interstitialAvaiable && nets.admob->isSupported()) {
      s.interstitialAvaiable = false;
      nets.admob->loadInterstitial(key, false);
    }
  }
}

void AdManager::onDismiss() {
  print("onInterstitialDismissEvent");
  if (!state().autoCache) return;
  state().interstitialAvaiable = true;
  std::weak_ptr<AdManager> self = strongAs<AdManager>();
  // Runs after the network's event has been handled. The sound resumes even if the manager is gone
  // by then; the next load needs it alive.
  shell::callLater([self] {
    if (auto& resume = HostHooks::current().resumeSound) resume();
    if (auto me = self.lock()) me->cacheInterstitial();
  });
}

void AdManager::onFailed(const std::string& line) {
  print(line);
  engine::Event e(GET_AD_FAIL);
  dispatchEvent(e);
}

void AdManager::showLater(std::function<void()> show) {
  // Sound pauses at once, while the advert follows after kDelayMs and only if the manager still
  // exists. The `show` callback must own what it uses, which is why the callers capture the
  // network pointer by value.
  if (auto& pause = HostHooks::current().pauseSound) pause();
  std::weak_ptr<AdManager> self = strongAs<AdManager>();
  after(kDelayMs, [self, show = std::move(show)] {
    if (self.lock()) show();
  });
}

// Lets an advert through once the percentages of the requests add up to 100. With
// interstitialPercent 40 the count goes 40, 80, 120, so the third request is the first to pass;
// the count is not reset here, so the fourth passes too. Requests refused before the addition
// leave the count alone.
void AdManager::showInterstitial() {
  ++requests_;
  if (errorCode_ != 0 || mode_.empty()) return;
  const nlohmann::json* r = row(mode_);
  if (!r || textOf(*r, "interstitialKey").empty()) return;
  int p = leadingInteger(member(*r, "interstitialPercent"));
  if (p == 0) return;
  // The sum is 32-bit and saturates at its ends: once past 100 it stays past.
  currentCount_ = static_cast<int>(std::clamp<std::int64_t>(
      std::int64_t{currentCount_} + p, std::numeric_limits<std::int32_t>::min(),
      std::numeric_limits<std::int32_t>::max()));
  if (currentCount_ < 100) return;
  auto& nets = AdNetworks::current();
  if (admobIsCache_ && nets.admob->isSupported()) {
    // An AdMob advert that is not ready ends the request here; neither the video nor Baidu is
    // tried instead.
    if (nets.admob->isInterstitialReady())
      showLater([admob = nets.admob] { admob->showInterstitial(); });
  } else if (state().useVideo) {
    showLater([baidu = nets.baidu] {
      // Read when the video is shown, so a stage resized during the delay gives its new size.
      auto& stage = engine::Runtime::current().stage();
      baidu->showVideo(3, 0, 0, stage.fullScreenWidth(), stage.fullScreenHeight());
    });
  } else if (baiduIsCache_ && nets.baidu->isSupported() && nets.baidu->isInterstitialReady()) {
    showLater([baidu = nets.baidu] { baidu->showInterstitial(); });
  }
}

void AdManager::moregamesOf() {
  // The offer is made through the stage's listeners; a manager that is not on a stage does
  // nothing.
  if (engine::Stage* s = stage()) {
    engine::Event e(SHOW_CROSS_PROMOTION);
    s->dispatchEvent(e);
  }
}

void AdManager::show(const std::string& id, const std::string& type) {
  // Any other type is ignored without a message, as is an id with no living manager.
  if (type != "interst") return;
  std::string key = id.empty() ? shell::GameInfo::managedID() : id;
  auto it = state().serverControlled.find(key);
  if (it == state().serverControlled.end()) return;
  if (auto m = it->second.lock()) m->showInterstitial();
}

void AdManager::moregames() {
  auto it = state().serverControlled.find(shell::GameInfo::managedID());
  if (it == state().serverControlled.end()) return;
  if (auto m = it->second.lock()) m->moregamesOf();
}

void AdManager::preferVideo() {
  state().useVideo = true;
}

void AdManager::disableBanner() {
  // Stops later banners; one already on screen stays until hideBanner().
  state().bannerDisabled = true;
}

void AdManager::enableBanner() {
  state().bannerDisabled = false;
  // Only the manager filed last gets its banner back.
  if (auto m = state().instance.lock()) m->runBanner();
}

void AdManager::runBannerOfCurrent(const std::string& bannerH, const std::string& bannerV) {
  if (auto m = state().instance.lock()) m->runBanner(bannerH, bannerV);
}

void AdManager::hideBannerOfCurrent() {
  if (auto m = state().instance.lock()) m->hideBanner();
}

std::shared_ptr<AdManager> AdManager::current() {
  return state().instance.lock();
}

void AdManager::reset() {
  // Forgets the managers and restores the switches; managers owned elsewhere live on but can no
  // longer be found by id.
  state() = ClassState{};
}

// Needs no server answer: clearing the error code lets runBanner() proceed, and GET_DATA_SUCCESS
// is not dispatched.
void BaitongAd::loadConfig() {
  setErrorCode(0);
  runBanner();
}

void BaitongAd::showBannerC(const std::string& bannerH, const std::string& bannerV) {
  auto& nets = AdNetworks::current();
  // Used when the network is unsupported or the vertical place is unknown; the banner is requested
  // in either case.
  std::string position = "8";
  if (nets.baitong->isSupported()) {
    std::string rel = relativePosition(bannerV, bannerH);
    if (!rel.empty()) position = rel;
  }
  nets.baitong->showBanner(position);
}

void BaitongAd::moregamesOf() {
  AdNetworks::current().baitong->showMoreApps();
}

}  // namespace services
