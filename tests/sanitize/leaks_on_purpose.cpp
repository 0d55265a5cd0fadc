// A program of the sanitizer build that leaks on purpose. It carries the same
// leak suppressions as every other program of the build (src/sanitize/), and
// its test passes only when the leak check still reports the block it drops.
#include <thread>

namespace {

// Allocates a block and drops the only pointer to it: a leak, on purpose.
[[gnu::noinline]] void leakOnPurpose() {
  int* leaked = new int[16];
  // Keeps the compiler from leaving the unused allocation out.
  asm volatile("" : : "r"(leaked) : "memory");
}

}  // namespace

int main() {
  // On a thread of its own, whose stack is gone by the check at exit: no stale
  // copy of the pointer there keeps the block reachable.
  std::thread(leakOnPurpose).join();
  return 0;
}
