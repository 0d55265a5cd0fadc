// Reading and checking a game's symbol libraries, as installing its module
// does: every file parsed, checked for nesting alone, then validated together.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/code/Domain.h"
#include "engine/code/ModuleApi.h"
#include "engine/library/NestingCheck.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"
#include "games/pannik/Registration.h"

namespace {

void BM_LoadAndValidatePannikLibraries(benchmark::State& state) {
  engine::RuntimeOptions options;
  options.echoConsole = false;
  engine::Runtime rt{options};
  engine::ModuleRegistrar registrar;
  pannik::registerModule(registrar);
  for (auto _ : state) {
    auto domain = std::make_shared<engine::Domain>(rt.rootDomain());
    for (auto& c : registrar.classes()) domain->registerClass(c.name, c.factory);
    for (auto& text : registrar.libraries()) {
      engine::LibraryLoad load = engine::SymbolLibrary::fromJson(text.json, text.file);
      if (!load.ok()) state.SkipWithError(load.errors.front().c_str());
      domain->addLibrary(load.library);
    }
    auto errors = domain->validateLibraries();
    if (!errors.empty()) state.SkipWithError(errors.front().c_str());
    benchmark::DoNotOptimize(errors);
  }
}
BENCHMARK(BM_LoadAndValidatePannikLibraries)->Unit(benchmark::kMillisecond);

// The nesting check alone, over the same symbols: its share of the load.
void BM_NestingCheckPannikLibraries(benchmark::State& state) {
  engine::ModuleRegistrar registrar;
  pannik::registerModule(registrar);
  std::vector<std::shared_ptr<engine::SymbolLibrary>> libraries;
  std::vector<const engine::SymbolDef*> symbols;
  for (auto& text : registrar.libraries()) {
    libraries.push_back(engine::SymbolLibrary::fromJson(text.json, text.file).library);
    for (auto& s : libraries.back()->symbols()) symbols.push_back(s.get());
  }
  auto find = [&](const std::string& name) -> const engine::SymbolDef* {
    for (auto& lib : libraries)
      if (auto s = lib->find(name)) return s.get();
    return nullptr;
  };
  for (auto _ : state) benchmark::DoNotOptimize(engine::checkNesting(symbols, find));
}
BENCHMARK(BM_NestingCheckPannikLibraries)->Unit(benchmark::kMicrosecond);

// One symbol with N named children: the check that spans of one name do not
// overlap must stay near linear in N.
void BM_LoadSymbolWithManyNamedChildren(benchmark::State& state) {
  std::string json = R"({"symbols": [{"name": "H", "children": [)";
  for (std::int64_t i = 0; i < state.range(0); ++i)
    json += (i ? R"(,{"name": "c)" : R"({"name": "c)") + std::to_string(i) + R"("})";
  json += "]}]}";
  for (auto _ : state) {
    auto load = engine::SymbolLibrary::fromJson(json, "many.json");
    if (!load.ok()) state.SkipWithError(load.errors.front().c_str());
    benchmark::DoNotOptimize(load);
  }
}
BENCHMARK(BM_LoadSymbolWithManyNamedChildren)
    ->Arg(12500)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
