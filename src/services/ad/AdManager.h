#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/Timer.h"
#include "engine/display/Sprite.h"

namespace services {

class AdConfig;

// The advert manager of one managed id: a display object that shows nothing
// itself. On the stage it requests its configuration from the publisher's
// server, then places the server-configured banner once and shows cached
// interstitials behind the server's share gate (Baidu on "zh-cn" devices,
// AdMob elsewhere where it is supported).
class AdManager : public engine::Sprite {
 public:
  static constexpr const char* BAIDU = "BAIDU";
  static constexpr const char* ADMOB = "ADMOB";
  static constexpr const char* LEFT = "LEFT";
  static constexpr const char* CENTER = "CENTER";
  static constexpr const char* RIGHT = "RIGHT";
  static constexpr const char* TOP = "TOP";
  static constexpr const char* BOTTOM = "BOTTOM";
  static constexpr const char* BANNER = "BANNER";
  static constexpr const char* IAB_BANNER = "IAB_BANNER";
  static constexpr const char* IAB_LEADERBOARD = "IAB_LEADERBOARD";
  static constexpr const char* IAB_MRECT = "IAB_MRECT";
  static constexpr const char* GET_DATA_SUCCESS = "AD_MANAGER_GET_DATA_SUCCESS";
  static constexpr const char* GET_AD_FAIL = "AD_MANAGER_GET_AD_FAIL";
  static constexpr double kDelayMs = 500;

  // A manager for `id`; the provider "baitong" gives the Baitong variant. It
  // files itself under the id and becomes the current manager.
  static std::shared_ptr<AdManager> create(const std::string& id, const std::string& special = "");
  // Files a manager under its id and makes it the current one (create does this).
  static void file(const std::shared_ptr<AdManager>& manager);
  // An interstitial request to the manager of `id` (empty: the app's managed
  // id); types other than "interst" and ids without a manager do nothing.
  static void show(const std::string& id = "", const std::string& type = "interst");
  static void moregames();
  static void preferVideo();
  static void disableBanner();
  static void enableBanner();
  static void runBannerOfCurrent(const std::string& bannerH = "", const std::string& bannerV = "");
  static void hideBannerOfCurrent();
  static std::shared_ptr<AdManager> current();
  // The class-wide state back to its start (for tests).
  static void reset();

  explicit AdManager(std::string id);
  ~AdManager() override;

  virtual void runBanner(const std::string& bannerH = "", const std::string& bannerV = "");
  virtual void hideBanner();
  virtual void cacheInterstitial();
  virtual void showInterstitial();
  virtual void moregamesOf();

  const std::string& managedId() const { return ad_id_; }
  int errorCode() const { return errorCode_; }
  const std::string& mode() const { return mode_; }
  int currentCount() const { return currentCount_; }
  // Interstitial requests that reached this manager, gated or not.
  int interstitialRequests() const { return requests_; }
  static bool interstitialAvaiable() { return state().interstitialAvaiable; }
  static bool useVideo() { return state().useVideo; }

 protected:
  virtual void showAdHandler(engine::Event& event);
  virtual void loadConfig();
  virtual void showBannerC(const std::string& bannerH, const std::string& bannerV);
  void setErrorCode(int code) { errorCode_ = code; }
  // What happens when the configuration answer has arrived: files its rows,
  // chooses and sets up the network and raises GET_DATA_SUCCESS.
  void applyConfig(const nlohmann::json& json);

  std::string defaultBH_;
  std::string defaultBV_;

 private:
  struct ClassState {
    bool autoCache = true;
    bool useVideo = false;
    bool interstitialAvaiable = true;
    bool bannerDisabled = false;
    std::weak_ptr<AdManager> instance;
    std::map<std::string, std::weak_ptr<AdManager>> serverControlled;
  };
  static ClassState& state();

  void onAddedToStage(engine::Event& e);
  void setupNetwork(const std::string& network);
  void onDataSuccess(engine::Event& e);
  void onDismiss();
  void onFailed(const std::string& line);
  void showLater(std::function<void()> show);
  const nlohmann::json* row(const std::string& type) const;

  std::string ad_id_;
  int errorCode_ = -1;
  std::string mode_;
  std::map<std::string, nlohmann::json> adConfig_;
  int currentCount_ = 0;
  int requests_ = 0;
  bool admobIsCache_ = false;
  bool baiduIsCache_ = false;
  bool started_ = false;
  bool listening_ = false;
  std::shared_ptr<engine::Timer> showBannerT_;
};

// The Baitong variant: a Baitong banner 500 ms after start, no server, no
// interstitials, and its more-games operation opens Baitong's more-apps page.
class BaitongAd : public AdManager {
 public:
  using AdManager::AdManager;
  void moregamesOf() override;

 protected:
  void loadConfig() override;
  void showBannerC(const std::string& bannerH, const std::string& bannerV) override;
};

}  // namespace services
