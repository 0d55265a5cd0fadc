// Snapshot sharing: the watermark, the album and save dialog, the reduced
// copy, and the Facebook side against the desktop's social stand-in.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/system/SystemServices.h"
#include "foundation/log/Log.h"
#include "foundation/platform/Screen.h"
#include "services/ServiceSettings.h"
#include "services/share/DesktopSocial.h"
#include "services/share/PhotoFiles.h"
#include "services/share/ShareUtil.h"
#include "services/share/SharekoExample.h"
#include "services_support.h"

namespace {

using services::DesktopSocial;
using services::SharekoExample;
using services::ShareUtil;
using services::SocialEvent;

// The third argument gives the picture an alpha channel, so the colour may be clear (0x00000000)
// as well as opaque (0xFFFF0000).
std::shared_ptr<engine::BitmapData> picture(int w, int h, std::uint32_t argb) {
  return std::make_shared<engine::BitmapData>(w, h, true, argb);
}

// Adds the sharing state to the services fixture. ShareUtil, SharekoExample and the current
// SocialExtension are reached through static calls, so both classes are reset around every test
// and a DesktopSocial is installed as the extension. The language and platform go on to the base
// fixture's settings, where they decide which way share() and saveLocal() go.
class Share : public servicestest::ServicesFixture {
 protected:
  explicit Share(std::string language = "en", std::string platform = "")
      : ServicesFixture(std::move(language), std::move(platform)) {}
  void SetUp() override {
    ServicesFixture::SetUp();
    ShareUtil::reset();
    SharekoExample::reset();
    saved_ = services::SocialExtension::current();
    choose({});
  }
  void TearDown() override {
    SharekoExample::reset();
    ShareUtil::reset();
    services::SocialExtension::current() = saved_;
    // The watermark test writes Screen::STAGE_WIDTH directly; without this reset its width would
    // carry over into later tests.
    shell::Screen::reset();
    ServicesFixture::TearDown();
  }
  // A fresh stand-in with these answers, and a fresh Facebook side.
  void choose(DesktopSocial::Answers answers) {
    SharekoExample::reset();
    social = engine::make<DesktopSocial>(answers);
    services::SocialExtension::current() = social;
  }
  platform::HeadlessAlertDialog& alerts() {
    return *engine::SystemServices::current()->headlessAlertDialog();
  }
  std::shared_ptr<DesktopSocial> social;

