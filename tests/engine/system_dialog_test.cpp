#include "engine/system/NativeAlert.h"
#include "engine/system/SaveFileDialog.h"
#include "engine/system/SystemControl.h"
#include "platform/device/SaveDialog.h"
#include "system_fixture.h"

namespace {

using engine::NativeAlert;

class SystemDialogTest : public SystemFixture {};

TEST_F(SystemDialogTest, AlertAnswersOnTheLoopWithThePresetButtonOnce) {
  auto& services = start();
  // Belongs to the services, so the pointer must not be used after another start.
  auto* alert = services.headlessAlertDialog();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->lastTexts(), "");

  std::vector<int> answers;
  // Answers are button indexes from 0, so 1 means "No".
  alert->answerNext(1);
  ASSERT_TRUE(NativeAlert::show("Quit?", "Leave the game", {"Yes", "No"},
                                [&](int i) { answers.push_back(i); }));
  EXPECT_TRUE(answers.empty());  // not inside show(): between ticks
  runtime_.tick();
  EXPECT_EQ(answers, std::vector<int>{1});
  // Title, message and buttons, joined by line breaks in that order.
  EXPECT_EQ(alert->lastTexts(), "Quit?\nLeave the game\nYes\nNo");

  // The preset answers one alert; the next gets 0 again.
  NativeAlert::show("Again", "m", {"Yes", "No"}, [&](int i) { answers.push_back(i); });
  runtime_.tick();
  EXPECT_EQ(answers, (std::vector<int>{1, 0}));
}

TEST_F(SystemDialogTest, AlertButtonsAreOneOrTwo) {
  auto& services = start();
  auto* alert = services.headlessAlertDialog();
  int answer = -1;
  // Index 5 with a single button is brought down to 0.
  alert->answerNext(5);  // past the only button: the last one
  // An empty button list still gives one button, "OK".
  NativeAlert::show("T", "M", {}, [&](int i) { answer = i; });
  runtime_.tick();
  EXPECT_EQ(alert->lastRequest().buttons, std::vector<std::string>{"OK"});
  EXPECT_EQ(answer, 0);

  // A third button is dropped with a console line, and the callback may be null. The request is
  // recorded inside show, so no tick is needed to read it.
  NativeAlert::show("T", "M", {"a", "b", "c"}, nullptr);
  EXPECT_EQ(alert->lastRequest().buttons, (std::vector<std::string>{"a", "b"}));
  EXPECT_NE(console().find("at most two buttons"), std::string::npos);
}

TEST_F(SystemDialogTest, WithoutServicesNothingIsShownOrCalled) {
  bool called = false;
  // start was not called, so no services are installed; show returns false and leaves its reason
  // on the console.
  EXPECT_FALSE(NativeAlert::show("T", "M", {"OK"}, [&](int) { called = true; }));
  runtime_.tick();
  EXPECT_FALSE(called);
  EXPECT_NE(console().find("no alert dialog"), std::string::npos);
}

// A dialog that cannot be shown makes no choice: the callback, which often
// leaves the app on the first button, never runs, and one console line says
// why. The next alert is shown again.
TEST_F(SystemDialogTest, AnAlertThatCannotBeShownCallsNothing) {
  auto& services = start();
  auto* alert = services.headlessAlertDialog();
  std::vector<int> answers;
  // Holds for one alert only; the second show in this test succeeds.
  alert->failNext();
  EXPECT_FALSE(NativeAlert::show("Leave?", "m", {"Yes", "No"}, [&](int i) {
    answers.push_back(i);
    engine::exitApplication(0);
  }));
  // Several ticks, so that a callback arriving late would be noticed too.
  for (int i = 0; i < 3; ++i) runtime_.tick();
  EXPECT_TRUE(answers.empty());
  // -1 means that no exit was requested.
  EXPECT_EQ(services.appControl().exitCode(), -1);
  // An alert that failed is not recorded as shown.
  EXPECT_EQ(alert->lastTexts(), "");
  EXPECT_NE(console().find("cannot show the alert \"Leave?\""), std::string::npos) << console();

  alert->answerNext(1);
  EXPECT_TRUE(
      NativeAlert::show("Leave?", "m", {"Yes", "No"}, [&](int i) { answers.push_back(i); }));
  runtime_.tick();
  EXPECT_EQ(answers, std::vector<int>{1});
}

