#pragma once

#include <string_view>

#include "games/common/levels/RuleTable.h"

namespace crumpla::machinery {

// The special pick a tap on `name` makes: the first of `rows` hit at `name`
// whose demand is open (`open(row)`), or null; `named` tells whether any
// row is hit at `name`, so that a tap on a special pick whose demand is not
// open picks nothing else either.
template <class Rows, class Open>
auto specialRow(const Rows& rows, std::string_view name, bool& named, Open&& open) {
  named = false;
  return common::levels::firstRule(rows, [&](const auto& row) {
    if (name != row.hit) return false;
    named = true;
    return open(row);
  });
}

}  // namespace crumpla::machinery