 private:
  std::shared_ptr<services::SocialExtension> saved_;
};

// The stage width picks the mark: 769 takes the first picture (10 wide), 770 the second (20 wide).
// The mark sits 5 pixels in from the left and bottom edges of the snapshot, so its width can be
// read from the lowest row it covers.
TEST_F(Share, WatermarkBySizeOrNone) {
  struct Case {
    int stageWidth;
    int markWidth;
  } cases[] = {{769, 10}, {770, 20}};
  for (const auto& c : cases) {
    ShareUtil::reset();
    shell::Screen::STAGE_WIDTH = c.stageWidth;
    ShareUtil::initialize(picture(10, 10, 0xFFFF0000), picture(20, 20, 0xFF00FF00));
    ShareUtil::snap(picture(100, 100, 0xFFFFFFFF));
    auto snap = ShareUtil::bitmapToShare();
    // On a 100-pixel snapshot the row is y = 94. The 10-wide mark must colour x = 14, its last
    // column, and leave x = 15 white; the 20-wide mark does the same at x = 24 and x = 25.
    EXPECT_NE(snap->getPixel32(5 + c.markWidth - 1, 100 - 5 - 1), 0xFFFFFFFFu) << c.stageWidth;
    EXPECT_EQ(snap->getPixel32(5 + c.markWidth, 100 - 5 - 1), 0xFFFFFFFFu) << c.stageWidth;
  }
  ShareUtil::reset();
  ShareUtil::initialize(nullptr, nullptr);
  EXPECT_TRUE(consoleHas("no watermark"));
  ShareUtil::snap(picture(100, 100, 0xFFFFFFFF));
  // The pixel (5, 94) is where the lower left corner of a mark would be, so white there shows that
  // none was drawn.
  EXPECT_EQ(ShareUtil::bitmapToShare()->getPixel32(5, 94), 0xFFFFFFFFu);
}

// share() draws the snapshot at 0.6 of its size, and the first share fixes the size of the canvas:
// 100x100 gives 60x60. Later copies go onto that same canvas, so the test tells overdrawing,
// cutting off and clearing apart by single pixels.
TEST_F(Share, TheCanvasIsDrawnOverAndClearedOnlyWhenTheCopyDoesNotCoverIt) {
  ShareUtil::snap(picture(100, 100, 0xFFFFFFFF));
  ShareUtil::share();
  auto canvas = ShareUtil::canvas();
  ASSERT_TRUE(canvas);
  EXPECT_EQ(canvas->width(), 60);
  EXPECT_EQ(canvas->height(), 60);
  // A snapshot of the same size is drawn over the earlier copy: where it is
  // clear, the earlier copy shows.
  auto clear = picture(100, 100, 0x00000000);
  // The red 50x50 corner becomes 30x30 on the canvas: (10, 10) lies inside it, while (50, 50)
  // falls in the clear part and keeps the white of the first copy.
  clear->fillRect({0, 0, 50, 50}, 0xFFFF0000);
  ShareUtil::snap(clear);
  ShareUtil::share();
  EXPECT_EQ(ShareUtil::canvas(), canvas) << "one canvas for the run";
  EXPECT_EQ(canvas->getPixel32(10, 10), 0xFFFF0000u);
  EXPECT_EQ(canvas->getPixel32(50, 50), 0xFFFFFFFFu) << "drawn without clearing";
  // A larger one is cut off at the canvas's edge.
  ShareUtil::snap(picture(200, 200, 0xFF00FF00));
  ShareUtil::share();
  EXPECT_EQ(canvas->width(), 60);
  EXPECT_EQ(canvas->getPixel32(59, 59), 0xFF00FF00u);
  // A smaller one would leave part of the earlier copy: the canvas is cleared.
  ShareUtil::snap(picture(50, 50, 0xFF0000FF));
  ShareUtil::share();
  // 50x50 shrinks to 30x30, so (10, 10) is blue and (50, 50) lies outside the copy, where the
  // cleared canvas is opaque black.
  EXPECT_EQ(canvas->getPixel32(10, 10), 0xFF0000FFu);
  EXPECT_EQ(canvas->getPixel32(50, 50), 0xFF000000u) << "nothing of the earlier copy stays";
  EXPECT_FALSE(std::filesystem::exists(dir_ / "temp.png"));
}

// Follows one post across the ticks. share() finds no login, starts one and keeps the photo; the
// first tick completes the login and makes the post; the second brings the answer, which raises
// the alert.
TEST_F(Share, APostPlaysThroughTheLoginThePendingPhotoAndTheSuccessAlert) {
  ShareUtil::initialize(nullptr, nullptr);
  EXPECT_TRUE(ShareUtil::facebookInitialized());
  EXPECT_EQ(social->appId, services::ServiceSettings::facebookAppId());
  EXPECT_TRUE(consoleHas("[SharekoExample] init..."));
  ShareUtil::snap(picture(100, 100, 0xFF336699));
  ShareUtil::share();
  EXPECT_TRUE(consoleHas("[SharekoExample] Not logged in!"));
  EXPECT_TRUE(consoleHas("[SharekoExample] Login facebook..."));
  EXPECT_EQ(social->logins, (std::vector<std::string>{"public_profile"}));
  EXPECT_TRUE(social->posts.empty()) << "the post waits for the login";
  // The pending picture is a copy: a later change of the canvas is not posted.
  ShareUtil::canvas()->fillRect(ShareUtil::canvas()->rect(), 0xFFFF0000);
  EXPECT_EQ(alerts().shownCount(), 0);
  ticks(1);
  ASSERT_EQ(social->posts.size(), 1u);
  const auto& post = social->posts[0];
  EXPECT_EQ(post.message,
            shell::i18n("免费手机游戏尽在" + services::ServiceSettings::mobileSite()));
  EXPECT_EQ(post.photo->width(), 60);
  // Still the snapshot's colour, although the canvas was painted red after share() and before the
  // post went out.
  EXPECT_EQ(post.photo->getPixel32(30, 30), 0xFF336699u);
  EXPECT_TRUE(consoleHas("[SharekoExample] posted fb pic."));
  EXPECT_TRUE(consoleHas("[SharekoExample] Logged in to facebook!"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "shared" / "photo-1.png"));
  ticks(1);
  EXPECT_EQ(alerts().lastTexts(), "Thank You!\nShare Successfully\nOK");
  // Logged in now: the next share posts at once, without a second login.
  ShareUtil::share();
  // Checked without a tick in between, since a share that finds a login posts inside the call
  // itself.
  EXPECT_EQ(social->posts.size(), 2u);
  EXPECT_EQ(social->logins.size(), 1u);
}

TEST_F(Share, EachOutcomeOfAPostAndWhatItsCallbackSees) {
  struct Case {
    const char* name;
    DesktopSocial::Login login;
    bool postSucceeds;
    const char* callbacks;
    const char* line;
    int alerts;
  } cases[] = {
      {"login cancelled", DesktopSocial::Login::Cancelled, true, "",
       "[SharekoExample] Canceled facebook login.", 0},
      {"login failed", DesktopSocial::Login::Fails, true, "facebookLoginFailed ",
       "[SharekoExample] Login failed: the desktop's Facebook login failed", 0},
      {"post failed", DesktopSocial::Login::Completes, false, "facebookRequestFailed ",
       "[SharekoExample] Request failed: me/photos the desktop's Facebook post failed", 0},
      {"posted", DesktopSocial::Login::Completes, true, "facebookRawResponse ",
       "[SharekoExample] Response to me/photos: {\"id\":\"photo-1.png\"}", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Ends the set-up made for the previous row, or by the framework for the first, and makes a
    // new one. The console text and the alert count would otherwise add up from row to row. The
    // framework's own TearDown closes the last.
    TearDown();
    SetUp();
    choose({true, true, c.login, c.postSucceeds});
    auto& fb = SharekoExample::getInstance();
    fb.init();
    std::string seen;
    fb.postPhotoFacebook("hello", picture(8, 8, 0xFF00FF00),
                         [&](const SocialEvent& e) { seen += e.type() + " "; });
    EXPECT_EQ(fb.shareMessage(), "hello");
    ticks(3);
    // Each event type is followed by a space, so an exact match also fails on an extra or repeated
    // event.
    EXPECT_EQ(seen, c.callbacks);
    EXPECT_TRUE(consoleHas(c.line)) << rt.console().text();
    EXPECT_EQ(alerts().shownCount(), c.alerts);
    EXPECT_EQ(social->posts.size(), c.postSucceeds && c.alerts ? 1u : 0u);
  }
}

// Two posts before the first tick start two logins, and the second replaces the pending message
// and photo. Two completions with one handler make two posts; a handler registered again by the
// second init() would make more.
TEST_F(Share, TheLoginHandlerIsRegisteredOnce) {
  auto& fb = SharekoExample::getInstance();
  fb.init();
  fb.init();  // a second set-up registers nothing more
  fb.postPhotoFacebook("first", picture(8, 8, 0xFF111111), nullptr);
  fb.postPhotoFacebook("second", picture(8, 8, 0xFF222222), nullptr);
  ticks(1);
  // Both logins complete; each completion posts the one pending photo.
  ASSERT_EQ(social->posts.size(), 2u);
  EXPECT_EQ(social->posts[0].message, "second");
  EXPECT_EQ(social->posts[0].photo->getPixel32(0, 0), 0xFF222222u);
  ticks(2);
  EXPECT_EQ(alerts().shownCount(), 2);
}

// Hands the events straight to ShareUtil, with no login or post behind them. Cancelled and failed
// events drop the snapshot; finished, response and completed login keep it.
TEST_F(Share, ShareUtilsFacebookHandlerByRole) {
  struct Case {
    const char* type;
    bool keepsSnapshot;
  } cases[] = {
      {SocialEvent::FB_DIALOG_CANCELLED, false}, {SocialEvent::FB_DIALOG_FAILED, false},
      {SocialEvent::FB_LOGIN_CANCELLED, false},  {SocialEvent::FB_LOGIN_FAILED, false},
      {SocialEvent::FB_REQUEST_FAILED, false},   {SocialEvent::FB_DIALOG_FINISHED, true},
      {SocialEvent::FB_RAW_RESPONSE, true},      {SocialEvent::FB_LOGIN_COMPLETED, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    ShareUtil::reset();
    auto snap = picture(10, 10, 0xFFFFFFFF);
    ShareUtil::snap(snap);
    SocialEvent e(c.type);
    ShareUtil::onFacebookEvent(e);
    EXPECT_EQ(ShareUtil::bitmapToShare() != nullptr, c.keepsSnapshot);
    // After the reset there is no canvas until share() makes one, so its presence shows that the
    // handler shared again. The std::string makes this a comparison of text and not of pointers.
    EXPECT_EQ(ShareUtil::canvas() != nullptr,
              c.type == std::string(SocialEvent::FB_LOGIN_COMPLETED))
        << "only a completed login shares again";
    EXPECT_EQ(snap->getPixel32(0, 0), 0xFFFFFFFFu) << "forgotten, not freed";
  }
}

// Two different gaps: without the extension nothing is set up and a share ends in a console line;
// with the extension but no Facebook, the Facebook set-up is left out while the other handlers,
// such as mail, are still registered.
TEST_F(Share, WithoutTheExtensionOrFacebook) {
  choose({false, true, DesktopSocial::Login::Completes, true});
  ShareUtil::initialize(nullptr, nullptr);
  EXPECT_TRUE(consoleHas("[SharekoExample] Extension is not supported on this platform."));
  ShareUtil::snap(picture(10, 10, 0xFFFFFFFF));
  ShareUtil::share();
  EXPECT_TRUE(consoleHas("[SharekoExample] Facebook is not set up; the photo is not posted"));
  ticks(2);
  EXPECT_TRUE(social->logins.empty());
  EXPECT_TRUE(social->posts.empty());

  choose({true, false, DesktopSocial::Login::Completes, true});
  SharekoExample::getInstance().init();
  EXPECT_TRUE(consoleHas("[SharekoExample] Warning: Facebook not supported on this device."));
  EXPECT_EQ(social->appId, "");
  SharekoExample::getInstance().sendMail();
  ticks(1);
  EXPECT_TRUE(consoleHas("[SharekoExample] Mail event: mailSent")) << "the handlers are there";
}

TEST_F(Share, TheDemonstrationsAnswer) {
  auto& fb = SharekoExample::getInstance();
  fb.init();
  fb.getMe();
  EXPECT_TRUE(consoleHas("[SharekoExample] Not logged in!"));
  social->facebookLogin({"public_profile"});
  ticks(1);
  EXPECT_EQ(fb.getAccessToken(), "desktop-access-token");
  // The rows depend on their order: the logout comes last because the calls before it need the
  // login.
  struct Case {
    std::function<void()> call;
    const char* line;
  } cases[] = {
      {[&] { fb.getMe(); }, "[SharekoExample] Me: Desktop User (1000)"},
      {[&] { fb.getFriends(); }, "[SharekoExample] Friends: Ada, Ben"},
      {[&] { fb.showFeedDialog(); }, "[SharekoExample] Facebook event: facebookDialogFinished"},
      {[&] { fb.requestAdvertisingId(); },
       "[SharekoExample] Advertising id: desktop-advertising-id"},
      {[&] { fb.tweet(); }, "[SharekoExample] Twitter event: twitterDialogFinished"},
      {[&] { fb.shareText(); }, "[SharekoExample] Share event: shared"},
      {[&] { fb.postHighScore(7); }, "[SharekoExample] Response to me/scores: "},
      {[&] { fb.logoutFacebook(); }, "[SharekoExample] Facebook event: facebookLoggedOut"},
  };
  for (const auto& c : cases) {
    // Cleared for every row, because consoleHas() searches all the text and would accept a line
    // left by an earlier call.
    rt.console().clear();
    c.call();
    ticks(1);
    EXPECT_TRUE(consoleHas(c.line)) << c.line << "\n" << rt.console().text();
  }
  EXPECT_EQ(alerts().lastTexts(), "Thank You!\nShare Successfully\nOK")
      << "the high score's answer";
  EXPECT_EQ(fb.getAccessToken(), "") << "logged out";
}

class ChineseShare : public Share {
 protected:
  ChineseShare() : Share("zh-cn") {}
};

TEST_F(ChineseShare, WritesTempPngAndPostsNothing) {
  ShareUtil::initialize(nullptr, nullptr);
  EXPECT_FALSE(ShareUtil::facebookInitialized());
  ShareUtil::snap(picture(100, 100, 0xFFFFFFFF));
  ShareUtil::share();
  ticks(2);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "temp.png"));
  EXPECT_TRUE(social->logins.empty());
  EXPECT_FALSE(std::filesystem::exists(dir_ / "shared"));
}

// The platform "AND" sends saveLocal() to the album; with the empty platform of Share it opens the
// save dialog instead.
class AlbumShare : public Share {
 protected:
  AlbumShare() : Share("en", "AND") {}
};

TEST_F(AlbumShare, TheNoticeShowsAtOnceWhateverTheWrite) {
  EXPECT_FALSE(ShareUtil::saveLocal()) << "no snapshot";
  EXPECT_EQ(alerts().shownCount(), 0);
  ShareUtil::snap(picture(10, 10, 0xFFFFFFFF));
  EXPECT_TRUE(ShareUtil::saveLocal());
  EXPECT_EQ(alerts().shownCount(), 1);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "album" / "photo-1.png"));
  // The album's folder cannot be made: the notice still shows.
  std::filesystem::remove_all(dir_ / "album");
  // A plain file with the folder's name makes creating the folder fail. saveLocal() still returns
  // true, so its result tells that there was a snapshot, not that a photo was written.
  std::ofstream(dir_ / "album") << "in the way";
  EXPECT_TRUE(ShareUtil::saveLocal());
  EXPECT_EQ(alerts().shownCount(), 2);
  EXPECT_TRUE(consoleHas("[ShareUtil] the photo was not saved to the album"));
  EXPECT_EQ(engine::SystemServices::current()->headlessSaveDialog()->savedCount(), 0);
}

