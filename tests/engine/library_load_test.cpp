/*
 * Checks what well-formed libraries turn into once loaded. The BasicLibrary tests each load the
 * same fixture file afresh and look at a different side of it: timeline and look, child spans,
 * then child kinds and options. Their expected values mirror that file, so a change to it must be
 * carried over here. The remaining tests use inline JSON for comments, defaults and labels written
 * as pairs, including two bad pairs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/library/SymbolLibrary.h"

using namespace engine;

namespace {

// Several children may share a name on different frames, so the frame decides which one is meant.
// The result points into the symbol's own list and is valid only while that symbol lives; it is
// null when no child matches.
const ChildDef* childAt(const SymbolDef& sym, const std::string& name, int frame) {
  for (auto& c : sym.children)
    if (c.name == name && c.onFrame(frame)) return &c;
  return nullptr;
}

struct BasicLibrary : ::testing::Test {
  void SetUp() override {
    load = SymbolLibrary::fromFile(TOVI_FIXTURE_DIR "/library_basic.json");
    // The message after the check is evaluated only on failure, so front() is not called on an
    // empty list. A fatal failure in SetUp also skips the test body, which lets the tests use
    // holder without checking it.
    ASSERT_TRUE(load.ok()) << load.errors.front();
    holder = load.library->find("Holder");
    ASSERT_TRUE(holder);
  }
  LibraryLoad load;
  std::shared_ptr<const SymbolDef> holder;
};

}  // namespace

TEST_F(BasicLibrary, ReadsTheSymbolsTimelineAndLook) {
  EXPECT_EQ(holder->frames, 10);
  EXPECT_EQ(holder->file, TOVI_FIXTURE_DIR "/library_basic.json");
  ASSERT_EQ(holder->labels.size(), 3u);  // sorted by frame
  EXPECT_EQ(holder->labels[0].name, "idle");
  EXPECT_EQ(holder->labels[1].name, "walk");
  EXPECT_EQ(holder->labels[2].name, "end");
  EXPECT_EQ(holder->labelFrame("walk"), 5);
  std::vector<int> stops;
  // Asks about each frame in turn, so a stop on a wrong frame shows up as well as a missing one.
  for (int f = 1; f <= holder->frames; ++f)
    if (holder->stopsAt(f)) stops.push_back(f);
  EXPECT_EQ(stops, (std::vector<int>{1, 4}));
  EXPECT_EQ(holder->box, (Rectangle{0, 0, 120, 80}));
  EXPECT_EQ(holder->color, 0x88aaccu);
  EXPECT_EQ(holder->caption, "holder");

  auto btn = load.library->find("Btn");
  ASSERT_TRUE(btn);
  for (int f = 1; f <= 4; ++f) EXPECT_TRUE(btn->stopsAt(f)) << "\"stops\": \"all\", frame " << f;
  EXPECT_EQ(load.library->find("Arm")->frames, 3);
  EXPECT_EQ(load.library->find("Nope"), nullptr);
}

TEST_F(BasicLibrary, ResolvesSpansFromFramesAndLabels) {
  struct Case {
    std::string name;
    int from, to;
  };
  // Children in file order; "label" spans run to the frame before the next label.
  std::vector<Case> expected = {{"arm", 1, 4},  {"arm", 6, 7},   {"txtTime", 1, 10}, {"hitA", 5, 8},
                                {"btn", 1, 10}, {"deco", 1, 10}, {"pane", 9, 10},    {"", 1, 4}};
  // Stops the test on a mismatch, as the loop would otherwise index past the shorter list.
  ASSERT_EQ(holder->children.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ChildDef& c = holder->children[i];
    EXPECT_EQ(c.name, expected[i].name) << i;
    EXPECT_EQ(c.from, expected[i].from) << i;
    EXPECT_EQ(c.to, expected[i].to) << i;
    // Depth is the child's position in the file counted from 0, and the unnamed child counts too.
    EXPECT_EQ(c.depth, static_cast<int>(i));
  }
  EXPECT_EQ(holder->children[3].label, "walk");
  EXPECT_EQ(childAt(*holder, "arm", 5), nullptr);
  // The second "arm" span has its own position, 30 against 10 for the first.
  EXPECT_EQ(childAt(*holder, "arm", 6)->x, 30);
}

TEST_F(BasicLibrary, ReadsChildKindsTransformsAndOptions) {
  const ChildDef& arm = holder->children[0];
  EXPECT_EQ(arm.symbol, "Arm");
  EXPECT_EQ(arm.kind, ChildKind::Clip);
  EXPECT_EQ(arm.x, 10);
  EXPECT_EQ(arm.y, 20);

  const ChildDef& text = holder->children[2];
  EXPECT_EQ(text.kind, ChildKind::Text);  // implied by "text"
  ASSERT_TRUE(text.text);
  EXPECT_EQ(text.text->text, "05:00");
  EXPECT_EQ(text.text->width, 90);
  EXPECT_EQ(text.text->height, 30);
  EXPECT_EQ(text.text->size, 20);
  EXPECT_TRUE(text.text->bold);
  EXPECT_EQ(text.text->align, "center");
  EXPECT_EQ(text.text->color, 0xff0000u);

  const ChildDef& hit = holder->children[3];
  EXPECT_TRUE(hit.symbol.empty());
  EXPECT_EQ(hit.box, (Rectangle{0, 0, 50, 50}));
  EXPECT_EQ(hit.alpha, 0);

  EXPECT_EQ(holder->children[4].kind, ChildKind::Button);
  // The field is optional, and an empty optional does not equal false, so this passes only if the
  // file's setting was stored.
  EXPECT_EQ(holder->children[4].mouseEnabled, false);
  EXPECT_EQ(holder->children[5].kind, ChildKind::Shape);
  EXPECT_EQ(holder->children[5].color, 0x00ff00u);

  const ChildDef& pane = holder->children[6];
  EXPECT_EQ(pane.kind, ChildKind::Sprite);
  EXPECT_EQ(pane.mouseChildren, false);
  // A setting the file leaves out stays empty, which keeps "not given" apart from "false".
  EXPECT_FALSE(pane.mouseEnabled.has_value());
  EXPECT_EQ(pane.scaleX, 2);
  EXPECT_EQ(pane.scaleY, 0.5);
  EXPECT_EQ(pane.rotation, 90);
  EXPECT_FALSE(pane.visible);
}

TEST(SymbolLibrary, AcceptsCommentsAndDefaults) {
  auto load = SymbolLibrary::fromJson(R"(
    /* block comment */
    {"symbols": [  // line comment
      {"name": "Plain", "children": [{"symbol": "Plain2"}]},
      {"name": "Plain2"}
    ]})",
                                      "c.json");
  ASSERT_TRUE(load.ok()) << load.errors.front();
  auto plain = load.library->find("Plain");
  // Without "frames" a symbol has one frame, so a child without a span covers 1-1.
  EXPECT_EQ(plain->frames, 1);
  EXPECT_FALSE(plain->box);
  EXPECT_FALSE(plain->stopsAt(1));
  ASSERT_EQ(plain->children.size(), 1u);
  EXPECT_EQ(plain->children[0].from, 1);
  EXPECT_EQ(plain->children[0].to, 1);
  EXPECT_TRUE(plain->children[0].name.empty());
  // Plain2 is defined after the symbol that uses it and is still found.
  EXPECT_TRUE(load.library->validate().empty());
}

