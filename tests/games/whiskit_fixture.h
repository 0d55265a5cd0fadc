#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/code/ModuleLoader.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/script/ScriptHost.h"
#include "engine/script/ScriptRunner.h"
#include "engine/system/SystemServices.h"
#include "games/whiskit/Registration.h"
#include "games/whiskit/Whiskit.h"

// Lets scripts read the game's state and sounds from the runtime's registries.
class WhiskitRegistryHost : public engine::ScriptHost {
 public:
  explicit WhiskitRegistryHost(engine::Runtime& rt) : rt_(rt) {}
  const engine::StateRegistry* state() const override { return &rt_.state(); }
  const engine::StateRegistry* sounds() const override { return &rt_.sounds(); }

 private:
  engine::Runtime& rt_;
};

// A runtime with headless system services and the Whiskit module installed, its
// root on the stage (so start-up has run and the welcome screen shows).
class WhiskitGame : public ::testing::Test {
 protected:
  WhiskitGame() : rt_(options()) {}

  void SetUp() override {
    whiskit::Whiskit::resetState();
    engine::SystemSettings settings;
    settings.headless = true;
    settings.appDir = settings.storageDir = std::filesystem::temp_directory_path().string();
    services_ = engine::SystemServices::create(settings, [](const std::string&) {});
    installation_ = std::make_unique<engine::SystemServices::Installation>(*services_);
    engine::ModuleRegistrar registrar;
    whiskit::registerModule(registrar);
    auto installed =
        engine::installModule(registrar, engine::LoaderContext::childOf(rt_.rootDomain()));
    ASSERT_TRUE(installed.error.empty()) << installed.error;
    root = std::dynamic_pointer_cast<whiskit::Whiskit>(installed.content);
    ASSERT_TRUE(root);
    rt_.stage().addChild(root);
  }

  void TearDown() override {
    if (root && root->parent()) root->parent()->removeChild(root.get());
    root.reset();
    whiskit::Whiskit::resetState();
  }

  // Plays script lines against the running game; every check must hold.
  void play(const std::string& script) {
    WhiskitRegistryHost host(rt_);
    engine::ScriptRunner runner(rt_, host);
    auto result = runner.run(script);
    std::string report;
    for (auto& line : result.lines) report += line + "\n";
    EXPECT_TRUE(result.ok()) << report;
  }

  engine::Runtime& rt() { return rt_; }
  engine::SystemServices& services() { return *services_; }

  std::shared_ptr<whiskit::Whiskit> root;

 private:
  static engine::RuntimeOptions options() {
    engine::RuntimeOptions o;
    o.echoConsole = false;
    return o;
  }
  engine::Runtime rt_;
  std::unique_ptr<engine::SystemServices> services_;
  std::unique_ptr<engine::SystemServices::Installation> installation_;
};