// A save that runs out of room (a file size limit of 8 KiB in a child
// process stands in for a full disk) leaves no cut photo and no temporary
// file, and the next save takes the same number; a temporary left by a crash
// does not take a number either.
TEST_F(AlbumShare, AFailedSaveLeavesNoFileAndKeepsItsNumber) {
  namespace fs = std::filesystem;
  const fs::path album = dir_ / "album";
  // writePng() returns the error text, so an empty string means success. This photo takes number 1
  // and must survive the failed save below.
  ASSERT_TRUE(services::writePng(*picture(4, 4, 0xFF000000), services::nextPhoto("album")).empty());
  // Noise, so that the PNG is far larger than the limit.
  engine::BitmapData noisy(120, 120, false, 0);
  // A fixed seed gives the same noise on every run. The shift keeps the upper 24 bits as the
  // colour, as the low bits of such a generator repeat quickly. 120 x 120 pixels of 3 random bytes
  // are 43,200 bytes that hardly compress, well above 8,192.
  std::uint32_t seed = 12345;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 120; ++x)
      noisy.setPixel32(x, y, 0xFF000000u | ((seed = seed * 1664525u + 1013904223u) >> 8));

  const fs::path second = services::nextPhoto("album");
  ASSERT_EQ(second, album / "photo-2.png");
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  // The limit is set in a child because it holds for the whole process, and a lowered hard limit
  // cannot normally be raised again. The child reports through the pipe and leaves with _exit, so
  // it runs none of the parent's test clean-up.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipe[0]);
    rlimit limit{8192, 8192};
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that writePng() can report.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string said = ::setrlimit(RLIMIT_FSIZE, &limit) == 0
                           ? "error: " + services::writePng(noisy, second)
                           : std::string("skip: cannot set a file size limit");
    (void)!::write(pipe[1], said.data(), said.size());
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string said;
  char buf[512];
  // read() returns 0 once every write end is closed, which is why the parent closes its own first.
  // Reading comes before waitpid() so that the child cannot block on a full pipe. A child that
  // dies early sends nothing, and the empty text fails the check of the message.
  for (ssize_t n; (n = ::read(pipe[0], buf, sizeof buf)) > 0;)
    said.append(buf, static_cast<std::size_t>(n));
  ::close(pipe[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  if (said.rfind("skip: ", 0) == 0) GTEST_SKIP() << said.substr(6);
  EXPECT_EQ(said.find("error: cannot write " + second.string() + ": "), 0u) << said;

  // Lists every entry of the folder, so both a cut photo-2.png and a leftover temporary would show
  // up.
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(album)) left.push_back(e.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"photo-1.png"});
  EXPECT_EQ(services::nextPhoto("album"), second);

  // What a crash mid-write leaves beside the photos.
  std::ofstream(album / "photo-2.png.tmp-Ab12Cd") << "cut";
  EXPECT_EQ(services::nextPhoto("album"), second);
  // The parent has no limit, so the same picture now fits, and it is written although the stale
  // temporary for that number is still there.
  EXPECT_TRUE(services::writePng(noisy, second).empty());
  auto back = engine::BitmapData::decode(platform::readFile(second.string()).value());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->getPixel32(7, 9), noisy.getPixel32(7, 9));
  EXPECT_EQ(services::nextPhoto("album"), album / "photo-3.png");
}

// With no platform set, saveLocal() goes through the save dialog, suggests an empty name and shows
// no notice of its own.
TEST_F(Share, WithoutAnAlbumTheSaveDialogOpensWithNoName) {
  ShareUtil::snap(picture(10, 10, 0xFFFFFFFF));
  EXPECT_TRUE(ShareUtil::saveLocal());
  auto* dialog = engine::SystemServices::current()->headlessSaveDialog();
  EXPECT_EQ(dialog->savedCount(), 1);
  EXPECT_EQ(dialog->lastName(), "");
  EXPECT_EQ(alerts().shownCount(), 0);
}

}  // namespace
