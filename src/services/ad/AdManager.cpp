#include "services/ad/AdManager.h"

#include "engine/display/Stage.h"
#include "services/ServiceEvents.h"
#include "foundation/config/GameInfo.h"

namespace services {

std::map<std::string, std::weak_ptr<AdManager>>& AdManager::registry() {
  static std::map<std::string, std::weak_ptr<AdManager>> managers;
  return managers;
}

std::weak_ptr<AdManager>& AdManager::currentManager() {
  static std::weak_ptr<AdManager> manager;
  return manager;
}

AdManager::AdManager(std::string managedId) : managedId_(std::move(managedId)) {
  addEventListener(engine::Event::ADDED_TO_STAGE, this, &AdManager::onAddedToStage);
}

std::shared_ptr<AdManager> AdManager::create(const std::string& managedId,
                                             const std::string& provider) {
  std::shared_ptr<AdManager> m =
      provider == "baitong"
          ? std::static_pointer_cast<AdManager>(std::make_shared<BaitongAd>(managedId))
          : std::make_shared<AdManager>(managedId);
  registry()[managedId] = m;
  currentManager() = m;
  return m;
}

void AdManager::onAddedToStage(engine::Event&) {
  removeEventListener(engine::Event::ADDED_TO_STAGE, this, &AdManager::onAddedToStage);
}

void AdManager::show(const std::string& managedId) {
  std::string id = managedId.empty() ? shell::GameInfo::managedID() : managedId;
  auto it = registry().find(id);
  if (it == registry().end()) return;
  if (auto m = it->second.lock()) m->showInterstitial();
}

void AdManager::moregames() {
  auto it = registry().find(shell::GameInfo::managedID());
  if (it == registry().end()) return;
  if (auto m = it->second.lock()) m->openMoreGames();
}

void AdManager::openMoreGames() {
  if (auto* s = stage()) {
    engine::Event e(SHOW_CROSS_PROMOTION);
    s->dispatchEvent(e);
  }
}

std::shared_ptr<AdManager> AdManager::current() {
  return currentManager().lock();
}

void AdManager::reset() {
  registry().clear();
  currentManager().reset();
}

}  // namespace services
