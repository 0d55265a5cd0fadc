// The promotion list, its entries and the more-games window.

#include <gtest/gtest.h>

#include <thread>

#include "engine/code/Domain.h"
#include "engine/display/Bitmap.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/events/MouseEvent.h"
#include "engine/input/Pointer.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/net/NetworkService.h"
#include "foundation/platform/Screen.h"
#include "foundation/util/CallLater.h"
#include "services/ServiceEvents.h"
#include "services/promotion/CPConfigNative.h"
#include "services/promotion/CrossPromotionWindow.h"
#include "services/promotion/GiftBox.h"
#include "services/promotion/Managed.h"
#include "services/promotion/PromotionEntryNative.h"
#include "services/util/JsonNumbers.h"
#include "services_support.h"

namespace {

using servicestest::ServicesFixture;

// Follows the promotion list from the numbers in its JSON to the window that shows it. An answer
// names an atlas and its links; the list record fetches the atlas, cuts it into 256-pixel icons
// and completes with one entry per link. The window lays out up to eight entries in rows of four,
// beginning at a randomly drawn start. Managed objects and gift boxes stay hidden until they are
// told that the list has loaded, and they keep static state that their tests reset.
TEST(JsonNumbers, WholeNumbersAndLeadingIntegers) {
  // wholeNumber() wants the entire string to be a number, while leadingInteger() takes the digits
  // it starts with: "12px" gives 0 and 12. Fractions are cut toward zero, so -3.5 is -3, and
  // 4294967297, which is 2^32 + 1, wraps to 1. Null and arrays give 0.
  struct Case {
    const char* json;
    int whole;
    int leading;
  } cases[] = {
      {"0", 0, 0},          {"7", 7, 7},           {"2.9", 2, 2},       {"-3.5", -3, -3},
      {"\"12\"", 12, 12},   {"\" 12 \"", 12, 12},  {"\"12px\"", 0, 12}, {"\"abc\"", 0, 0},
      {"\"\"", 0, 0},       {"\"-40\"", -40, -40}, {"\"+5x\"", 0, 5},   {"null", 0, 0},
      {"4294967297", 1, 1}, {"[1]", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto j = nlohmann::json::parse(c.json);
    EXPECT_EQ(services::wholeNumber(&j), c.whole);
    EXPECT_EQ(services::leadingInteger(&j), c.leading);
  }
  EXPECT_EQ(services::wholeNumber(nullptr), 0);
}

TEST(CrossPromotionWindowStart, DrawsGiveZeroFourOrEight) {
  struct Case {
    double r;
    int start;
  } cases[] = {{0.9036, 0}, {0.6667, 0}, {0.6666, 4}, {0.5588, 4},
               {0.3334, 4}, {0.3333, 8}, {0.1339, 8}, {0.0, 8}};
  for (const auto& c : cases)
    EXPECT_EQ(services::CrossPromotionWindow::startFor(c.r), c.start) << c.r;
}

class WindowFixture : public ServicesFixture {
 protected:
  // Names of the entries in cells 0, 1, ... after placing n entries.
  std::vector<std::string> arrange(int n) {
    std::vector<std::shared_ptr<engine::DisplayObject>> entries;
    for (int i = 0; i < n; ++i) {
      auto e = engine::make<engine::Sprite>();
      e->setName("e" + std::to_string(i));
      entries.push_back(e);
    }
    auto w = engine::make<services::CrossPromotionWindow>();
    // Making and filling the window draws the start from rt.random(), so the caller must seed it
    // first.
    w->setDataProvider(entries);
    auto container =
        std::dynamic_pointer_cast<engine::DisplayObjectContainer>(w->getChildByName("container"));
    std::vector<std::string> out;
    for (int i = 0; i < container->numChildren(); ++i) {
      auto cell =
          std::dynamic_pointer_cast<engine::DisplayObjectContainer>(container->getChildAt(i));
      EXPECT_EQ(cell->name(), "cell" + std::to_string(i));
      // Four cells to a row, 120 apart across and 122 down: cell 5 is at 148, 190.
      EXPECT_EQ(cell->x(), (i % 4) * 120 + 28);
      EXPECT_EQ(cell->y(), (i / 4) * 122 + 68);
      out.push_back(cell->getChildAt(0)->name());
    }
    return out;
  }
};

// The start wraps by the number of entries: with 3 entries and start 4 the first is 4 % 3 = 1,
// hence e1, e2, e0. With 12 entries and start 8, e8 to e11 are followed by e0. No entries means no
// cells.
TEST_F(WindowFixture, PlacesAtMostEightEntriesFromTheStartWrappingAround) {
  struct Case {
    int n;
    int start;
    std::vector<std::string> cells;
  } cases[] = {
      {3, 4, {"e1", "e2", "e0"}},
      {8, 4, {"e4", "e5", "e6", "e7", "e0", "e1", "e2", "e3"}},
      {8, 8, {"e0", "e1", "e2", "e3", "e4", "e5", "e6", "e7"}},
      {12, 8, {"e8", "e9", "e10", "e11", "e0", "e1", "e2", "e3"}},
      {20, 0, {"e0", "e1", "e2", "e3", "e4", "e5", "e6", "e7"}},
      {0, 4, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("n=" + std::to_string(c.n) + " start=" + std::to_string(c.start));
    // Draw until the runtime's next value gives the wanted start, then replay it.
    for (std::uint64_t seed = 1;; ++seed) {
      rt.random().seed(seed);
      if (services::CrossPromotionWindow::startFor(rt.random().next()) == c.start) {
        // next() has used up the value, so the same seed is set again for the window to draw it.
        // Another draw ahead of the window's inside arrange() would shift the start.
        rt.random().seed(seed);
        break;
      }
    }
    EXPECT_EQ(arrange(c.n), c.cells);
  }
}

TEST_F(WindowFixture, PanelFitsTheStageAndTheGuardStopsPresses) {
  rt.stage().setFullScreenSize(800, 480);
  shell::Screen::exactWidth = 800;
  shell::Screen::exactHeight = 480;
  rt.stage().setScaleMode(engine::Stage::EXACT_FIT);
  auto w = engine::make<services::CrossPromotionWindow>();
  int downs = 0;
  // Covers the whole stage beneath the window, so a press that gets past the guard is counted.
  auto below = engine::make<engine::Sprite>();
  below->graphics().beginFill(0xFF0000);
  below->graphics().drawRect(0, 0, 800, 480);
  below->addEventListener(engine::MouseEvent::MOUSE_DOWN, [&](engine::Event&) { ++downs; });
  rt.stage().addChild(below);
  rt.stage().addChild(w);
  auto bg = w->getChildByName("bg");
  EXPECT_DOUBLE_EQ(bg->y(), 105);
  // 105 above and 270 high leave 480 - 375 = 105 below, so the panel is centred vertically as
  // well.
  EXPECT_DOUBLE_EQ(bg->height(), 270);
  EXPECT_DOUBLE_EQ(bg->x(), (800 - bg->width()) / 2);
  rt.pointer().move(5, 5);
  rt.pointer().down(5, 5);
  rt.pointer().up(5, 5);
  EXPECT_EQ(downs, 0);
  auto button = w->getChildByName("button");
  auto b = button->getBounds(&rt.stage());
  rt.pointer().move(b.x + 5, b.y + 5);
  rt.pointer().down(b.x + 5, b.y + 5);
  rt.pointer().up(b.x + 5, b.y + 5);
  EXPECT_EQ(w->parent(), nullptr) << "the close button takes the window away";
  EXPECT_TRUE(consoleHas("removed, parent is stage? true"));
  rt.pointer().down(5, 5);
  EXPECT_EQ(downs, 1) << "the guard goes with the window";
}

TEST_F(ServicesFixture, ManagedObjectsHideUntilTheListAndKeepTheirFirstCallbacks) {
  services::Managed::reset();
  auto a = engine::make<engine::Sprite>();
  int shown = 0, hidden = 0, other = 0;
  EXPECT_TRUE(services::Managed::add(
      a, [&] { ++shown; }, [&] { ++hidden; }));
  EXPECT_FALSE(a->visible());
  // Added before the list arrives, an object is hidden at once and its onHide runs within add().
  EXPECT_EQ(hidden, 1);
  // Added again, the object is listed once: the list's arrival runs its
  // first onShow once, and the second callbacks never run.
  a->setVisible(true);
  EXPECT_FALSE(services::Managed::add(
      a, [&] { ++other; }, [&] { ++other; }));
  EXPECT_FALSE(a->visible()) << "a repeat takes the default visibility";
  EXPECT_EQ(hidden, 1);
  services::Managed::updateAll(true);
  EXPECT_TRUE(a->visible());
  EXPECT_EQ(shown, 1);
  services::Managed::updateAll(true);
  EXPECT_EQ(shown, 2) << "one run per update, not one per listing";
  EXPECT_EQ(other, 0);
  auto late = engine::make<engine::Sprite>();
  int lateShown = 0;
  services::Managed::add(late, [&] { ++lateShown; });
  EXPECT_TRUE(late->visible());
  // With the list already there, add() shows a new object and runs its onShow without waiting for
  // an update.
  EXPECT_EQ(lateShown, 1);
  services::Managed::reset();
}

// A library's child of the class GiftBox is a gift box, drawn by the
// library's own symbol of that name: hidden until the list has loaded, then
// shown, and a tap asks the stage for the more-games window.
TEST_F(ServicesFixture, GiftBoxesPlacedByALibraryShowWithTheListAndAskForMoreGames) {
  services::GiftBox::reset();
  // Registering the class in the root domain lets libraries in the child domains below place gift
  // boxes by the class name.
  services::GiftBox::registerClass(*rt.rootDomain());
  auto load =
      engine::SymbolLibrary::fromFile(std::string(TOVI_FIXTURE_DIR) + "/module/gift_content.json");
  ASSERT_TRUE(load.ok()) << load.errors.front();
  auto content = std::make_shared<engine::Domain>(rt.rootDomain());
  content->addLibrary(load.library);
  EXPECT_TRUE(content->validateLibraries().empty());
  int asked = 0;
  rt.stage().addEventListener(services::SHOW_CROSS_PROMOTION, [&](engine::Event&) { ++asked; });
  auto root = content->create<engine::DisplayObjectContainer>("GiftContent", &rt.stage());
  rt.stage().addChild(root);
  auto gift = std::dynamic_pointer_cast<services::GiftBox>(root->getChildByName("gift"));
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->totalFrames(), 2) << "the library's symbol is its timeline";
  EXPECT_EQ(gift->getBounds(gift.get()).width, 160);
  EXPECT_FALSE(gift->visible());
  auto tap = [&] {
    auto b = gift->getBounds(&rt.stage());
    rt.pointer().move(b.x + 5, b.y + 5);
    rt.pointer().down(b.x + 5, b.y + 5);
    rt.pointer().up(b.x + 5, b.y + 5);
  };
  tap();
  EXPECT_EQ(asked, 0) << "a hidden gift box takes no tap";
  // From here on the list counts as loaded, which is also why the gift placed later from the shelf
  // library shows at once.
  services::GiftBox::updateAll(true);
  EXPECT_TRUE(gift->visible());
  tap();
  EXPECT_EQ(asked, 1);

  // Without a symbol of its own, a placed child is a gift box drawn by its own
  // box, and one placed after the list has loaded shows at once; a child the
  // library places hidden stays hidden.
  auto bare = engine::SymbolLibrary::fromJson(R"({"symbols": [{"name": "Shelf", "children": [
      {"name": "gift", "symbol": "GiftBox", "box": [0, 0, 40, 40]},
      {"name": "hiddenGift", "symbol": "GiftBox", "visible": false}]}]})",
                                              "shelf.json");
  ASSERT_TRUE(bare.ok()) << bare.errors.front();
  auto other = std::make_shared<engine::Domain>(rt.rootDomain());
  other->addLibrary(bare.library);
  auto shelf = other->create<engine::DisplayObjectContainer>("Shelf");
  auto late = std::dynamic_pointer_cast<services::GiftBox>(shelf->getChildByName("gift"));
  ASSERT_NE(late, nullptr);
  EXPECT_TRUE(late->visible());
  EXPECT_FALSE(shelf->getChildByName("hiddenGift")->visible());
  rt.stage().removeChild(root);
  services::GiftBox::reset();
}

