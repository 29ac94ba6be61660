/*
 * Exercises the vibration switch on a stage with a temporary device beneath it. A spawned
 * controller takes its state from the preferences after a frame and announces it through
 * ShakeMute, which the fixture records in order. Changes are then checked in that record, in the
 * preferences and in the haptics journal.
 */
#include <gmock/gmock.h>

#include "services/vibration_controller.h"
#include "tests/support/stage.h"
#include "tests/support/temporary_device.h"

namespace varnock::Mavo {
namespace {

using namespace testing;
using platform::Device;
using platform::JournalKind;

class Vibration : public Stage, public TemporaryDevice {
protected:
    Vibration() {
        VibrationController::ShakeMute.Connect([this](bool on) { announced.push_back(on); });
    }

    void StartController() {
        Spawn("VibrationController:");
        RunFrames(1);
    }

    std::vector<bool> announced;
};

TEST_F(Vibration, StartsOnWithNothingStoredAndTakesAnythingButOneForOff) {
    // Here -1 means that nothing is stored. That case must come first, because the later ones
    // leave a value in the preferences.
    for (const auto& [stored, isOn] : {std::pair(-1, true), {1, true}, {0, false}, {2, false}}) {
        if (stored >= 0) Device::Prefs().SetInt(VibrationController::ISVIBRATE, stored);
        GameObject& controller = Spawn("VibrationController:");
        RunFrames(1);
        EXPECT_EQ(VibrationController::IsVibrate(), isOn) << stored;
        EXPECT_EQ(announced.back(), isOn) << stored;
        // The old controller must be gone before the next is spawned, since a second one beside it
        // would remove itself.
        controller.Destroy();
        RunFrames(1);
    }
}

TEST_F(Vibration, AChangeIsAnnouncedAndStoredOnceAndSilencesPulses) {
    StartController();
    VibrationController::Impact(HapticKind::Success);
    VibrationController::SetVibrate(false);
    VibrationController::SetVibrate(false);
    VibrationController::Impact(HapticKind::Failure);
    EXPECT_THAT(announced, ElementsAre(true, false));
    // Reopens the device, which shows that the 0 outlives the run.
    Restart();
    EXPECT_EQ(Device::Prefs().GetInt(VibrationController::ISVIBRATE, 1), 0);
    EXPECT_THAT(Logged(JournalKind::haptics), HasSubstr(" Success\n"));
    EXPECT_THAT(Logged(JournalKind::haptics), Not(HasSubstr("Failure")));

    // The stored state is taken up, and announced whether or not it changed.
    VibrationController::GetShakeState();
    Device::Prefs().SetInt(VibrationController::ISVIBRATE, 1);
    VibrationController::GetShakeState();
    // The first two entries are from before. The unchanged state adds one false; the changed one
    // adds true twice, once for the change and once for the call itself.
    EXPECT_THAT(announced, ElementsAre(true, false, false, true, true));
}

TEST_F(Vibration, ASecondControllerGoesAndEachReadiesTheHapticEngine) {
    StartController();
    GameObject& second = Spawn("VibrationController:");
    RunFrames(1);
    // Its component is gone, though the object that carried it can still be asked.
    EXPECT_FALSE(second.GetComponent<VibrationController>());
    EXPECT_TRUE(VibrationController::Instance());
    EXPECT_EQ(announced.size(), 1u) << "only the staying one announces its start";

    // Ending the stage releases the haptics once, although both controllers had prepared them.
    engine.reset();
    EXPECT_THAT(Logged(JournalKind::haptics), MatchesRegex("(.* prepare\n){2}.* release\n"));
}

}  // namespace
}  // namespace varnock::Mavo
