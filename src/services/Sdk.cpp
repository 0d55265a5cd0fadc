/*
 * Forwards the package-level calls to the advert manager, the global method table and the tracker;
 * sdk_manage() alone adds logic, tying a click to promote() or showAD().
 */
#include "services/Sdk.h"

#include "engine/display/DisplayObject.h"
#include "engine/events/MouseEvent.h"
#include "services/ad/AdManager.h"
#include "services/api/QVAPI.h"
#include "services/misc/Tracker.h"
#include "services/promotion/Managed.h"

namespace services {

void showAD(const std::string& id) {
  AdManager::show(id);
}

void showPopup(const std::string& id) {
  qvapi().call("showAD", {id});
}

void promote(const std::string& /*id*/) {
  AdManager::moregames();
}

void sdk_manage(const std::shared_ptr<engine::DisplayObject>& obj, const std::string& type) {
  // When Managed::add() returns false no listener is added, so one click does not act twice.
  if (!obj || !Managed::add(obj)) return;
  obj->addEventListener(engine::MouseEvent::CLICK, [type](engine::Event&) {
    if (type == "promotion")
      promote();
    else
      showAD();
  });
}

void trackView(const std::string& page) {
  Tracker::trackView(page);
}

}  // namespace services