class ListFixture : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    services::PromotionEntryNative::reset();
    net = std::make_unique<engine::NetworkService>(rt, dir_.string());
  }
  void TearDown() override {
    rt.stage().removeChildren();
    net.reset();
    services::PromotionEntryNative::reset();
    ServicesFixture::TearDown();
  }
  // Paints grey cells of 256 pixels, four to a row, from 0xFF101010 for cell 0 in steps of
  // 0x101010. A 1024 by 256 atlas holds cells 0 to 3.
  void writeAtlas(const std::string& name, int w, int h) {
    engine::BitmapData atlas(w, h, true, 0x00000000);
    for (int k = 0; k < (w / 256) * (h / 256); ++k)
      atlas.fillRect({double(k % 4 * 256), double(k / 4 * 256), 256, 256},
                     0xFF000000u | static_cast<std::uint32_t>(0x101010 * (k + 1)));
    servicestest::writePng(dir_ / name, atlas);
  }
  // Loads a list record whose answer is `body`; returns it once complete, or null.
  std::shared_ptr<services::CPConfigNative> load(const std::string& body, int rounds = 400) {
    auto record = engine::make<services::CPConfigNative>("list");
    bool done = false;
    record->addEventListener(engine::Event::COMPLETE, [&](engine::Event&) { done = true; });
    // The answer is handed over directly; only the atlas it names goes through the network
    // service. The listener is in place first, so an early COMPLETE is not missed.
    record->complete(body);
    for (int i = 0; i < rounds && !done; ++i) {
      net->poll();
      rt.tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done ? record : nullptr;
  }
  std::unique_ptr<engine::NetworkService> net;
};

