#pragma once

namespace engine {

// Asks the application to end with `code`; the main loop stops after the
// current tick and shuts down in order.
void exitApplication(int code);
// Keeps the screen from dimming or locking while on.
void setKeepAwake(bool on);

}  // namespace engine
