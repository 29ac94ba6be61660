/*
 * Plays the whole game for the tests built on Field. A test may first lay its own levels over the
 * content, then Enter() starts the driver and taps through the menus, and Fire() and the screen
 * helpers work on the running round. Sounds and log lines gather from construction on, and the
 * destructor judges the log.
 */
#include "tests/support/field.h"

#include <fstream>

#include "engine/audio/audio_source.h"
#include "framework/states/zo_state_manager.h"
#include "play/archer/arrow_controller.h"

namespace varnock {

Field::Field() {
    AudioSource::started.Connect(listener,
                                 [this](const AudioSource& source) { sounds.push_back(source.clip.Path()); });
}

Field::~Field() {
    // The game ends first, so that errors logged during its shutdown are still caught by the check
    // below.
    game.reset();
    EXPECT_THAT(log.errors, testing::IsEmpty());
    // What a player would see as a gap, a silence or a bracketed key.
    for (const char* missing :
         {"missing sprite", "Couldn't find AudioClip", "there is no archer", "has no key"})
        EXPECT_THAT(log.warnings, testing::Not(testing::Contains(testing::HasSubstr(missing))));
}

// A template is written to a file numbered by its place in the list, while a path is used as it
// stands: {"levels/a", "{...}"} gives the round "levels/a, levels/trial_1, ". YAML's flow lists
// allow the trailing comma.
void Field::UseLevels(const std::vector<std::string>& levels) {
    const auto write = [this](const std::string& path, const std::string& text) {
        std::filesystem::create_directories((overlay.path / path).parent_path());
        std::ofstream(overlay.path / path) << text;
    };
    std::string round;
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const bool isPath = levels[index].starts_with("levels/");
        const std::string path = isPath ? levels[index] : fmt::format("levels/trial_{}", index);
        if (!isPath) write(path + ".yaml", levels[index]);
        round += path + ", ";
    }
    // Doubled braces come out as single ones. All three chapters share one world through the YAML
    // anchor.
    write("config/levels_data.yaml", fmt::format(R"(
        emptyLevel: levels/special/empty
        giftLevel: levels/special/empty
        ChapterInfo_1: &world {{ThemeType: [FOREST_1, FOREST_2, FOREST_3], Rounds: [[{}]]}}
        ChapterInfo_2: *world
        ChapterInfo_3: *world)",
                                                 round));
    Content::AddOverlay(overlay.path);
}

std::string Field::LevelOf(const std::string& children, int archerX, bool ground) {
    return fmt::format(
        "{{use: kit/level, with: {{ground: {}}}, children: [{{use: kit/archer, with: {{x: {}}}}}, {}]}}",
        ground, archerX, children);
}

void Field::Enter(const Driver::Options& options) {
    game.emplace(options);
    TapIntoRound(1);
    game->WaitForLevel();
}

void Field::TapIntoRound(int number) {
    for (const std::string& button :
         {std::string("play"), std::string("world_FOREST"), fmt::format("round_{}", number)}) {
        // The outcome of this wait is not looked at; the tap follows in any case, and the
        // assertion at the end decides.
        game->WaitUntil([&] { return game->CanTap(button); }, 5);
        game->Wait(0.6f);
        game->Tap(button);
    }
    // ASSERT_TRUE leaves this function alone, so the caller carries on after a failure.
    ASSERT_TRUE(WaitForScreen("PlayState"));
}

Ref<ArrowController> Field::Fire(Vec2 drag) {
    game->Wait(0.3f);
    game->Drag({}, drag);
    // The newest arrow is the last in the list.
    return Play().arrows.at(Play().arrows.size() - 1);
}

Vec2 Field::PlaceOf(const Component& thing) {
    // Taking off the camera's offset keeps the place the same while the view scrolls.
    return thing.Object().Position() - Play().cameraOffset;
}

std::string Field::TopScreen() {
    const Ref<ZoStateManager> manager = ZoStateManager::GetInstance();
    // Empty text stands for no manager or no open screen. Dereferencing inside typeid gives the
    // screen's actual class, not ZoGameState.
    const ZoGameState* top = manager ? manager->GetTopState().Get() : nullptr;
    return top ? TypeName(typeid(*top)) : "";
}

bool Field::WaitForScreen(const std::string& name) {
    return game->WaitUntil([&] { return TopScreen() == name; }, 15);
}

}  // namespace varnock
