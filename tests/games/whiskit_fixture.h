#pragma once

#include <memory>

#include "frame_fixture.h"
#include "frame_tables.h"

// The Whiskit module installed and its root on the stage (so start-up has run
// and the welcome screen shows).
class WhiskitGame : public frame_test::GameFrame<frame_test::WhiskitTable> {
 protected:
  void SetUp() override { put(); }

  std::shared_ptr<whiskit::Whiskit>& root = game;
};
