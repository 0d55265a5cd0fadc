#pragma once

#include <string>

namespace engine {

class Runtime;
class ScriptRunner;

// Shows the runtime's stage in a desktop window and plays it at 60 ticks per
// second on the real clock until the window is closed or the application
// asks to exit. Returns the exit code: 0 after a close, the code asked for
// after an exit request, 1 when no window could be opened (the reason is
// printed, after `program`). `title` is the window's title.
//
// With a started script the script is the player: it steps once before the
// first tick and after each one, the window's own pointer, keys and focus go
// unheard, engine time is the tick count (as headless, so the script's
// figures hold on a slow machine too) and the loop ends with 0 once the
// script has run to its end. The caller finishes the script. Unpaced, a
// script's ticks follow each other as fast as frames can be drawn.
int runWindow(Runtime& runtime, ScriptRunner* script = nullptr, bool unpaced = false,
              const std::string& title = "tovi", const std::string& program = "tovi");

}  // namespace engine
