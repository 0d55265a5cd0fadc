#pragma once

namespace shell {

// Names of loader queues.
struct ResLoaderNames {
  static constexpr const char* BlockUserOperation = "BlockUserOperation";
  static constexpr const char* Background = "Background";
  static constexpr const char* DoubleThreading = "DoubleThreading";
};

}  // namespace shell
