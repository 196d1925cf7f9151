// The side bet and the fruit machine.

#include "net/encoder/Layout.h"

namespace jinhua::encoder {
namespace {

void bet(Draft& draft) {
    draft.model.selectType = draft.number("type");
    draft.out.i32(13, draft.model.selectType);
}

// Sets `sgjCanBet` to false while the message is built, so before the server has answered.
void fruitBet(Draft& draft) {
    draft.model.sgjCanBet = false;
    bet(draft);
}

void fruitChat(Draft& draft) {
    draft.out.text(13, 750, draft.text("_schatcontent"));
}

// A total is where the last field ends: 13 + 4 = 17 with a type, 13 + 750 = 763 with a chat line.
// An entry with just a code sends a message of `MessageHead::kSize` bytes.
constexpr Layout kLayouts[] = {
    {MSG_SSC_INFO},
    {MSG_SSC_SELECT_TYPE, 17, bet},
    {MSG_SSC_RESULT, 13, [](Draft& draft) { draft.model.sscResultState = SSC_RESULT_ASKED; }},
    {MSG_SGJ_SELECT_TYPE, 17, fruitBet},
    {MSG_SGJ_INFO},
    {MSG_SGJ_RESULT},
    {MSG_ENTER_FRUIT_MACHINE},
    {MSG_EXIT_FRUIT_MACHINE},
    {MSG_SGJ_TABLE_CHAT, 763, fruitChat},
};

}  // namespace

std::span<const Layout> betLayouts() {
    return kLayouts;
}

}  // namespace jinhua::encoder