TEST_F(ListFixture, SixLinksOverAOneRowAtlasCutRowByRowWithWhiteBeyond) {
  writeAtlas("atlas.png", 1024, 256);
  auto list = load(
      R"({"errorCode":"0","result":"atlas.png,http://a/0,https://a/1,HTTP://a/2, http://a/3,id4,"})");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->dataProvider.size(), 6u);
  const char* links[] = {"http://a/0", "https://a/1", "HTTP://a/2", " http://a/3", "id4", ""};
  bool web[] = {true, true, false, false, false, false};
  for (int k = 0; k < 6; ++k) {
    auto e = std::dynamic_pointer_cast<services::PromotionEntryNative>(list->dataProvider[k]);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->link(), links[k]);
    EXPECT_EQ(services::PromotionEntryNative::isWebLink(e->link()), web[k]) << k;
    ASSERT_EQ(e->numChildren(), 1) << "the icon is there when the list completes";
    auto bmp = std::dynamic_pointer_cast<engine::Bitmap>(e->getChildAt(0));
    // The atlas has one row, so entries 4 and 5 fall at y = 256, below its edge, and come out
    // white.
    std::uint32_t expected =
        k < 4 ? 0xFF000000u | static_cast<std::uint32_t>(0x101010 * (k + 1)) : 0xFFFFFFFFu;
    EXPECT_EQ(bmp->bitmapData()->getPixel32(128, 128), expected) << "entry " << k;
    EXPECT_DOUBLE_EQ(e->scaleY(), 116.0 / 256);
  }
}

