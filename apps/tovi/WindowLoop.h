#pragma once

namespace engine {
class Runtime;
}

namespace tovi {

// Shows the runtime's stage in a desktop window and plays it at 60 ticks per
// second on the real clock until the window is closed or the application
// asks to exit. Returns the exit code: 0 after a close, the code asked for
// after an exit request, 1 when no window could be opened (the reason is
// printed).
int runWindow(engine::Runtime& runtime);

}  // namespace tovi
