/*
 * Checks how a Domain turns names into display objects, from registered classes, library symbols
 * or both. The fixture gives each test a fresh runtime and a domain below its root, filled from
 * the basic library file; tests add small libraries written as JSON in place. create() looks a
 * name up in its own domain before the parents, constructs the object and builds the children that
 * the symbol lists. An unknown name throws when it is asked for directly, but as a child it is
 * skipped and reported on the console. validateLibraries() finds such names without building
 * anything.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/code/Domain.h"
#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"
#include "engine/display/SimpleButton.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"
#include "support/Headless.h"

using namespace engine;

namespace {

// Turns JSON into a library; the file name is the one that appears in error messages.
std::shared_ptr<const SymbolLibrary> library(const std::string& json, const std::string& file) {
  LibraryLoad load = SymbolLibrary::fromJson(json, file);
  // EXPECT is needed here because the ASSERT macros return without a value and do not compile in a
  // function that returns one. The test therefore goes on after a failed load.
  EXPECT_TRUE(load.ok()) << (load.errors.empty() ? "" : load.errors.front());
  return load.library;
}

// Notes what it could see while its constructor ran.
class Probe : public MovieClip {
 public:
  // Copies the values instead of checking them later, since the future parent is available only
  // while the constructor runs. The symbol is tested for null because a class may be registered
  // under a name that has none.
  Probe() {
    seenParent = futureParent();
    seenSymbol = symbol() ? symbol()->name : "";
    seenDomain = domain().get();
    seenClass = className();
  }
  DisplayObjectContainer* seenParent = nullptr;
  std::string seenSymbol;
  Domain* seenDomain = nullptr;
  std::string seenClass;
};

// The tag tells which domain's factory made an object. As the constructor takes an argument, this
// class is registered with a factory function rather than by type alone.
class Tagged : public MovieClip {
 public:
  explicit Tagged(std::string tag) : tag(std::move(tag)) {}
  std::string tag;
};

class Exploding : public MovieClip {
 public:
  Exploding() { throw std::runtime_error("no parts"); }
};

struct DomainTest : ::testing::Test {
  // The runtime must be declared before the domain: members are initialised in this order, and the
  // domain takes the runtime's root as its parent.
  Runtime rt{support::quietOptions()};
  std::shared_ptr<Domain> domain = std::make_shared<Domain>(rt.rootDomain());

  void SetUp() override {
    auto load = SymbolLibrary::fromFile(TOVI_FIXTURE_DIR "/library_basic.json");
    ASSERT_TRUE(load.ok()) << load.errors.front();
    domain->addLibrary(load.library);
  }
};

}  // namespace

TEST_F(DomainTest, CreateHandsSymbolDomainAndFutureParentToTheConstructor) {
  domain->addLibrary(library(R"({"symbols": [{"name": "Probe", "frames": 3,
                                   "box": [0, 0, 7, 9], "color": "#123456", "caption": "p"}]})",
                             "probe.json"));
  // The class and the symbol meet through the name alone: the object is a Probe, while its three
  // frames, box, colour and caption come from the library.
  domain->registerClass<Probe>("Probe");
  auto parent = make<Sprite>();
  // The parent is passed only for the constructor to see. Adding the object to it remains the
  // caller's job.
  auto probe = domain->create<Probe>("Probe", parent.get());
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->seenParent, parent.get());
  EXPECT_EQ(probe->seenSymbol, "Probe");
  EXPECT_EQ(probe->seenDomain, domain.get());
  EXPECT_EQ(probe->seenClass, "Probe");
  EXPECT_EQ(probe->futureParent(), nullptr);  // only during construction
  EXPECT_EQ(probe->parent(), nullptr);        // creating does not add it
  EXPECT_EQ(probe->className(), "Probe");
  EXPECT_EQ(probe->totalFrames(), 3);
  ASSERT_TRUE(probe->look());
  EXPECT_EQ(probe->look()->box, (Rectangle{0, 0, 7, 9}));
  EXPECT_EQ(probe->look()->color, 0x123456u);
  EXPECT_EQ(probe->look()->caption, "p");

  // A class without a symbol constructs as well.
  domain->registerClass<Probe>("Loose");
  auto loose = domain->create<Probe>("Loose");
  EXPECT_EQ(loose->seenSymbol, "");
  EXPECT_EQ(loose->className(), "Loose");
}

TEST_F(DomainTest, SymbolWithoutClassIsAPlainClip) {
  // The library has a symbol of this name but no class is registered for it, so a MovieClip is
  // made with the symbol's frames, labels and look.
  auto holder = domain->create<MovieClip>("Holder");
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->className(), "Holder");
  EXPECT_EQ(holder->totalFrames(), 10);
  EXPECT_EQ(holder->currentLabel(), "idle");
  ASSERT_TRUE(holder->look());
  EXPECT_EQ(holder->look()->box, (Rectangle{0, 0, 120, 80}));
}

TEST_F(DomainTest, UnknownNameThrowsInvalidArgument) {
  try {
    domain->create("Nowhere");
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    // The message must quote the name that was asked for, so that a failed lookup can be traced.
    EXPECT_NE(std::string(e.what()).find("\"Nowhere\""), std::string::npos) << e.what();
  }
}

TEST_F(DomainTest, OwnDefinitionsComeFirstThenTheParents) {
  // These two domains stand apart from the fixture's, so nothing from the basic library can answer
  // a lookup here.
  auto parent = std::make_shared<Domain>();
  auto child = std::make_shared<Domain>(parent);
  parent->registerClass("Shared", [] { return make<Tagged>("parent"); });
  parent->registerClass("ParentOnly", [] { return make<Tagged>("parent"); });
  child->registerClass("Shared", [] { return make<Tagged>("child"); });
  parent->registerClass("HostClip", [] { return make<Tagged>("parent"); });
  // The child domain has only a symbol for this name and the parent only a class. The two are not
  // combined, as they would be inside one domain.
  child->addLibrary(library(R"({"symbols": [{"name": "HostClip", "frames": 2}]})", "c.json"));
  parent->addLibrary(library(R"({"symbols": [{"name": "Deep", "frames": 4}]})", "p.json"));

  EXPECT_EQ(child->create<Tagged>("Shared")->tag, "child");
  EXPECT_EQ(parent->create<Tagged>("Shared")->tag, "parent");
  EXPECT_EQ(child->create<Tagged>("ParentOnly")->tag, "parent");
  EXPECT_EQ(child->create<MovieClip>("Deep")->totalFrames(), 4);
  // The nearest definition wins: the child's symbol is not the host's class.
  auto hostClip = child->create("HostClip");
  EXPECT_FALSE(std::dynamic_pointer_cast<Tagged>(hostClip));
  EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(hostClip)->totalFrames(), 2);
  EXPECT_FALSE(parent->hasDefinition("Nope"));
  EXPECT_TRUE(child->hasDefinition("Deep"));
  // The symbol is reachable through the parent but does not belong to the child, which is the
  // difference between the two queries.
  EXPECT_FALSE(child->hasOwnDefinition("Deep"));
  EXPECT_EQ(parent->create<Tagged>("HostClip")->tag, "parent");

  // A shared class of the host is what the content's symbol of its name
  // makes, with the symbol's timeline.
  parent->registerSharedClass("HostShared", [] { return make<Tagged>("parent"); });
  child->addLibrary(library(R"({"symbols": [{"name": "HostShared", "frames": 3}]})", "s.json"));
  auto drawn = child->create<Tagged>("HostShared");
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->tag, "parent");
  EXPECT_EQ(drawn->totalFrames(), 3);
}

TEST_F(DomainTest, ChildrenOfEachKindAreBuiltFromTheLibrary) {
  auto holder = domain->create<MovieClip>("Holder");
  ASSERT_TRUE(holder);
  // Frame 1: arm, txtTime, btn, deco and the unnamed box, in library order.
  ASSERT_EQ(holder->numChildren(), 5);

  auto arm = holder->child<MovieClip>("arm");
  ASSERT_TRUE(arm);
  EXPECT_EQ(arm->className(), "Arm");
  EXPECT_EQ(arm->x(), 10);
  EXPECT_EQ(arm->y(), 20);
  EXPECT_EQ(arm->totalFrames(), 3);
  ASSERT_TRUE(arm->look());
  EXPECT_EQ(arm->look()->caption, "arm");
  auto hand = arm->child<MovieClip>("hand");
  ASSERT_TRUE(hand);  // a box-only child: a clip drawn as its box
  EXPECT_EQ(hand->look()->box, (Rectangle{18, 0, 4, 4}));
  EXPECT_EQ(hand->numChildren(), 0);

  auto text = holder->child<TextField>("txtTime");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), "05:00");
  EXPECT_EQ(text->boxWidth(), 90);
  EXPECT_EQ(text->boxHeight(), 30);
  EXPECT_EQ(text->defaultTextFormat().size, 20);
  EXPECT_TRUE(text->defaultTextFormat().bold);
  EXPECT_EQ(text->defaultTextFormat().align, "center");
  EXPECT_EQ(text->textColor(), 0xff0000u);

  auto btn = holder->child<SimpleButton>("btn");
  ASSERT_TRUE(btn);
  EXPECT_FALSE(btn->mouseEnabled());
  EXPECT_EQ(btn->className(), "Btn");
  std::vector<int> frames;
  // Each state is a separate clip of the button's symbol, parked on its own frame: up 1, over 2,
  // down 3 and hit test 4.
  for (auto& s : {btn->upState, btn->overState, btn->downState, btn->hitTestState}) {
    auto clip = std::dynamic_pointer_cast<MovieClip>(s);
    ASSERT_TRUE(clip);
    frames.push_back(clip->currentFrame());
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4}));

  auto deco = std::dynamic_pointer_cast<Shape>(holder->getChildByName("deco"));
  ASSERT_TRUE(deco);
  ASSERT_EQ(deco->graphics().commands().size(), 1u);
  EXPECT_EQ(deco->graphics().commands()[0].fillColor, 0x00ff00u);
  EXPECT_EQ(deco->graphics().bounds(), (Rectangle{0, 0, 10, 10}));

  auto unnamed = holder->getChildAt(4);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  // Only the prefix is checked, not what follows it.
  EXPECT_EQ(unnamed->name().rfind("instance", 0), 0u) << unnamed->name();
  EXPECT_TRUE(unnamed->asMovieClip());
  EXPECT_EQ(unnamed->look()->box, (Rectangle{1, 2, 3, 4}));

  // The hit area on "walk" takes its own name, alpha and mouse behaviour.
  holder->gotoAndStop("walk");
  auto hit = holder->child<MovieClip>("hitA");
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->alpha(), 0);
  EXPECT_EQ(hit->look()->box, (Rectangle{0, 0, 50, 50}));
  EXPECT_EQ(holder->getChildByName("arm"), nullptr);
  holder->gotoAndStop(6);
  ASSERT_TRUE(holder->getChildByName("arm"));
  EXPECT_EQ(holder->getChildByName("arm")->x(), 30);

  // A sprite of a clip symbol: its look and frame-1 children, flags and transform.
  holder->gotoAndStop("end");
  auto pane = holder->child<Sprite>("pane");
  ASSERT_TRUE(pane);
  // The symbol is the same as the arm's, but as a sprite it has no timeline. It still gets the
  // symbol's class name, its look and the children of frame 1.
  EXPECT_FALSE(pane->asMovieClip());
  EXPECT_EQ(pane->className(), "Arm");
  EXPECT_EQ(pane->look()->caption, "arm");
  EXPECT_TRUE(pane->getChildByName("hand"));
  EXPECT_FALSE(pane->mouseChildren());
  EXPECT_EQ(pane->scaleX(), 2);
  EXPECT_EQ(pane->scaleY(), 0.5);
  EXPECT_EQ(pane->rotation(), 90);
  EXPECT_FALSE(pane->visible());
}

TEST_F(DomainTest, ButtonOfAShortSymbolUsesFrameOneForMissingStates) {
  domain->addLibrary(library(R"({"symbols": [{"name": "Two", "frames": 2},
      {"name": "Box", "children": [{"name": "b", "symbol": "Two", "kind": "button"},
                                   {"name": "p", "kind": "button", "box": [0, 0, 5, 5]},
                                   {"name": "bmp", "kind": "bitmap", "box": [2, 2, 8, 8]}]}]})",
                             "two.json"));
  auto box = domain->create<MovieClip>("Box");
  auto b = box->child<SimpleButton>("b");
  ASSERT_TRUE(b);
  std::vector<int> frames;
  for (auto& s : {b->upState, b->overState, b->downState, b->hitTestState})
    frames.push_back(std::dynamic_pointer_cast<MovieClip>(s)->currentFrame());
  // The symbol has two frames, so up and over get 1 and 2, while down and hit test have no frame
  // of their own and fall back to 1.
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 1, 1}));

  auto p = box->child<SimpleButton>("p");
  ASSERT_TRUE(p && p->upState);
  // A button without a symbol is built from its box, which must give it a state to show and
  // therefore a size.
  EXPECT_EQ(p->getBounds(p.get()), (Rectangle{0, 0, 5, 5}));

  auto bmp = std::dynamic_pointer_cast<Bitmap>(box->getChildByName("bmp"));
  ASSERT_TRUE(bmp);
  EXPECT_EQ(bmp->ownBounds(), (Rectangle{2, 2, 8, 8}));
}

TEST_F(DomainTest, ValidateLibrariesChecksTheSetTogether) {
  // The new domain sits below the fixture's, so "Arm" is found in the parent's library.
  auto d = std::make_shared<Domain>(domain);
  // Three children that must all be accepted: "B" comes from a library added later, "Arm" from the
  // parent domain and "Cls" from a class registered last. Checking each library as it is added
  // would wrongly reject them.
  d->addLibrary(library(R"({"symbols": [{"name": "A", "children": [{"symbol": "B"},
                                          {"symbol": "Arm"}, {"symbol": "Cls"}]}]})",
                        "a.json"));
  d->addLibrary(library(
      R"({"symbols": [{"name": "B", "children": [{"name": "g", "symbol": "Ghost"}]}]})", "b.json"));
  d->addLibrary(library(R"({"symbols": [{"name": "A"}]})", "c.json"));
  d->registerClass<MovieClip>("Cls");
  // Only the second "A" and the missing "Ghost" remain. The order matters to the comparison: the
  // duplicate is listed first although its library was added last.
  EXPECT_EQ(d->validateLibraries(),
            (std::vector<std::string>{R"(c.json: duplicate symbol "A" (already defined in a.json))",
                                      R"(b.json: symbol "B": child "g": unknown symbol "Ghost")"}));
}

TEST_F(DomainTest, BrokenChildIsSkippedAndReported) {
  domain->registerClass<Exploding>("Exploding");
  // Two kinds of failure come before a good child: a name that nothing defines and a class whose
  // constructor throws. Neither may stop the symbol or the children after it from being built.
  domain->addLibrary(library(R"({"symbols": [{"name": "Shell", "children": [
      {"name": "ghost", "symbol": "Ghost"}, {"name": "boom", "symbol": "Exploding"},
      {"name": "fine", "box": [0, 0, 1, 1]}]}]})",
                             "shell.json"));
  auto shell = domain->create<MovieClip>("Shell");
  ASSERT_TRUE(shell);
  // The failed children leave no gap or placeholder, so the good one is at index 0.
  ASSERT_EQ(shell->numChildren(), 1);
  EXPECT_EQ(shell->getChildAt(0)->name(), "fine");
  const std::string& console = rt.console().text();
  EXPECT_NE(console.find(R"(symbol "Shell": child "ghost": unknown symbol "Ghost")"),
            std::string::npos)
      << console;
  // The text of the constructor's exception must reach the console too, not just the fact that a
  // child is missing.
  EXPECT_NE(console.find("no parts"), std::string::npos) << console;
}
