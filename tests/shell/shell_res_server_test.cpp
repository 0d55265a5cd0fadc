#include <gtest/gtest.h>

#include "shell_res_support.h"

// A test refused before any request reaches the loopback server drops the
// server at once, most often before its thread has begun to listen; dropping
// it must still end that thread.
TEST(LoopbackHttpServer, StopsWhenDroppedBeforeServingAnything) {
  for (int i = 0; i < 20; ++i) restest::HttpServer server;
}
