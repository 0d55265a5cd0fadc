// The GPU framework's promotion entries, their shared atlas and the gift boxes.

#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "engine/events/MouseEvent.h"
#include "engine/input/Pointer.h"
#include "engine/net/NetworkService.h"
#include "services/ServiceEvents.h"
#include "services/promotion/GiftBox.h"
#include "services/promotion/Managed.h"
#include "services/promotion/PromotionEntry.h"
#include "services_support.h"

namespace {

using servicestest::ServicesFixture;

// Covers promotion entries that share one picture atlas, and the animated gift box. Entries either
// load their own images, which take 256-pixel cells as they arrive, or point to a picture already
// merged by the server, whose cells follow the order of construction. The tests run the network
// and the frame loop by hand until the atlas is ready, then read single pixels, telling cells
// apart by a colour per index. Entries, managed objects and gift boxes keep static state, so the
// fixture resets it around its tests.
std::uint32_t colour(int k) {
  // Index 0 gives 0xFF201008 and 1 gives 0xFF402010. At 7 the red product carries into the alpha
  // bits, which are set anyway, giving 0xFF008040, still unlike the colours of 0 to 6.
  return 0xFF000000u | static_cast<std::uint32_t>(0x201008 * (k + 1));
}

class EntryFixture : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    services::PromotionEntry::reset();
    services::Managed::reset();
    services::GiftBox::reset();
    net = std::make_unique<engine::NetworkService>(rt, dir_.string());
  }
  void TearDown() override {
    net.reset();
    services::GiftBox::reset();
    services::Managed::reset();
    services::PromotionEntry::reset();
    ServicesFixture::TearDown();
  }
  void image(const std::string& name, int w, int h, std::uint32_t argb) {
    servicestest::writePng(dir_ / name, engine::BitmapData(w, h, true, argb));
  }
  // Runs the frame loop until `done` holds, at most `rounds` ticks.
  bool until(const std::function<bool()>& done, int rounds = 400) {
    // Each round is one poll and one tick; done() is asked once more after the loop, so a
    // condition met by the last tick still counts.
    for (int i = 0; i < rounds && !done(); ++i) {
      net->poll();
      rt.tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  std::unique_ptr<engine::NetworkService> net;
};

TEST_F(EntryFixture, OwnImagesFillTheSharedAtlasInArrivalOrder) {
  // A small image leaves white beyond it; a large one is kept to its cell.
  image("small.png", 100, 100, colour(0));
  image("cell.png", 256, 256, colour(1));
  image("large.png", 400, 400, colour(2));
  std::vector<std::shared_ptr<services::PromotionEntry>> entries;
  int completes = 0;
  for (const char* name : {"small.png", "cell.png", "large.png"}) {
    auto e = engine::make<services::PromotionEntry>(name, std::string("link-") + name);
    e->addEventListener(engine::Event::COMPLETE, [&](engine::Event&) { ++completes; });
    EXPECT_EQ(e->getTexture(), nullptr) << "no atlas before the images";
    entries.push_back(e);
  }
  EXPECT_EQ(services::PromotionEntry::total(), 3);
  EXPECT_TRUE(consoleHas("to load:small.png"));
  ASSERT_TRUE(until([&] { return completes > 0; }));
  EXPECT_EQ(completes, 1) << "raised once, by the last to arrive";
  std::set<int> indices;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    auto& e = entries[i];
    indices.insert(e->currentIndex());
    auto t = e->getTexture();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 256);
    EXPECT_EQ(t->getPixel32(50, 50), colour(int(i)));
    EXPECT_EQ(t->getPixel32(255, 255), i == 0 ? 0xFFFFFFFFu : colour(int(i)));
  }
  // Cells go by arrival, which may differ from run to run, so only the set of indices is fixed.
  EXPECT_EQ(indices, (std::set<int>{0, 1, 2}));
  auto atlas = services::PromotionEntry::atlasPicture();
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->width(), 1024);
  // The cells right of and below the large image's do not show it.
  int large = entries[2]->currentIndex();
  // The neighbour may hold another image or be empty, depending on arrival, so only the large
  // image's own colour is ruled out. With index 2 the pixel is at x 778, still inside the width of
  // 1024.
  EXPECT_NE(atlas->getPixel32(256 * (large + 1) + 10, 10), colour(2));
  EXPECT_EQ(atlas->getPixel32(256 * large + 10, 256 + 10), 0xFFFFFFFFu);
}