// The desktop's message box where none can be shown (no display, no helper
// program to draw one): a failure with SDL's reason, never a button.
TEST(SystemDesktopAlert, WithoutADisplayItFailsRatherThanAnswering) {
  TempDir empty;
  // PATH points to an empty folder, so no helper program can be found, and without the two display
  // variables there is no screen to draw on.
  ScopedEnv display("DISPLAY", std::nullopt), wayland("WAYLAND_DISPLAY", std::nullopt),
      path("PATH", empty.path());
  platform::DesktopAlertDialog dialog;
  auto answer = dialog.show({"Leave?", "m", {"Yes", "No"}});
  // The streamed value is read only when the assertion fails, which is when there is an answer to
  // print.
  ASSERT_FALSE(answer.ok()) << "answered " << answer.value();
  EXPECT_FALSE(answer.error().empty());
}

TEST_F(SystemDialogTest, HeadlessSaveRecordsAndExitAndKeepAwakeAreRecorded) {
  auto& services = start();
  // Stays empty until the callback runs, so a missing call differs from any outcome.
  std::optional<platform::SaveOutcome> outcome;
  ASSERT_TRUE(engine::SaveFileDialog::save({1, 2, 3}, "shot.png",
                                           [&](const platform::SaveOutcome& o) { outcome = o; }));
  runtime_.tick();
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->kind, platform::SaveOutcome::Kind::Saved);
  EXPECT_EQ(services.headlessSaveDialog()->lastName(), "shot.png");
  EXPECT_EQ(services.headlessSaveDialog()->lastBytes(), (platform::Bytes{1, 2, 3}));

  EXPECT_EQ(services.appControl().exitCode(), -1);
  engine::setKeepAwake(true);
  EXPECT_TRUE(services.appControl().keepAwake());
  // With headless services the request is only recorded, code included, and the test goes on.
  engine::exitApplication(3);
  EXPECT_EQ(services.appControl().exitCode(), 3);
  EXPECT_TRUE(services.appControl().exitRequested());
}

TEST(SystemSaveDialog, WithoutZenityBytesGoUnderTheFallbackFolderNeverOverAFile) {
  TempDir dir;
  std::vector<std::string> lines;
  // A program name that does not exist forces the fallback folder, which has not been created yet.
  platform::DesktopSaveDialog dialog(
      dir / "saved", [&](const std::string& l) { lines.push_back(l); }, "no-such-zenity-program");
  // Only the last part of the suggested name is used, so "../../shot.png" lands in the folder as
  // shot.png. The second save then meets a taken name and becomes "shot (1).png".
  auto first = dialog.save({1}, "../../shot.png");
  auto second = dialog.save({2}, "shot.png");
  ASSERT_EQ(first.kind, platform::SaveOutcome::Kind::Saved);
  ASSERT_EQ(second.kind, platform::SaveOutcome::Kind::Saved);
  EXPECT_EQ(first.path, dir / "saved/shot.png");
  EXPECT_EQ(second.path, dir / "saved/shot (1).png");
  EXPECT_EQ(slurp(first.path), "\x01");
  EXPECT_EQ(slurp(second.path), "\x02");
  // Each save that goes to the fallback folder is reported with one line.
  EXPECT_EQ(lines.size(), 2u);
}

TEST(SystemSaveDialog, PlainFileNames) {
  // The part after the last slash is kept. When that is empty or "..", as for "dir/", the name
  // becomes "saved-file", and a line break inside a name turns into "_".
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"shot.png", "shot.png"}, {"../../etc/x", "x"}, {"dir/", "saved-file"},
      {"..", "saved-file"},     {"", "saved-file"},   {"a\nb", "a_b"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(platform::plainFileName(in), out) << in;
}

}  // namespace
