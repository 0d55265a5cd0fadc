/*
 * Declares the living room's clips as a table, each row joining a symbol, the owner it must find
 * above it and the steps to run on given frames. A clip plays its cues on the way and at its end
 * either calls a scene method by name or moves its holder on, and so the scene learns that it may
 * continue. Repeating clips count their passes on the shared laughCnt, which starts again when a
 * cycle is complete.
 */
#include "games/zorbo/clips/Step1Clips.h"

#include "games/zorbo/clips/common/ZorboClips.h"
#include "games/zorbo/levels/Step1_Zorbo.h"

namespace zorbo::clips {

namespace {

using L = Step1_Zorbo;

// Placed on the room; shown in a character placed on it.
constexpr Owner kOnRoom = levelUp(kStep1, 1);
// The first parent is the character and the second the room, so a clip nested at another depth
// would fail this test and merely stop.
constexpr Owner kInCharacter = levelUp(kStep1, 2);

// Binds the owner for spoken lines, so a row gives just the symbol, the cue's frame, the cue, the
// last frame and the scene method to call.
constexpr Speaker said{kInCharacter};

}  // namespace

// A cycle's first action runs on its final pass and the second on the others. The knock therefore
// replays from "stop" on passes 1 to 4, and on pass 5 goes back to frame 2 and so reaches the cue
// on frame 3 again.
void registerStep1Clips(engine::ModuleRegistrar& r) {
  common::levels::registerScripts(
      r, clipGame(),
      {{"Baby_Sit_3_4_Take_Remote_986",
        kInCharacter,
        {{12, {cue("remoteSound")}},
         {14, {call("afterChangingChannel")}},
         {18, {frame("remote", 1)}},
         endWithHolder(21, "watchingTV")}},
       said("Baby_Sit_Say_Ok_Mom_983", 6, "ToviSays_ok", 26, "afterToviTalk"),
       said("Baby_Sit_Say_dontknow_Mom_985", 6, "ToviSays_dontknow", 29, "afterToviTalk"),
       said("Baby_Sit_Talk_To_User_989", 3, "ToviSays_abtDoor", 36, "afterToviTalk"),
       said("Baby_stand_Talk_To_User_919", 3, "ToviSays_abtDoor", 41, "afterToviTalk"),
       said("Baby_stand_take_InMyRoom_920", 4, "toviSays_boxInRoom", 47, "afterToviTalk"),
       // Four loops of the dance, then its ending.
       {"Babystnd3_4_Dance_917",
        kInCharacter,
        {{20,
          {stop(), needsLevel(),
           countCycle("laughCnt", 4, {playFrom("continue")}, {playFrom("Loop")})}},
         {26, {stop(), call("afterToviTalk")}}}},
       {"MC_Tv_894",
        kOnRoom,
        {{1, {stop(), cue("TVSound")}}, {2, {cue("stop_TVSound")}}, {3, {cue("stop_TVSound")}}}},
       // A knock, four quiet passes, and a knock again until the door opens.
       {"Mc_Door_knock_892",
        kOnRoom,
        {{1, {stop()}},
         {3, {cue("knock")}},
         {21,
          {stop(), needsLevel(), countCycle("laughCnt", 5, {playFrom(2)}, {playFrom("stop")})}}}},
       {"baby_Talk2mom_904", kOnRoom, {{1, {stop()}}, {7, {stop(), call("afterOpenDoor")}}}},
       {"nillo_Call_Mom_967",
        kInCharacter,
        {{15, {cue("niloSays_mumma")}},
         {36, {stop(), needsLevel(), cue("cry_Nilo"), host("cry")}}}},
       {"nillo_Pplayxylophone_959",
        kInCharacter,
        {{2, {cue("xylophone")}}, {4, {cue("xylophone2")}}}},
       {"nillo_hungryanimation_962",
        kInCharacter,
        {{1, {stop()}},
         {26, {stop(), needsLevel(), countCycle("laughCnt", 2, {host("normal")}, {playFrom(2)})}}}},
       said("mom_Talk_To_Tovi_932", 3, "momSays_changeChannel", 36, "afterMomAsk"),
       said("mom_Talk_To_Whatishappening_______935", 3, "momSays_whatIS", 36, "afterMomAsk"),
       said("mom_feeding_time_934", 3, "momSays_feedingTime", 35, "afterMomAsk"),
       {"mom_Zip_1005", kInCharacter, {{2, {cue("disappear")}}, {4, {stop(), on<L>([](L& l) {
                                                                       // Uses a typed callback because setDemand takes
                                                                       // arguments, whereas the named calls in this table
                                                                       // pass none.
                                                                       l.m.setDemand("askForRemote",
                                                                                     30);
                                                                     })}}}}});
}

}  // namespace zorbo::clips
