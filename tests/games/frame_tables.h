#pragma once

// The games' harness tables under the names the game tests know them by.

#include "support/GameTables.h"

namespace frame_test {
using support::CrumplaTable;
using support::GameTable;
using support::HaybellTable;
using support::PannikTable;
using support::PosylaTable;
using support::WhiskitTable;
using support::ZorboTable;
}  // namespace frame_test
