// The leak checker's suppressions. The sanitizer build links this file into
// every executable it makes (the top-level CMakeLists.txt), and the checker
// reads the list when it checks at exit; other builds do not compile it.
//
// Each line names a system library by its file name. A leak is suppressed
// when any frame of its allocation lies in that library, so only libraries
// that never call back into our code belong here; our own leaks stay
// reported (tests/sanitize/ checks that one is).
//
// libdbus-1: SDL connects to the session bus while it starts the audio
// device, and libdbus keeps the buffer of its reads on that connection to the
// end of the process.
#include <sanitizer/lsan_interface.h>

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
