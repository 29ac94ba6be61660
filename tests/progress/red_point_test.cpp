/*
 * Checks that a dot reacts to its own RedPointType and to no change of another one. A change made
 * while its button is inactive shows up once the button is active again.
 */
#include <gmock/gmock.h>

#include "progress/red_point_manager.h"
#include "tests/support/stage.h"

namespace varnock {
namespace {

using RedPointTest = Stage;

TEST_F(RedPointTest, ADotFollowsItsOwnKindAndCatchesUpWhenShownAgain) {
    GameObject& button = Spawn(R"(
name: shop
RedPointCtrl: {RedPointType: NewBow, redPoint: dot}
children:
  - name: dot
)");
    const GameObject& dot = button.Child(0);
    RedPointManager& dots = RedPointManager::Instance();
    dots.SetRedPointState(RedPointType::DailyCheckin, true);
    EXPECT_FALSE(dot.IsActiveSelf());
    dots.SetRedPointState(RedPointType::NewBow, true);
    EXPECT_TRUE(dot.IsActiveSelf());

    button.SetActive(false);
    dots.SetRedPointState(RedPointType::NewBow, false);
    // The inactive button has not heard of the change yet.
    EXPECT_TRUE(dot.IsActiveSelf());
    button.SetActive(true);
    EXPECT_FALSE(dot.IsActiveSelf());
}

}  // namespace
}  // namespace varnock
