/*
 * Sends touches to a SwipePager and checks whether each counted as a swipe and where the content
 * came to rest.
 */
#include "screens/common/SwipePager.h"

#include "support/Stage.h"

namespace jinhua {
namespace {

using namespace engine;

using SwipePaging = support::Stage;

TEST_F(SwipePaging, FiftyPointsAlongTheAxisAndInsideTheAreaTurnOnePage) {
    Node* const content = runEmptyScene()->add(Node::create());
    SwipePager pager(content,
                     {.area = {0, 0, 960, 510}, .firstPage = {0, 510}, .step = {0, 510}, .pageCount = 3});

    // The rows build on one another, as the pager keeps its page. A way of 400 ends at y 600,
    // outside the area of height 510. On the first and last page a swipe outwards counts but turns
    // nothing.
    const struct {
        Vec2 way;
        bool swipe;
        int page;
    } touches[] = {
        {{0, 49}, false, 0}, {{300, 0}, false, 0}, {{0, 400}, false, 0}, {{0, -50}, true, 0},
        {{0, 50}, true, 1},  {{0, 300}, true, 2},  {{0, 50}, true, 2},   {{0, -50}, true, 1},
    };
    for (const auto& [way, swipe, page] : touches) {
        const Vec2 start = {300, 200};
        const Touch touch = {.location = start + way, .start = start};
        pager.began();
        pager.moved(touch);
        EXPECT_EQ(pager.ended(touch), swipe) << way.y;
        wait(0.25f);
        EXPECT_EQ(content->position(), Vec2(0, 510 * (page + 1))) << way.y;
    }
}

}  // namespace
}  // namespace jinhua
