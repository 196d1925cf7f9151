#pragma once

/// The debug lines that explain what a server's answer means.
namespace jinhua::decoder {

/// For the reply that is one result byte.
void logResult(int msgCode, int result);
/// For the result inside a table action or its push.
void logActionResult(int msgCode, int result);
void logWrongLength(int msgCode);

}  // namespace jinhua::decoder
