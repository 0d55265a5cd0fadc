#include "games/pannik/clips/level1/Level1Clips.h"

#include "games/pannik/clips/common/PannikClips.h"
#include "games/pannik/levels/Step1_Pannik.h"

namespace pannik::clips {

namespace {

using L = Step1_Pannik;

// The face clip inside the trolley.
constexpr const char* kFace = "baby.innerBaby.baby1";

// The trolley stands on the level; the face's bodies four parents below it.
constexpr Owner kTrolley = levelUp(1, 1);
constexpr Owner kBody = levelUp(1, 4);

constexpr double kSectionWidth = 900;
constexpr int kRackFrames = 33;

// Where `rack1` stands at a frame of the shelves, in sections from the
// vegetables: frames 1 to 17 roll ahead, 17 to 33 roll back.
double sectionAt(int frame) {
  if (frame <= 17) return (frame - 1) / 4.0;
  return 4.0 - (frame - 17) / 4.0;
}

// The shelves slide `rack1` on every frame; on each section they stop and
// ask the level whether the trolley has arrived (rolling ahead or back).
std::vector<ScriptFrame> rackFrames() {
  std::vector<ScriptFrame> frames;
  for (int frame = 1; frame <= kRackFrames; ++frame) {
    std::vector<Step> steps{park("rack1", -kSectionWidth * sectionAt(frame))};
    if ((frame - 1) % 4 == 0) {
      steps.push_back(stop());
      steps.push_back(call(frame <= 17 ? "checkDestiny" : "checkDestiny1"));
    }
    frames.push_back({frame, std::move(steps)});
  }
  return frames;
}

// A section-button holder: stopped, the button inside takes taps.
ClipScript sectionHolder(const char* symbol) {
  return {symbol, kAlone, atEach({1, 2}, {stop(), children(true)})};
}

}  // namespace

std::vector<ClipScript> level1Scripts() {
  return {
      {"Symbol33_55",
       kTrolley,
       {{1, {stop()}},
        {17, {stop(), call("moveRack")}},
        {34,
         {needsLevel(), on<L>([](L& l) {
            l.canPick = true;
            l.m.faceTo("hereThere");
          }),
          call("changeButton"), rewind(1)}}}},
      {"objrackanimation_135", kTrolley, rackFrames()},
      // The request shows only once the bubble is open.
      {"hintanimation1_192",
       kAlone,
       {{1, {stop(), visible("hint", false)}},
        {2, {visible("hint", false)}},
        {3, {visible("hint", false)}},
        {4, {stop(), visible("hint", true)}}}},
      {"bodyBabyhappymallcopy_77", kBody, {{1, {cue("watch")}}, {31, {stop(), call("showOrder")}}}},
      {"bodyBabylaughmallcopy3_76",
       kBody,
       {{9, {stop(), set("waitingTime", 0), send(kFace, "normal")}}}},
      {"bodyBabysayingnomall_73", kBody, {{17, {send(kFace, "normal")}}}},
      sectionHolder("Symbol22_203"),
      sectionHolder("Symbol23_206"),
      sectionHolder("Symbol26_210"),
      {"brinjalbunch_173", kAlone, {{1, {button()}}}},
      {"tomatobunch_170", kAlone, {{1, {button()}}}},
      {"carrot001_128", kAlone, {{1, {stop(), button()}}}},
  };
}

carrot01_127::carrot01_127() {
  addFrameScript(1, [this] { setButtonMode(false); });
}

}  // namespace pannik::clips
