/*
 * Holds the one set of hooks, created empty on first use.
 */
#include "services/host/HostHooks.h"

namespace services {

HostHooks& HostHooks::current() {
  static HostHooks hooks;
  return hooks;
}

}  // namespace services
