#pragma once

#include <optional>
#include <string>

#include "net/SocketRequest.h"

namespace jinhua {

class ControlCenter;

namespace encoder {

/// The whole message for a request. Also notes in the model what the decoder will need to understand the
/// reply. Nothing for a code that is not a request, and for a request that the client itself refuses.
std::optional<std::string> encode(const SocketRequest& request, ControlCenter& model);

bool isForMasterServer(int msgCode);
/// A request that runs in the background and never shows the wait spinner.
bool isSilent(int msgCode);

}  // namespace encoder
}  // namespace jinhua
