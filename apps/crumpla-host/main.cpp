// crumpla-host: a host of its own for the standalone Crumpla build. It loads
// module/CrumplaStandalone.so, creates the document class inside its host
// clip (which the game asks for the portal while it is constructed), puts it
// on the stage and then calls Main once.
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HostClip.h"
#include "HostOptions.h"
#include "HostScriptHost.h"
#include "engine/code/ModuleLoader.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/script/ScriptRunner.h"
#include "engine/sound/SoundMixer.h"
#include "engine/system/SystemServices.h"
#include "engine/window/WindowLoop.h"
#include "games/crumpla/standalone/HostedGame.h"

namespace {

// Loads the module file; the domain holding its classes, or null with the
// reason printed.
std::shared_ptr<engine::Domain> loadModule(engine::Runtime& rt, const std::string& path) {
  auto loader = std::make_shared<engine::ModuleLoader>();
  std::shared_ptr<engine::Domain> domain;
  std::string failure;
  loader->addEventListener(engine::Event::COMPLETE, [&](engine::Event& e) {
    if (auto* m = dynamic_cast<engine::ModuleEvent*>(&e)) domain = m->domain;
  });
  loader->addEventListener(engine::ErrorEvent::IO_ERROR, [&](engine::Event& e) {
    if (auto* m = dynamic_cast<engine::ErrorEvent*>(&e)) failure = m->text;
  });
  loader->load(path, engine::LoaderContext::childOf(rt.rootDomain()));
  while (loader->pendingLoads() > 0) rt.runPosted();
  if (!domain) std::cerr << "crumpla-host: cannot load " << path << ": " << failure << "\n";
  return domain;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::string error;
  auto parsed = crumpla_host::parseHostOptions(args, error);
  if (!parsed) {
    std::cerr << "crumpla-host: " << error << "\n" << crumpla_host::hostUsage();
    return 2;
  }
  const crumpla_host::HostOptions& options = *parsed;
  if (options.help) {
    std::cout << crumpla_host::hostUsage();
    return 0;
  }

  engine::RuntimeOptions ro;
  ro.seed = options.seed;
  engine::Runtime rt(ro);
  engine::SystemSettings settings;
  settings.headless = options.headless;
  settings.appDir = options.appDir;
  settings.storageDir = options.storageDir;
  auto services = engine::SystemServices::create(settings);
  engine::SystemServices::Installation installation(*services);
  const std::string appDir = services->applicationDirectory();
  // The sounds are silent placeholders unless the folder holds them; this
  // host keeps their time without playing them on a device.
  rt.sound().setSoundDirectory(appDir + "/assets/sounds");

  auto domain = loadModule(rt, appDir + "/module/CrumplaStandalone.so");
  if (!domain) return 1;

  auto host = std::make_shared<crumpla_host::HostClip>();
  host->setName("host");
  rt.stage().addChild(host);
  rt.state().set("Host.popups", [held = std::weak_ptr<crumpla_host::HostClip>(host)] {
    const auto clip = held.lock();
    return clip ? std::optional<engine::ScriptValue>(clip->popups()) : std::nullopt;
  });
  auto game =
      std::dynamic_pointer_cast<engine::DisplayObject>(domain->create("Crumpla", host.get()));
  auto* hosted = dynamic_cast<crumpla::standalone::HostedGame*>(game.get());
  if (!game || !hosted) {
    std::cerr << "crumpla-host: the module's Crumpla is not a standalone game\n";
    return 1;
  }
  if (host->portalQuestions() > 0) hosted->setPortal(options.portal);
  host->addChild(game);
  hosted->Main();

  int code = 0;
  if (options.headless) {
    crumpla_host::HostScriptHost scriptHost(rt, *services);
    engine::ScriptRunner runner(rt, scriptHost);
    runner.setOutput([](const std::string& line) { std::cout << line << std::endl; });
    code = runner.runFile(options.script).ok() ? 0 : 1;
  } else if (!options.script.empty()) {
    // The same script, played on the window's ticks; one that cannot be
    // played is refused before a window opens.
    crumpla_host::HostScriptHost scriptHost(rt, *services);
    engine::ScriptRunner runner(rt, scriptHost);
    runner.setOutput([](const std::string& line) { std::cout << line << std::endl; });
    if (!runner.startFile(options.script)) {
      runner.finish();
      code = 2;
    } else {
      code = engine::runWindow(rt, &runner, options.unpaced, "Crumpla", "crumpla-host");
      const bool ok = runner.finish().ok();
      if (code == 0 && !ok) code = 1;
    }
  } else {
    code = engine::runWindow(rt, nullptr, false, "Crumpla", "crumpla-host");
  }
  // The game's objects go before the services they may use.
  rt.stage().removeChildren();
  host.reset();
  game.reset();
  return code;
}
