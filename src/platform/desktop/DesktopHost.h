#pragma once

#include <functional>
#include <string>

#include "platform/JavaHost.h"
#include "platform/desktop/PicturePicker.h"

namespace jinhua {

struct Question {
    std::string title;
    /// May hold line breaks.
    std::string text;
    std::string confirmCaption;
    std::string cancelCaption;
};

/// Takes the Java layer's place on a desktop. Payments and sharing are simulated, and say so; nothing is
/// installed.
class DesktopHost final : public JavaHost {
public:
    using Answer = std::function<void(bool confirmed)>;
    /// Shows a question in the game's window. Only the first call of `answer` counts, and dropping it
    /// uncalled, as when the box goes with its scene, counts as cancelling.
    using Ask = std::function<void(const Question& question, Answer answer)>;

    explicit DesktopHost(Ask ask, std::vector<Command> fileChoosers = desktopFileChoosers());

    engine::Value call(const JavaCall& call) override;

private:
    struct PaymentService;

    void ask(const Question& question, Answer answer) const;
    void checkOut(const PaymentService& service, int item, const std::string& order) const;
    void share(int event, const std::string& destination) const;

    Ask ask_;
    PicturePicker picker_;
};

}  // namespace jinhua
