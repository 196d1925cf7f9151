#pragma once

#include <array>
#include <string>
#include <string_view>

namespace jinhua {

/// A numbered command with two integers and up to three byte buffers of its own, for `CCQueue`.
/// A plain value, so that it can cross threads.
class CmdBase {
public:
    struct Paras {
        int cmdId = 0;
        int first = -1;
        int second = -1;
        std::array<std::string, 3> buffers;
    };

    /// Each sets the id and what it is given; the rest stays, and so does a buffer in place of an empty one.
    void setParas(int id, int first);
    void setParas(int id, int first, int second);
    void setParas(int id, std::string_view buffer1, std::string_view buffer2, std::string_view buffer3 = {});
    void setParas(int id, int first, int second, std::string_view buffer1, std::string_view buffer2 = {});

    const Paras& getParas() const { return paras_; }

private:
    Paras paras_;
};

}  // namespace jinhua
