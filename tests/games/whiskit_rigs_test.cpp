// Tovi's expression rigs keep her voice in step with her face: entering a
// frame stops every expression voice but the frame's own.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/code/Domain.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/clips/Rigs.h"
#include "support/Headless.h"

namespace {

using whiskit::Whiskit;
using SC = whiskit::SoundController_Whiskit;
namespace wc = whiskit::clips;

class WhiskitRigs : public ::testing::Test {
 protected:
  WhiskitRigs()
      : rt_(support::quietOptions()), domain_(std::make_shared<engine::Domain>(rt_.rootDomain())) {
    Whiskit::resetState();
    Whiskit::soundController = std::make_shared<SC>();
  }
  ~WhiskitRigs() override {
    Whiskit::soundController.reset();
    Whiskit::resetState();
  }

  // The rig of that symbol on a plain timeline of its length.
  std::shared_ptr<engine::MovieClip> rig(const std::string& symbol) {
    const std::string_view kinds = wc::rigKinds(symbol);
    EXPECT_FALSE(kinds.empty()) << symbol;
    auto load =
        engine::SymbolLibrary::fromJson(R"({"symbols": [{"name": ")" + symbol + R"(", "frames": )" +
                                            std::to_string(kinds.size()) + "}]}",
                                        symbol + ".json");
    EXPECT_TRUE(load.ok());
    domain_->addLibrary(load.library);
    domain_->registerClass(symbol, [kinds] {
      return std::static_pointer_cast<engine::Object>(std::make_shared<wc::ExpressionRig>(kinds));
    });
    return domain_->create<engine::MovieClip>(symbol, nullptr);
  }

  static bool playing(int id) {
    const auto& s = Whiskit::soundController->sounds[static_cast<std::size_t>(id)];
    return s && s->_channel && s->_channel->isPlaying();
  }
  static void start(int id) { Whiskit::soundController->playSound(id); }

  engine::Runtime rt_;
  std::shared_ptr<engine::Domain> domain_;
};

TEST_F(WhiskitRigs, TheTwelveRigsHaveTheirFrameCounts) {
  const std::pair<const char*, std::size_t> rigs[] = {
      {"Mc_QXstanding5_570", 32},        {"Mc_QXstanding5copy_691", 3},
      {"Mc_QXstanding6_725", 49},        {"Mc_QXstanding6step7_856", 27},
      {"Mc_QXstanding7_114", 21},        {"Mc_Babystanding_Step4_377", 24},
      {"Mc_Babystnd3_4_Step_04_343", 9}, {"Mc_Babystndstep5R_647", 10},
      {"Mc_Babystndstep5_523", 7},       {"Mc_Babystndstep6L_841", 11},
      {"Mc_Babystndstep6_775", 20},      {"carin_532", 4}};
  for (const auto& [name, frames] : rigs) EXPECT_EQ(wc::rigKinds(name).size(), frames) << name;
  EXPECT_TRUE(wc::rigKinds("Mc_QXstanding5").empty());
}

// Moves of a rig with the voices playing before, and those playing after.
TEST_F(WhiskitRigs, EachFrameKeepsOnlyItsOwnVoice) {
  const struct {
    const char* rig;
    std::vector<int> before;
    int to;
    std::vector<int> after;
  } cases[] = {
      // clap (7) to a plain frame: the clap loop stops
      {"Mc_Babystndstep5_523", {SC::SOUND_CLAP}, 1, {}},
      // clap to laugh (3) with the laugh started: clap stops, laugh goes on
      {"Mc_Babystndstep5_523", {SC::SOUND_CLAP, SC::SOUND_LAUGH}, 3, {SC::SOUND_LAUGH}},
      // a frame without action changes no sound
      {"Mc_Babystndstep5_523", {SC::SOUND_LAUGH}, 2, {SC::SOUND_LAUGH}},
      {"Mc_QXstanding6step7_856", {SC::SOUND_LAUGH}, 26, {SC::SOUND_LAUGH}},
      // Exp steps: tensed kept on the Exptense frame, sob on the Expsobbing one
      {"Mc_Babystndstep5R_647", {SC::SOUND_TENSED, SC::SOUND_SOB}, 9, {SC::SOUND_TENSED}},
      {"Mc_Babystndstep5R_647", {SC::SOUND_TENSED, SC::SOUND_SOB}, 10, {SC::SOUND_SOB}},
      // the zoom rig's answers: each stops the other two
      {"Mc_QXstanding5_570", {SC::SOUND_NO, SC::SOUND_WRONG}, 12, {SC::SOUND_WRONG}},
      {"Mc_QXstanding5_570", {SC::SOUND_WRONG, SC::SOUND_FOCUS}, 15, {SC::SOUND_FOCUS}},
      {"Mc_QXstanding5_570", {SC::SOUND_FOCUS, SC::SOUND_NO}, 11, {SC::SOUND_NO}},
      // other frames leave the answers alone
      {"Mc_QXstanding5_570", {SC::SOUND_NO, SC::SOUND_LAUGH}, 8, {SC::SOUND_NO}},
      // the car rig's halt leaves every voice alone
      {"carin_532", {SC::SOUND_SOB}, 1, {SC::SOUND_SOB}},
  };
  const int voices[] = {SC::SOUND_WATCH, SC::SOUND_TENSED, SC::SOUND_SOB,   SC::SOUND_CLAP,
                        SC::SOUND_LAUGH, SC::SOUND_NO,     SC::SOUND_WRONG, SC::SOUND_FOCUS};
  for (const auto& c : cases) {
    auto clip = rig(c.rig);
    clip->gotoAndStop(c.to == 4 ? 5 : 4);
    Whiskit::soundController->stopAllSoundEffects();
    for (int id : c.before) start(id);
    clip->gotoAndStop(c.to);
    for (int id : voices) {
      const bool kept = std::find(c.after.begin(), c.after.end(), id) != c.after.end();
      EXPECT_EQ(playing(id), kept) << c.rig << " frame " << c.to << " sound " << id;
    }
  }
}

TEST_F(WhiskitRigs, FrameOneHaltsAndWithoutSoundsOnlyThePictureMoves) {
  auto clip = rig("Mc_QXstanding7_114");
  clip->gotoAndPlay(1);
  rt_.ticks(3);
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_FALSE(clip->isPlaying());
  Whiskit::soundController.reset();
  for (int frame = 1; frame <= 21; ++frame) clip->gotoAndStop(frame);
  EXPECT_EQ(clip->currentFrame(), 21);
}

}  // namespace

