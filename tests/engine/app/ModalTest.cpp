/*
 * Checks the order in which layers are asked for a touch when some of them are modal. Each probe
 * adds its letter to a shared text when asked and by default refuses, so one tap spells out the
 * whole order.
 */
#include "support/Stage.h"

namespace engine {
namespace {

class Modal : public support::Stage {
protected:
    /// Notes its name when it is asked for a touch.
    class Probe : public Layer {
    public:
        Probe(char name, std::string& asked) : name_(name), asked_(asked) {}
        bool takes = false;

    private:
        bool ccTouchBegan(const Touch&) override {
            asked_ += name_;
            return takes;
        }

        char name_;
        std::string& asked_;
    };

    Probe* addProbe(Node* parent, char name, int z, int priority, bool modal = false) {
        Probe* const probe = parent->add(make<Probe>(name, asked_), z, kNoTag);
        probe->enableTouch(priority);
        probe->setModal(modal);
        return probe;
    }

    std::string askedByATap() {
        asked_.clear();
        tap(Vec2(480, 320));
        return asked_;
    }

private:
    std::string asked_;
};

// Over or in U come s, t and e, sorted by priority, then U itself. L follows with its child m,
// although its priority of -129 is ahead of U's 1, and then c, which lies beneath both. The
// multi-touch probe is asked last even though it is in U.
TEST_F(Modal, ComesAfterWhatIsInOrOverItAndBeforeWhatIsBeneath) {
    Layer* const screen = runEmptyScene();
    Probe* const upper = addProbe(screen, 'U', 20, 1, true);
    Probe* const lower = addProbe(screen, 'L', 10, -129, true);
    addProbe(screen, 'c', 5, priority::kMenu);
    addProbe(lower, 'm', 1, priority::kMenu);
    addProbe(upper, 'e', -1, 2);
    addProbe(upper, 't', 1, priority::kTableView);
    addProbe(upper, '*', 2, priority::kMultiTouch);
    addProbe(screen, 's', 30, -200);
    EXPECT_EQ(askedByATap(), "steUmLc*");

    upper->takes = true;
    EXPECT_EQ(askedByATap(), "steU");

    upper->removeFromParent();
    lower->takes = true;
    EXPECT_EQ(askedByATap(), "smL");
}

// Hidden, M is still asked but by its plain priority, after c; shown, it would come first.
TEST_F(Modal, CoversNothingWhileHidden) {
    Layer* const screen = runEmptyScene();
    addProbe(screen, 'c', 1, priority::kMenu);
    addProbe(screen, 'M', 2, 1, true)->setVisible(false);
    EXPECT_EQ(askedByATap(), "cM");
}

}  // namespace
}  // namespace engine
