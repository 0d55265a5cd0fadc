#include "services/Sdk.h"

#include "engine/runtime/Runtime.h"
#include "services/ad/AdManager.h"
#include "services/api/SDKAPI.h"
#include "services/misc/Tracker.h"
#include "services/promotion/Managed.h"

namespace services {

void showAD(const std::string& managedId) {
  AdManager::show(managedId);
}

void showPopup() {
  SDKAPI::call("showAD", {});
}

void promote(const std::string& /*managedId*/) {
  AdManager::moregames();
}

void sdk_manage(const std::shared_ptr<engine::DisplayObject>& object) {
  Managed::manage(object);
}

void trackView(const std::string& pageName) {
  Tracker::trackView(pageName);
}

}  // namespace services
