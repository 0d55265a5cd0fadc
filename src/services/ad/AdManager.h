#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/display/Sprite.h"

namespace services {

// The advert manager of one managed id: a display object that shows nothing
// itself and starts once it is on the stage.
class AdManager : public engine::Sprite {
 public:
  // A manager for `managedId`; the provider "baitong" gives the Baitong variant.
  // It registers under the id and becomes the current manager.
  static std::shared_ptr<AdManager> create(const std::string& managedId,
                                           const std::string& provider = "");
  // Asks the manager of `managedId` (empty: the app's managed id) for an interstitial.
  static void show(const std::string& managedId = "");
  // The more-games operation of the app's manager.
  static void moregames();
  static std::shared_ptr<AdManager> current();
  static void reset();

  explicit AdManager(std::string managedId);
  const std::string& managedId() const { return managedId_; }

  // An interstitial request that reached this manager.
  virtual void showInterstitial() { ++interstitialRequests_; }
  int interstitialRequests() const { return interstitialRequests_; }
  // Raises "showCrossPromotion" on the stage.
  virtual void openMoreGames();

 private:
  void onAddedToStage(engine::Event& e);
  static std::map<std::string, std::weak_ptr<AdManager>>& registry();
  static std::weak_ptr<AdManager>& currentManager();
  std::string managedId_;
  int interstitialRequests_ = 0;
};

// The Baitong variant: its more-games operation opens Baitong's own page.
class BaitongAd : public AdManager {
 public:
  using AdManager::AdManager;
  void openMoreGames() override {}
};

}  // namespace services
