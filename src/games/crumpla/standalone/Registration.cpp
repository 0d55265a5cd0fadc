/*
 * Registers the standalone game in one call: the shared classes, the screens and the document
 * class.
 */
#include "games/crumpla/standalone/Registration.h"

#include "games/crumpla/Registration.h"
#include "games/crumpla/screens/ScreenRegistration.h"
#include "games/crumpla/standalone/Crumpla.h"
#include "games/crumpla/standalone/URLHandler.h"

namespace crumpla::standalone {

void registerModule(engine::ModuleRegistrar& r) {
  registerSharedClasses(r);
  // The template argument makes the screens' link buttons use this build's handler.
  registerScreens<URLHandler>(r);
  // Inside this namespace the name means the standalone document class, not its base.
  r.registerClass<Crumpla>("Crumpla");
}

}  // namespace crumpla::standalone