// A missing error code is refused just like a nonzero one. The oversized answer is otherwise well
// formed and names an atlas that exists, so its size alone, over 70000 bytes against 65536, is
// what refuses it.
TEST_F(ListFixture, AnswersThatGiveNoList) {
  writeAtlas("atlas.png", 1024, 256);
  writeAtlas("huge.png", 4100, 256);
  struct Case {
    const char* name;
    std::string body;
  } cases[] = {
      {"error code 1", R"({"errorCode":1,"result":"atlas.png,http://a"})"},
      {"no error code", R"({"result":"atlas.png,http://a"})"},
      {"not JSON", "<html>"},
      {"no result", R"({"errorCode":0})"},
      {"atlas too wide", R"({"errorCode":0,"result":"huge.png,http://a"})"},
      {"atlas missing", R"({"errorCode":0,"result":"none.png,http://a"})"},
      {"over 64 KiB", R"({"errorCode":0,"result":"atlas.png,)" + std::string(70000, 'x') + "\"}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // No COMPLETE comes, so each case waits out all its rounds; 150 in place of 400 keeps that
    // short.
    EXPECT_FALSE(load(c.body, 150));
  }
}

// A result without links is still a list: it completes with nothing in it, unlike the refused
// answers above.
TEST_F(ListFixture, OnlyTheAtlasGivesAnEmptyList) {
  writeAtlas("atlas.png", 1024, 256);
  auto list = load(R"({"errorCode":0,"result":"atlas.png"})");
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->dataProvider.empty());
}

}  // namespace
