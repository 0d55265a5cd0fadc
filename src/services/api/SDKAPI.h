#pragma once

namespace services {

// Fills the global method table qvapi; the host frame's constructor calls it,
// before any content is loaded. Registering again replaces every entry by an
// equal one.
class SDKAPI {
 public:
  static void setup();
};

}  // namespace services
