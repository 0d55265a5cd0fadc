#pragma once

#include <string>
#include <vector>

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace posyla::clips {

// One frame action of a level's clip, in the order of its frame.
struct Act {
  enum Kind {
    Stop,         // the clip stays on this frame
    Cue,          // the level's playEffects(text)
    StopSound,    // the sound controller stops id `n` (also after the level has ended)
    HolderTo,     // the holder goes to label `text` and stops
    HolderFrame,  // the holder goes to frame `n` and stops
    OuterTo,      // the holder's holder goes to label `text` and stops
    Call,         // the level's operation `text`
    ChildTo,      // the level's instance `text` to label `text2`
    ChildFrame,   // the level's instance `text` to frame `n`
    ChildNext,    // the level's instance `text` one frame on
    ChildShow,    // the level's instance `text` shown
    LevelPlay,    // the level plays on from its frame `n`
    RaiseBubble,  // the level's showBubble (n == 1: showBubble1) set
    CountPasses,  // loopCnt + 1; when it equals `n`, the acts of `then` run
    AtCount,      // when loopCnt equals `n` (not counted again), the acts of `then` run
    ResetCount,   // loopCnt = 0
    Children,     // taps reach the clip's parts (n == 1) or only the clip (n == 0)
    Pointer,      // the clip takes taps (n == 1) or none (n == 0)
  };
  Kind kind;
  std::string text = {};
  int n = 0;
  std::string text2 = {};
  std::vector<Act> then = {};
};

struct FrameActs {
  int frame;
  std::vector<Act> acts;
};

// A clip of a level: its symbol, how many parents up its level is (0: it acts
// only on its holder and on sounds) and its frame actions. It acts on the
// level only when that is a level of `level`'s number.
struct ClipScript {
  const char* symbol;
  int up;
  std::vector<FrameActs> frames;
};

// Registers every clip of `scripts` by its symbol name for a level of
// number `level`.
void registerScripts(engine::ModuleRegistrar& r, int level, const std::vector<ClipScript>& scripts);

// Shorthands for the tables.
inline Act stop() {
  return {Act::Stop, ""};
}
inline Act cue(std::string c) {
  return {Act::Cue, std::move(c)};
}
inline Act stopSound(int id) {
  return {Act::StopSound, "", id};
}
inline Act holderTo(std::string label) {
  return {Act::HolderTo, std::move(label)};
}
inline Act holderFrame(int frame) {
  return {Act::HolderFrame, "", frame};
}
inline Act outerTo(std::string label) {
  return {Act::OuterTo, std::move(label)};
}
inline Act call(std::string method) {
  return {Act::Call, std::move(method)};
}
inline Act childTo(std::string name, std::string label) {
  return {Act::ChildTo, std::move(name), 0, std::move(label)};
}
inline Act childFrame(std::string name, int frame) {
  return {Act::ChildFrame, std::move(name), frame};
}
inline Act childNext(std::string name) {
  return {Act::ChildNext, std::move(name)};
}
inline Act childShow(std::string name) {
  return {Act::ChildShow, std::move(name)};
}
inline Act levelPlay(int frame) {
  return {Act::LevelPlay, "", frame};
}
inline Act raiseBubble(int which = 0) {
  return {Act::RaiseBubble, "", which};
}
inline Act countPasses(int bound, std::vector<Act> then) {
  return {Act::CountPasses, "", bound, "", std::move(then)};
}
inline Act atCount(int bound, std::vector<Act> then) {
  return {Act::AtCount, "", bound, "", std::move(then)};
}
inline Act children(bool on) {
  return {Act::Children, "", on ? 1 : 0};
}
inline Act pointer(bool on) {
  return {Act::Pointer, "", on ? 1 : 0};
}
inline Act resetCount() {
  return {Act::ResetCount, ""};
}

}  // namespace posyla::clips