namespace {

// The kind a label's frame must have: the ladder's labels their voice, the
// answers theirs, the Exp triples none, tensed and sob; every other label a
// frame that starts and keeps nothing (kind "-" or "H", or none).
std::string fittingKinds(const std::string& label) {
  if (label == "watch") return "W";
  if (label == "tense") return "T";
  if (label == "sobbing") return "S";
  if (label == "laugh" || label == "zoomlaugh" || label == "cutterlaugh" || label == "happy")
    return "L";
  if (label == "clap") return "C";
  if (label == "sayno") return "N";
  if (label == "wrong") return "R";
  if (label == "focus") return "F";
  if (label.find("Exptense") != std::string::npos) return "T";
  if (label.find("Expsobbing") != std::string::npos) return "S";
  return "-H.";
}

}  // namespace

// Every rig the levels' scenes hold carries its labels on frames of the
// fitting kinds, and an Exp label's tensed and sob frames follow it.
TEST(WhiskitRigScenes, LabelsStandOnFramesOfTheirKind) {
  int rigs = 0;
  const std::filesystem::path dir =
      std::filesystem::path(TOVI_SOURCE_DIR) / "src/games/whiskit/library";
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    const engine::LibraryLoad load = engine::SymbolLibrary::fromFile(entry.path().string());
    for (const auto& symbol : load.library->symbols()) {
      const std::string_view kinds = wc::rigKinds(symbol->name);
      if (kinds.empty()) continue;
      ++rigs;
      const auto kindAt = [&](int frame) {
        return frame <= static_cast<int>(kinds.size()) ? kinds[frame - 1] : '.';
      };
      for (const auto& label : symbol->labels) {
        const char kind = kindAt(label.frame);
        EXPECT_NE(fittingKinds(label.name).find(kind), std::string::npos)
            << symbol->file << ": " << symbol->name << " \"" << label.name << "\" on frame "
            << label.frame << " of kind " << kind;
        if (label.name.find("Expnormal") != std::string::npos) {
          EXPECT_EQ(kindAt(label.frame + 1), 'T') << symbol->name << " " << label.name;
          EXPECT_EQ(kindAt(label.frame + 2), 'S') << symbol->name << " " << label.name;
        }
      }
    }
  }
  EXPECT_GE(rigs, 8);
}
