// Pannik's transition overlay: the still picture seen through the growing
// circle, and the end of the transition it asks of the document class.

#include <gtest/gtest.h>

#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "frame_fixture.h"
#include "frame_tables.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/screens/MyTransitionManager.h"
#include "games/pannik/screens/Welcome_Pannik.h"
#include "platform/render/Canvas.h"

namespace {

using pannik::MyTransitionManager;
using pannik::Pannik;

class PannikTransition : public frame_test::GameFrame<frame_test::PannikTable> {
 protected:
  void SetUp() override {
    start();
    MyTransitionManager::counter = 0;
    picture.fillRect({0, 0, 800, 480}, 0xFF336699);
    picture.setPixel32(5, 7, 0xFFFF0000);
  }
  void TearDown() override { MyTransitionManager::counter = 0; }

  std::shared_ptr<MyTransitionManager> overlay(int n) {
    auto o = game->domain()->create<MyTransitionManager>("MyTransitionManager");
    if (o) o->init(picture, n);
    return o;
  }

  engine::BitmapData picture{800, 480, false};
};

TEST_F(PannikTransition, ThePictureShowsThroughTheCircleAndTheEndShowsTheScreenAtTheBack) {
  auto o = overlay(1);
  ASSERT_TRUE(o);
  auto circle = o->child<engine::MovieClip>("mainCircle");
  auto bitmap = o->child<engine::Bitmap>("picture");
  ASSERT_TRUE(circle && bitmap);
  // A transparent copy of 700 x 550: the picture's corner, nothing below it.
  ASSERT_TRUE(bitmap->bitmapData());
  const engine::BitmapData& copy = *bitmap->bitmapData();
  EXPECT_EQ(copy.width(), 700);
  EXPECT_EQ(copy.height(), 550);
  EXPECT_TRUE(copy.transparent());
  EXPECT_EQ(copy.getPixel32(5, 7), 0xFFFF0000u);
  EXPECT_EQ(copy.getPixel32(600, 100), 0xFF336699u);
  EXPECT_EQ(copy.getPixel32(100, 500), 0u);
  EXPECT_EQ(bitmap->mask(), circle);
  EXPECT_FALSE(circle->mouseEnabled());

  // The overlay over the welcome, which another screen has covered.
  game->addChild(o);
  game->transitionManager = o;
  Pannik::startTrans = true;
  game->setChildIndex(game->welcome.get(), game->numChildren() - 1);
  ASSERT_NE(game->getChildIndex(game->welcome.get()), 0);

  rt().ticks(3);
  EXPECT_EQ(MyTransitionManager::counter, 0) << "it grows only once run";
  o->run();
  // 100 pixels wide, half its size more each tick: 1000 on the 18th.
  rt().ticks(17);
  EXPECT_EQ(MyTransitionManager::counter, 17);
  EXPECT_DOUBLE_EQ(circle->scaleX(), 9.5);
  EXPECT_DOUBLE_EQ(circle->scaleY(), 9.5);
  EXPECT_EQ(o->parent(), game.get());
  rt().tick();
  EXPECT_EQ(MyTransitionManager::counter, 18);
  EXPECT_DOUBLE_EQ(circle->x(), -1000);
  EXPECT_DOUBLE_EQ(circle->y(), -1000);
  EXPECT_EQ(o->parent(), nullptr);
  EXPECT_FALSE(game->transitionManager);
  EXPECT_FALSE(Pannik::startTrans);
  EXPECT_EQ(game->getChildIndex(game->welcome.get()), 0);
  rt().ticks(5);
  EXPECT_EQ(MyTransitionManager::counter, 18) << "the tick listener is gone";
}

// Drawn, the overlay shows its picture within the circle and, within the
// circle's box but outside the circle, the screen beneath as it was.
TEST_F(PannikTransition, ThePictureShowsWithinTheCircleOnly) {
  platform::Canvas beneath(800, 480), shown(800, 480);
  ASSERT_TRUE(beneath.valid()) << beneath.error();
  engine::Renderer(beneath).renderStage(rt().stage());
  auto o = overlay(1);
  ASSERT_TRUE(o);
  game->addChild(o);
  o->run();
  // 350 wide after 5 ticks: a circle of radius 175 about (350, 275).
  rt().ticks(5);
  auto circle = o->child<engine::MovieClip>("mainCircle");
  ASSERT_DOUBLE_EQ(circle->width(), 350);
  engine::Renderer(shown).renderStage(rt().stage());
  struct At {
    int x, y;
  };
  for (At in : {At{350, 275}, At{350, 110}, At{510, 275}, At{230, 390}})
    EXPECT_EQ(shown.pixel(in.x, in.y), 0xFF336699u) << in.x << "," << in.y;
  // The corners of the circle's box, and outside it.
  for (At out : {At{185, 110}, At{515, 110}, At{185, 440}, At{515, 440}, At{100, 275}})
    EXPECT_EQ(shown.pixel(out.x, out.y), beneath.pixel(out.x, out.y)) << out.x << "," << out.y;
  o->removeFromParent();
}

TEST_F(PannikTransition, AnOverlayElsewhereEndsWithoutTheDocumentClass) {
  auto o = overlay(1);
  ASSERT_TRUE(o);
  rt().stage().addChild(o);
  game->transitionManager = o;
  Pannik::startTrans = true;
  o->run();
  rt().ticks(25);
  EXPECT_EQ(MyTransitionManager::counter, 18);
  EXPECT_DOUBLE_EQ(o->child<engine::MovieClip>("mainCircle")->x(), -1000);
  EXPECT_EQ(o->parent(), &rt().stage());
  EXPECT_EQ(game->transitionManager, o);
  EXPECT_TRUE(Pannik::startTrans);
  o->removeFromParent();
}

}  // namespace