TEST_F(EntryFixture, ServerMergedEntriesShareOneAtlasCutOnTheNextFrame) {
  engine::BitmapData merged(1024, 512, false, 0xFF000000);
  // Four cells to a row: k = 5 lands at x 256, y 256.
  for (int k = 0; k < 8; ++k)
    merged.fillRect({double(k % 4 * 256), double(k / 4 * 256), 256, 256}, colour(k));
  servicestest::writePng(dir_ / "merged.png", merged);
  std::vector<std::shared_ptr<services::PromotionEntry>> entries;
  for (int k = 0; k < 6; ++k)
    entries.push_back(
        engine::make<services::PromotionEntry>("merged.png", "id" + std::to_string(k), true));
  for (int k = 0; k < 6; ++k) EXPECT_EQ(entries[k]->currentIndex(), k);
  // Merged entries know their index at once and add nothing to the total, unlike entries with
  // their own images.
  EXPECT_EQ(services::PromotionEntry::total(), 0);
  ASSERT_TRUE(until([&] { return services::PromotionEntry::atlasPicture() != nullptr; }));
  // The atlas being there is not enough: the entries get their textures on the frame after it
  // arrives.
  rt.tick();
  for (int k = 0; k < 6; ++k) {
    auto t = entries[k]->getTexture();
    ASSERT_TRUE(t) << k;
    EXPECT_EQ(t->getPixel32(128, 128), colour(k)) << k;
  }
  EXPECT_EQ(services::PromotionEntry::atlasPicture()->width(), 1024);
}

TEST_F(EntryFixture, GiftBoxesAnimateAtTwentyFourFramesAndAskForMoreGames) {
  auto box = std::dynamic_pointer_cast<services::FrameAnimation>(services::GiftBox::get());
  ASSERT_TRUE(box);
  EXPECT_FALSE(box->visible()) << "hidden until the list has loaded";
  services::Managed::updateAll(true);
  EXPECT_TRUE(box->visible());
  ASSERT_EQ(box->numFrames(), 4);
  EXPECT_EQ(services::PromotionEntry::getMask("giftbox_01")->width(), 96);
  EXPECT_EQ(services::PromotionEntry::getMask("nothing"), nullptr);
  // Frames follow the clock: 24 changes in a second of 60 ticks.
  int changes = 0, frame = box->currentFrame();
  for (int i = 0; i < 60; ++i) {
    rt.tick();
    if (box->currentFrame() != frame) ++changes, frame = box->currentFrame();
  }
  // 24 changes over 4 frames are six full rounds, so the animation is back on frame 0.
  EXPECT_EQ(changes, 24);
  EXPECT_EQ(frame, 0);

  auto m = manager();
  int asked = 0;
  rt.stage().addEventListener(services::SHOW_CROSS_PROMOTION, [&](engine::Event&) { ++asked; });
  rt.stage().addChild(box);
  auto b = box->getBounds(&rt.stage());
  rt.pointer().touch(engine::TouchPhase::Begin, b.x + 48, b.y + 60, 0);
  EXPECT_EQ(asked, 1) << "a touch begins";
  rt.pointer().touch(engine::TouchPhase::End, b.x + 48, b.y + 60, 0);
  rt.pointer().move(b.x + 48, b.y + 60);
  rt.pointer().down(b.x + 48, b.y + 60);
  // The total of 2 also shows that the end of the touch raised nothing.
  EXPECT_EQ(asked, 2) << "a mouse press";
  rt.pointer().up(b.x + 48, b.y + 60);
  EXPECT_EQ(asked, 2) << "the release asks nothing";
  services::GiftBox::show();
  EXPECT_EQ(asked, 3);
}

}  // namespace
