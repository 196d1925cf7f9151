#pragma once

#include <cstdint>
#include <string>

namespace jinhua {

/// Connects an open socket to a dotted IPv4 address, waiting at most `limitMs`. The socket stays blocking or
/// non-blocking as it was.
bool connectWithin(int descriptor, const std::string& address, uint16_t port, int limitMs);

}  // namespace jinhua
