#pragma once

#include <memory>

#include "frame_fixture.h"
#include "frame_tables.h"

// The Zorbo module installed and its root on the stage (so start-up has run
// and the welcome screen shows).
class ZorboGame : public frame_test::GameFrame<frame_test::ZorboTable> {
 protected:
  void SetUp() override { put(); }

  std::shared_ptr<zorbo::Zorbo>& root = game;
};
