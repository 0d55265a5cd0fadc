// The headless script runner on any text, played against a small scene (see
// script_support.h). Inputs that could ask for unbounded ticks or write
// files are passed over.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/script/ScriptRunner.h"
#include "fuzz_support.h"
#include "script_support.h"

namespace {
constexpr std::size_t kMaxInput = 64 * 1024;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  std::string_view script(reinterpret_cast<const char*>(data), size);
  if (!fuzz::playable(script)) return 0;

  engine::Runtime rt(fuzz::quietRuntime());
  fuzz::showScriptScene(rt);
  engine::ScriptRunner runner(rt);
  (void)runner.run(script);
  return 0;
}
