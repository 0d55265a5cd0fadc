#pragma once

#include <memory>
#include <string>

namespace engine {
class DisplayObject;
}

namespace services {

// The SDK's package-level entry points, callable from the shell and from any
// game module.

// Asks the advert manager of `id` (empty: the app's managed id) for an
// interstitial advert, behind its share gate.
void showAD(const std::string& id = "");
// The same request through the global method table's "showAD".
void showPopup(const std::string& id = "");
// The more-games operation of the app's advert manager; `id` is ignored.
void promote(const std::string& id = "");
// Registers a display object that stays hidden until the promotion list has
// loaded; at its first registration a click on it calls promote() for the
// type "promotion", else showAD().
void sdk_manage(const std::shared_ptr<engine::DisplayObject>& obj,
                const std::string& type = "promotion");
// Reports an analytics screen view.
void trackView(const std::string& page);

}  // namespace services
