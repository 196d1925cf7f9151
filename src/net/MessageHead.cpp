/*
 * Converts the 13 head bytes to and from a struct, leaving bounds and byte order to the reader and
 * writer.
 */
#include "net/MessageHead.h"

#include "net/CCRC32.h"
#include "net/MessageReader.h"
#include "net/MessageWriter.h"
#include "net/SocketResponse.h"

namespace jinhua {

MessageHead MessageHead::read(std::string_view message) {
    const MessageReader in(message);
    return {in.u16(0), in.u16(2), in.u32(4), in.u8(8)};
}

void MessageHead::write(std::string& message) const {
    // Without this, `substr` below would throw on a shorter message; an empty one becomes a bare
    // head.
    if (message.size() < kSize) message.resize(kSize);
    const uint32_t bodyCrc = CCRC32::GetInstance().Get_CRC(std::string_view(message).substr(kSize));
    MessageWriter(message)
        .u16(0, totalLength)
        .u16(2, msgCode)
        .i32(4, headParam)
        .u8(8, headFlag)
        .i32(9, bodyCrc);
}

int SocketResponse::msgCode() const {
    return MessageHead::read(data).msgCode;
}

}  // namespace jinhua
