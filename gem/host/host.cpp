/*
 * Holds one host pointer, never deleted here; install must precede current.
 */
#include "gem/host/host.h"

namespace gemhost {
namespace {
Host* g_host = nullptr;
}

void install(Host* host) { g_host = host; }
bool installed() { return g_host != nullptr; }
Host& current() { return *g_host; }

}  // namespace gemhost
