#pragma once

namespace engine {
class Runtime;
}

namespace crumpla_host {

// Plays the runtime in a desktop window at 60 ticks a second until the window
// closes (0) or the game asks to exit (its code); 1 when no window opens.
int runHostWindow(engine::Runtime& runtime);

}  // namespace crumpla_host
