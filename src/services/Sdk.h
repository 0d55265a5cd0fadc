#pragma once

#include <memory>
#include <string>

namespace engine {
class DisplayObject;
}

namespace services {

// The SDK's package-level entry points, callable from the shell and from any
// game module.

// Asks the advert manager of `managedId` (empty: the app's managed id) for an
// interstitial advert.
void showAD(const std::string& managedId = "");
// The same request through the global method table.
void showPopup();
// Opens the more-games page of the app's advert manager.
void promote(const std::string& managedId = "");
// Registers a display object that turns into a promotion or advert button.
void sdk_manage(const std::shared_ptr<engine::DisplayObject>& object);
// Reports an analytics screen view.
void trackView(const std::string& pageName);

}  // namespace services
