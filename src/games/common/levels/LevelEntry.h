#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

namespace common::levels {

// Which level a row of a game's level table is and what plays it: the level
// number (from 1), the class that plays it (named as its scene symbol, which
// need not carry the level's number) and the music that plays under it.
struct LevelEntry {
  int level = 1;
  const char* className = "";
  int music = -1;
};

// The place of a row in a table of N levels (place 0: level 1). Every level
// from 1 to N has exactly one row; `taken` marks the places seen so far.
template <std::size_t N>
constexpr std::size_t levelPlace(const LevelEntry& row, std::array<bool, N>& taken) {
  if (row.level < 1 || row.level > static_cast<int>(N) || taken[row.level - 1])
    throw std::logic_error("a level table needs one row for each level from 1");
  taken[row.level - 1] = true;
  return static_cast<std::size_t>(row.level - 1);
}

// The class names of a level table by level number, for the level container.
template <class Row, std::size_t N>
constexpr std::array<const char*, N> levelClasses(const Row (&rows)[N]) {
  std::array<const char*, N> names{};
  std::array<bool, N> taken{};
  for (const Row& row : rows) names[levelPlace(row, taken)] = row.className;
  return names;
}

// The music of a level table by level number.
template <class Row, std::size_t N>
constexpr std::array<int, N> levelMusic(const Row (&rows)[N]) {
  std::array<int, N> music{};
  std::array<bool, N> taken{};
  for (const Row& row : rows) music[levelPlace(row, taken)] = row.music;
  return music;
}

// The row of level `level`, or null when the table has none.
template <class Row, std::size_t N>
constexpr const Row* levelRow(const Row (&rows)[N], int level) {
  for (const Row& row : rows)
    if (row.level == level) return &row;
  return nullptr;
}

}  // namespace common::levels
