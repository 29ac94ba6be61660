/*
 * Drives four interface components on a bare stage, advancing time by hand with Run and RunFrames
 * and then reading their state. The list and the animation are spawned from short scene texts,
 * while the loading mask and the dialog are reached through static calls. The mask's callbacks are
 * static too, so each wait has to set its own before it starts.
 */
#include <numeric>

#include "engine/scene/scene.h"
#include "framework/extensions/transform.h"
#include "framework/ui/dialog.h"
#include "framework/ui/loading_mask.h"
#include "framework/ui/scrollable_area_controller.h"
#include "framework/ui/zo_frame_animation.h"
#include "play/loc_round_data_manager.h"
#include "tests/support/state_stage.h"

namespace varnock {
namespace {

using InterfaceKit = StateStage;

TEST_F(InterfaceKit, APooledListShowsTheRightCellsWhereverItIsScrolled) {
    for (int round = 0; round < 20; ++round)
        LocRoundDataManager::Instance().SetRoundStar(GameMode::FOREST, round, 1);
    GameObject& list = Spawn(R"(
space: picture
ScrollView: {size: [200, 500], content: content}
ScrollableAreaController: {cellTemplate: cell, content: content, NUMBER_OF_COLUMNS: 2, cellHeight: 100, spacingX: 10}
children: [{name: content}, {name: cell, active: false, ScrollableCell: {}}]
)");
    GameObject& content = *list.Find("content");
    // Rows are 110 apart, cellHeight 100 plus spacing 10, and two entries share a row, so entry 5
    // is in row 2 at y = -54 - 220 = -274. Values are sorted because child order need not follow
    // list order. The child count must stay 12 even when fewer cells are shown: spare cells stay
    // in the pool.
    const auto expectCells = [&](int first, int count) {
        std::vector<int> shown, wanted(count);
        for (const auto& cell : Extensions_Transform::GetChildrenComponent<ScrollableCell>(content, false)) {
            shown.push_back(std::any_cast<int>(cell->DataObject()));
            EXPECT_EQ(cell->Object().LocalPosition().y, -54 - 110 * (shown.back() / 2));
        }
        std::ranges::sort(shown);
        std::iota(wanted.begin(), wanted.end(), first);
        EXPECT_EQ(shown, wanted);
        EXPECT_EQ(content.ChildCount(), 12);
    };
    std::vector<std::any> data;
    for (int i = 0; i < 61; ++i) data.emplace_back(i);

    list.GetComponent<ScrollableAreaController>()->InitializeWithData(data, true);
    Run(0.1f);
    expectCells(20, 12);
    // Offset 340 passes three full rows of 110, so entry 6 comes first. The 61 entries fill 31
    // rows; 9000 lies past the end and must show the last six rows, entries 50 to 60, which makes
    // 11.
    for (const auto [y, first, count] : {std::array{340, 6, 12}, {9000, 50, 11}, {-300, 0, 12}}) {
        content.SetLocalY(static_cast<float>(y));
        RunFrames(1);
        expectCells(first, count);
    }
    list.GetComponent<ScrollableAreaController>()->InitializeWithData({0, 1, 2}, true);
    RunFrames(2);
    expectCells(0, 3);
}

TEST_F(InterfaceKit, TheOverlayContinuesWhenReadyAndOtherwiseGivesUp) {
    bool ready = false;
    int continued = 0;
    const auto wait = [&](int seconds) {
        LoadingMask::ListenLoadOver = [&] { return ready; };
        LoadingMask::CallOnLoadOver = [&] { ++continued; };
        LoadingMask::WaitTime(seconds);
    };
    wait(2);
    const Ref<LoadingMask> mask = Scene::FindComponent<LoadingMask>();
    Run(1.5f);
    EXPECT_EQ(mask->txtHint->text + mask->txtTime->text, "LOADING..1");
    Run(1);
    EXPECT_EQ(mask->txtHint->text, "Couldn't load");
    Run(1);
    EXPECT_FALSE(mask->IsActive() || LoadingMask::CallOnLoadOver || continued);

    wait(10);
    EXPECT_EQ(mask->txtTime->text, "10");
    ready = true;
    Run(1.1f);
    EXPECT_EQ(continued, 1);
    // Here ready is already true, so WaitTime itself has to call the continuation and hide the
    // mask: no time is run before the checks.
    wait(10);
    EXPECT_EQ(continued, 2);
    EXPECT_FALSE(mask->IsActive());
}

TEST_F(InterfaceKit, ADialogRunsOneChoiceAfterItHasClosed) {
    std::string chosen;
    Dialog& dialog = Dialog::Instance().Alert({
        {"submit", DialogParams{"Yes", [&] { chosen += "yes"; }}},
        {"cancel", DialogParams{"No", [&] { chosen += Dialog::CheckActivity() ? "too early" : "no"; }}},
    });
    Run(0.2f);
    Tap(dialog.btnCancel->Bounds().Centre());
    // The second tap comes while the first choice is still pending. Since the callbacks append,
    // running both would leave more than "no" in chosen.
    Tap(dialog.btnSubmit->Bounds().Centre());
    Run(0.2f);
    EXPECT_EQ(chosen, "no");
}

TEST_F(InterfaceKit, AFrameAnimationStopsOrLoopsAtItsStopFrame) {
    const auto bow =
        Spawn("SpriteRenderer:\nZoFrameAnimation: {frames: 'bows/bow_1_{0..15}', frameTime: 0.1}")
            .GetComponent<ZoFrameAnimation>();
    bow->GotoAndPlay(2, 6);
    Run(1);
    EXPECT_TRUE(bow->paused);
    EXPECT_EQ(bow->Object().GetComponent<SpriteRenderer>()->sprite.Name(), "bows/bow_1_6");
    bow->loop = true;
    bow->Play();
    // At 0.1 s a frame, 0.15 s is one step. It leads from stop frame 6 to frame 0, not back to
    // frame 2 where the first playback began.
    Run(0.15f);
    EXPECT_EQ(bow->currentFrame, 0);
}

}  // namespace
}  // namespace varnock
