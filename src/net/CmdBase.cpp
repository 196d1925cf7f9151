/*
 * Fills a command's values through overloads that build on one another, so repeated calls add to
 * the same `paras_`.
 */
#include "net/CmdBase.h"

namespace jinhua {

void CmdBase::setParas(int id, int first) {
    paras_.cmdId = id;
    paras_.first = first;
}

void CmdBase::setParas(int id, int first, int second) {
    setParas(id, first);
    paras_.second = second;
}

void CmdBase::setParas(int id, std::string_view buffer1, std::string_view buffer2, std::string_view buffer3) {
    paras_.cmdId = id;
    const std::array given{buffer1, buffer2, buffer3};
    for (size_t i = 0; i < given.size(); ++i) {
        if (!given[i].empty()) paras_.buffers[i] = given[i];
    }
}

void CmdBase::setParas(int id, int first, int second, std::string_view buffer1, std::string_view buffer2) {
    setParas(id, first, second);
    // The third buffer is left at its empty default, so `buffers[2]` keeps whatever an earlier
    // call stored.
    setParas(id, buffer1, buffer2);
}

}  // namespace jinhua
