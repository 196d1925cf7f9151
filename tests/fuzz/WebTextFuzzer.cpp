// Hands one body to every reader of the web API's text replies.

#include <cstdint>
#include <cstdlib>

#include "engine/core/Format.h"
#include "net/WebText.h"

namespace jinhua {
namespace {

/// Written out again, the lines must be the start of the body: nothing is invented or skipped.
void checkBoard(std::string_view body) {
    std::string written;
    for (const WebBoardLine& line : readWebBoard(body)) {
        written += engine::format("%04d%04zu", line.kind, line.text.size()) + line.text;
    }
    if (!body.starts_with(written)) std::abort();
}

}  // namespace
}  // namespace jinhua

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    jinhua::checkBoard(body);
    return 0;
}
