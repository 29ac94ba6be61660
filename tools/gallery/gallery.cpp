/*
 * Carries out the gallery command: it writes level pictures with their shots traced, screens,
 * themes and the wardrobe into one folder. Seed, folder and flags are taken from the arguments
 * first, and what is left names levels. Each part adds what it should make to one sum and what it
 * did make to another, and the command succeeds only if the two are equal.
 */
#include <fmt/format.h>

#include "engine/draw/capture.h"
#include "play/archer/arrow_controller.h"
#include "play/state/play_state.h"
#include "tools/commands.h"
#include "tools/gallery/contact_sheet.h"
#include "tools/gallery/screens.h"
#include "tools/gallery/wardrobe.h"
#include "tools/levels/level_files.h"
#include "tools/levels/level_range.h"

namespace varnock {
namespace {

constexpr int TRACE_RADIUS = 4;
constexpr Pixel TRACE_COLOR{255, 0, 96, 255};
constexpr float TRACE_TIME = 3;

// Paints a square 8 pixels wide around the point, cut off at the picture's edges. Screen points
// count upwards from the bottom and bitmap rows downwards, hence the flip.
void Dot(Bitmap& picture, Vec2 pixel) {
    const glm::ivec2 centre(pixel.x, picture.height - pixel.y);
    for (int y = std::max(centre.y - TRACE_RADIUS, 0); y < std::min(centre.y + TRACE_RADIUS, picture.height);
         ++y) {
        for (int x = std::max(centre.x - TRACE_RADIUS, 0);
             x < std::min(centre.x + TRACE_RADIUS, picture.width); ++x) {
            picture.At(x, y) = TRACE_COLOR;
        }
    }
}

/// The level as it opens, with its name for a caption and the paths of its stored shots dotted in.
Bitmap PictureOfLevel(const Template& level, std::uint64_t seed) {
    LevelRange range(level);
    range.Open({.seed = seed});
    const Ref<PlayState> play = PlayState::GetInstance();
    play->testLevel->text = level.Name();
    Bitmap picture = CaptureScreen();

    Entity tracer;
    // The picture was taken once, at the opening. The frames that follow add only the places of
    // the arrows to it, and nothing once the level has closed.
    range.TheDriver().afterFrame.Connect(tracer, [&] {
        for (const Ref<ArrowController>& arrow : play->arrows) {
            if (arrow && play->IsLevelOpen())
                Dot(picture, play->objectsCamera->WorldToScreen(arrow->Object().Position()));
        }
    });
    range.TheDriver().Shoot(StoredShots(level));
    // Shoot() returns at the last release, so these seconds of frames trace the last arrow's
    // flight.
    range.TheDriver().Wait(TRACE_TIME);
    return picture;
}

}  // namespace

bool WriteGallery(Arguments& arguments) {
    const std::uint64_t seed = arguments.Seed();
    const std::filesystem::path folder = arguments.Word();
    const bool screens = arguments.Flag("screens"), themes = arguments.Flag("themes"),
               wardrobe = arguments.Flag("wardrobe");
    // Without words, everything; named levels alone are for looking at a level that is being made.
    const bool everything = arguments.IsEmpty() && !screens && !themes && !wardrobe;
    // Flags without names mean no levels; the call below then gets a count of 0 and writes no
    // sheet.
    const std::vector<Template> levels =
        everything || !arguments.IsEmpty() ? LevelsNamed(arguments) : std::vector<Template>{};
    std::filesystem::create_directories(folder);

    int total = static_cast<int>(levels.size());
    int made = WriteContactSheets(folder / "levels", total,
                                  [&](int index) { return PictureOfLevel(levels[index], seed); });
    if (everything || screens) {
        total += ScreenCount();
        made += WriteScreens(folder, seed);
    }
    if (everything || themes) {
        total += THEME_COUNT;
        made += WriteThemes(folder);
    }
    if (everything || wardrobe) {
        total += WardrobeCount();
        made += WriteWardrobe(folder);
    }
    // Doubled braces print as single ones, as in {"total":10,"passed":9}.
    fmt::print("{{\"total\":{},\"passed\":{}}}\n", total, made);
    return made == total;
}

}  // namespace varnock
