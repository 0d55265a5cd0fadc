/*
 * Builds the Act values that scripts are made of, one small function for each kind of step. Each
 * function fills the same positional fields: the kind, a first text, a second text, a whole number
 * and two coordinates. Empty braces or a 0 hold the place of a field that is skipped, so
 * reordering Act's fields would change the meaning of these lists. Nothing is carried out here; a
 * step is only data.
 */
#pragma once

#include <string_view>

#include "games/whiskit/clips/StoryClip.h"

// Short names for the steps of the story clips' scripts, so that each script
// reads like its frame table.
namespace whiskit::clips::steps {

inline Act stop() {
  return {Do::Stop};
}
inline Act cue(std::string_view c) {
  return {Do::Cue, c};
}
inline Act silence(int sound) {
  return {Do::Silence, {}, {}, sound};
}
inline Act count(std::string_view counter) {
  return {Do::Count, counter};
}
// The arguments are not in field order: loop("c", 2, "x") stores "c", "x" and then 2.
inline Act loop(std::string_view counter, int times, std::string_view from) {
  return {Do::Loop, counter, from, times};
}
inline Act host(std::string_view label) {
  return {Do::Host, {}, label};
}
inline Act send(std::string_view instance, std::string_view label) {
  return {Do::Send, instance, label};
}
inline Act play(std::string_view instance, int frame) {
  return {Do::Play, instance, {}, frame};
}
inline Act hint(std::string_view key) {
  return {Do::Hint, key};
}
// The 0 fills the whole-number field so that x and y reach the coordinate fields.
inline Act hintAt(double x, double y) {
  return {Do::HintPos, {}, {}, 0, x, y};
}
inline Act mirror() {
  return {Do::Mirror};
}
inline Act calm() {
  return {Do::Calm};
}
inline Act call(std::string_view operation) {
  return {Do::Call, operation};
}
inline Act solid() {
  return {Do::Solid};
}

// The flag travels in the whole-number field, 1 for shown and 0 for hidden; taps does the same.
inline Act show(std::string_view instance, bool shown = true) {
  return {Do::Show, instance, {}, shown ? 1 : 0};
}
inline Act frame(std::string_view instance, int n) {
  return {Do::Goto, instance, {}, n};
}
inline Act taps(std::string_view instance, bool on = true) {
  return {Do::Taps, instance, {}, on ? 1 : 0};
}
inline Act set(std::string_view field, int value) {
  return {Do::Set, field, {}, value};
}
inline Act think(std::string_view key) {
  return {Do::Think, key};
}

inline Act start(std::string_view child, int n) {
  return {Do::Start, child, {}, n};
}

inline Act rewind(int n) {
  return {Do::Rewind, {}, {}, n};
}

// Only the first coordinate is given, so the second keeps its default.
inline Act park(double x) {
  return {Do::Park, {}, {}, 0, x};
}

inline Act when(std::string_view counter, int value) {
  return {Do::When, counter, {}, value};
}

inline Act unless(std::string_view counter, int value) {
  return {Do::Unless, counter, {}, value};
}

inline Act sound(int effect) {
  return {Do::Sound, {}, {}, effect};
}

inline Act sibling(std::string_view instance, std::string_view label) {
  return {Do::Sibling, instance, label};
}

}  // namespace whiskit::clips::steps