TEST(SymbolLibraryLabels, AListOfPairsMayNameOneLabelOnSeveralFrames) {
  auto load = engine::SymbolLibrary::fromJson(
      R"({"symbols": [{"name": "Steps", "frames": 10,
                       "labels": [["ask", 2], ["wait", 4], ["ask", 7]]}]})",
      "steps.json");
  ASSERT_TRUE(load.ok()) << load.errors.front();
  auto steps = load.library->find("Steps");
  ASSERT_EQ(steps->labels.size(), 3u);
  EXPECT_EQ(steps->labelFrame("ask"), 2);  // a go-to by name finds the first
  EXPECT_EQ(steps->labels[2].name, "ask");
  EXPECT_EQ(steps->labels[2].frame, 7);

  // Frame 9 is past the 3 frames and ["b"] lacks its frame. Both are reported, so the first bad
  // pair does not end the reading of the list.
  auto bad = engine::SymbolLibrary::fromJson(
      R"({"symbols": [{"name": "Bad", "frames": 3, "labels": [["a", 9], ["b"]]}]})", "bad.json");
  ASSERT_EQ(bad.errors.size(), 2u);
  EXPECT_NE(bad.errors[0].find("past last frame"), std::string::npos);
  EXPECT_NE(bad.errors[1].find("[name, frame] pairs"), std::string::npos);
}
