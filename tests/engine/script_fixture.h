/*
 * Sets up a headless runtime with a small scene on its stage and a script runner, so that a test
 * can play script text and check the report. SetUp builds from the bottom up: the runtime, the
 * library parsed from the JSON below, a domain that holds it, the scene made from that, and last
 * the runner, which works on the runtime and the fake host. Tests call run() with a script and
 * read the host's public fields to see what reached it.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/code/Domain.h"
#include "engine/display/Stage.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"
#include "engine/script/ScriptRunner.h"
#include "engine/script/StateRegistry.h"
#include "support/Headless.h"

// A host whose values the tests set directly.
class FakeHost : public engine::ScriptHost {
 public:
  const engine::StateRegistry* state() const override { return &stateRegistry; }
  const engine::StateRegistry* sounds() const override { return &soundRegistry; }
  std::string log() const override { return logText; }
  std::string opened() const override { return openedUrl; }
  std::string alert() const override { return alertText; }
  int exited() const override { return exitCode; }
  // Keeps the answers in the order given; an empty optional is stored too, so a test can tell it
  // from button 0.
  void answerNextAlert(std::optional<int> button) override { answers.push_back(button); }

  engine::StateRegistry stateRegistry;
  engine::StateRegistry soundRegistry;
  std::string logText, openedUrl, alertText;
  int exitCode = -1;
  std::vector<std::optional<int>> answers;
};

// A runtime showing a small library scene:
//   scene     Scene
//     hint      Hint: 10 frames, labels open (1) and canAct (5), playing
//     group     Group at (300, 0): title text "inner", target (x 1)
//     target    a box at x 2
//     title     text "Hello world"
//     ghost     a box, hidden, alpha 0.5
class ScriptFixture : public ::testing::Test {
 protected:
  // A derived fixture that overrides this must call it first, because its own code needs the
  // stage.
  void SetUp() override {
    auto o = support::quietOptions();
    runtime = std::make_unique<engine::Runtime>(o);
    auto load = engine::SymbolLibrary::fromJson(kLibrary, "script_fixture.json");
    // ASSERT returns from SetUp on a broken library, before load.library is used.
    ASSERT_TRUE(load.ok()) << load.errors.front();
    domain = std::make_shared<engine::Domain>(runtime->rootDomain());
    domain->addLibrary(load.library);
    scene = domain->create<engine::DisplayObject>("Scene", &runtime->stage());
    ASSERT_TRUE(scene);
    scene->setName("scene");
    runtime->stage().addChild(scene);
    runner = std::make_unique<engine::ScriptRunner>(*runtime, host);
  }

  engine::ScriptResult run(const std::string& script) { return runner->run(script); }

  static constexpr const char* kLibrary = R"json({"symbols": [
    {"name": "Scene", "children": [
      {"name": "hint", "symbol": "Hint"},
      {"name": "group", "symbol": "Group", "x": 300},
      {"name": "target", "kind": "sprite", "box": [0, 0, 10, 10], "x": 2},
      {"name": "title", "text": "Hello world", "y": 400},
      {"name": "ghost", "kind": "sprite", "box": [0, 0, 10, 10], "visible": false, "alpha": 0.5}
    ]},
    {"name": "Hint", "frames": 10, "labels": {"open": 1, "canAct": 5}, "box": [0, 0, 50, 50]},
    {"name": "Group", "children": [
      {"name": "title", "text": "inner"},
      {"name": "target", "kind": "sprite", "box": [0, 0, 10, 10], "x": 1}
    ]}
  ]})json";

  // Declared before runner and so destroyed after it, since runner is built on this object and on
  // runtime.
  FakeHost host;
  std::unique_ptr<engine::Runtime> runtime;
  std::shared_ptr<engine::Domain> domain;
  std::shared_ptr<engine::DisplayObject> scene;
  std::unique_ptr<engine::ScriptRunner> runner;
};
