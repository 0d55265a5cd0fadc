#pragma once

#include <httplib.h>

#include "tools/publisher/RequestBounds.h"

namespace tools {

// The HTTP library's server with each request held to the bounds. Alone, the
// library waits for a request as long as its bytes keep coming, reads a body
// of any length (answering a declared one past its limit only after a read
// stall), inflates an encoded one, and serves as many connections at once as
// the machine has cores, 8 at least.
class BoundedServer : public httplib::Server {
 public:
  explicit BoundedServer(RequestBounds bounds);

  // Lets more connections wait to be accepted than the library's 5; call
  // once bound.
  void deepenBacklog();

 private:
  bool process_and_close_socket(socket_t sock) override;

  RequestBounds bounds_;
};

}  // namespace tools
