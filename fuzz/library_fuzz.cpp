// The symbol library loader on any text: load, check the references, then
// instantiate the first symbols on the stage, play two ticks and render once
// offscreen. A library that passes its checks must be safe to instantiate.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>

#include "engine/code/Domain.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/render/Renderer.h"
#include "fuzz_support.h"

namespace {
constexpr std::size_t kMaxInput = 64 * 1024;
constexpr std::size_t kMaxSymbolsMade = 8;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::Runtime rt(fuzz::quietRuntime());
  engine::LibraryLoad load = engine::SymbolLibrary::fromJson(text, "fuzz.json");
  auto domain = std::make_shared<engine::Domain>(rt.rootDomain());
  domain->addLibrary(load.library);
  if (!domain->validateLibraries().empty()) return 0;

  std::size_t made = 0;
  for (const auto& symbol : load.library->symbols()) {
    if (made++ == kMaxSymbolsMade) break;
    try {
      if (auto object = domain->create<engine::DisplayObject>(symbol->name, &rt.stage()))
        rt.stage().addChild(object);
    } catch (const std::exception&) {
      // Reported as an error to the caller: not a fault of the loader.
    }
  }
  rt.tick();
  rt.tick();
  engine::Renderer renderer(fuzz::sharedCanvas());
  renderer.renderStage(rt.stage());
  return 0;
}
