/*
 * Pictures the archers, bows, shirts, hats and themes. Archers and themes need a running game:
 * each makes a Driver, sets the mode through WholeGameCtrl, enters a round and captures the
 * screen. Bows, shirts and hats are put together from sprites on a Board and need no game. Apart
 * from the themes, which are saved as whole screenshots, the pictures go onto contact sheets.
 */
#include "tools/gallery/wardrobe.h"

#include <fmt/format.h>

#include "engine/core/names.h"
#include "engine/draw/capture.h"
#include "engine/draw/sprite.h"
#include "play/archer/character_ctrl.h"
#include "play/state/play_state.h"
#include "play/themes/theme_types.h"
#include "screens/shell/game_manager.h"
#include "screens/shell/whole_game_ctrl.h"
#include "tools/driver.h"
#include "tools/gallery/contact_sheet.h"
#include "tools/jobs.h"

namespace varnock {
namespace {

constexpr Pixel PARCHMENT{243, 227, 195, 255};
// The ids in the order of the sheets. With six poses each, a sheet of twelve holds two archers.
constexpr int ARCHERS[] = {0, 1000, 1001, 1002, 1003, 1004, 1005, 1006};
/// Aiming, three moods after a shot, and the idle variants beyond the first.
constexpr int POSES = 6;
// Bows are numbered from 1 in the sprite names, their frames from 0.
constexpr int BOWS = 11, BOW_FRAMES = 16;
// Shirts and hats are numbered from 0, so a job's index is the number in the sprite name.
constexpr int SHIRTS = 31, HATS = 22, THEMES = THEME_COUNT;
/// A round with no hint over it; the themes change every 60.
constexpr int SHOW_ROUND = 2, ROUNDS_PER_THEME = 60, THEMES_PER_WORLD = 3;
/// From the feet to the bottom of an archer's picture.
constexpr int BELOW_FEET = 24;

/// Lays sprites on a picture, fitted into boxes in pixels.
struct Board {
    // Exactly the size of a cell, so the contact sheet's resizing doesn't change its scale.
    Bitmap picture{CELL_WIDTH, CELL_HEIGHT, PARCHMENT};

    /// Puts the sprite's pivot at `at`, at `scale` pixels to the unit.
    void Place(const std::string& name, Vec2 at, float scale) {
        const Sprite sprite = Sprite::Load(name);
        if (!sprite) throw std::runtime_error("no sprite " + name);
        const Rect box = sprite.Box();
        const Bitmap pixels = sprite.Pixels();
        const glm::ivec2 size(box.Size() * scale);
        // A sprite that shrinks to less than a pixel either way leaves nothing to draw.
        if (size.x <= 0 || size.y <= 0) return;
        // The sprite's box is measured from its pivot with y upwards, the picture with y
        // downwards, so the top edge comes from max.y. A box from (-10, -5) to (10, 15) placed at
        // (100, 100) with scale 2 starts at (80, 70).
        Blend(pixels.Resized(size.x, size.y), glm::ivec2(at.x + box.min.x * scale, at.y - box.max.y * scale));
    }

    /// Fits the sprite into the box, keeping its proportions, and centres it there.
    void Fit(const std::string& name, Rect slot) {
        const Sprite sprite = Sprite::Load(name);
        if (!sprite) throw std::runtime_error("no sprite " + name);
        const Vec2 size = sprite.Box().Size();
        // The smaller ratio wins, so the sprite fills the slot one way and doesn't overflow it the
        // other way.
        const float scale = std::min(slot.Size().x / size.x, slot.Size().y / size.y);
        const Rect box = sprite.Box();
        // Place() wants the pivot, not the middle, so the pivot is moved by the box centre's
        // distance from it. The signs differ because y is flipped: a centre 5 units above the
        // pivot puts the pivot 5 units times the scale below the slot's centre.
        Place(name, slot.Centre() + Vec2(-box.Centre().x, box.Centre().y) * scale, scale);
    }

    // Lays the layer over the picture by its alpha and skips the pixels that fall outside. The
    // result is opaque: at alpha 51, a fifth of the new colour is mixed with four fifths of the
    // old.
    void Blend(const Bitmap& layer, glm::ivec2 topLeft) {
        for (int y = 0; y < layer.height; ++y) {
            for (int x = 0; x < layer.width; ++x) {
                const glm::ivec2 at = topLeft + glm::ivec2(x, y);
                if (at.x < 0 || at.y < 0 || at.x >= picture.width || at.y >= picture.height) continue;
                const Pixel over = layer.At(x, y);
                Pixel& under = picture.At(at.x, at.y);
                const float alpha = over.a / 255.0f;
                under = Pixel(glm::vec3(over) * alpha + glm::vec3(under) * (1 - alpha), 255);
            }
        }
    }
};

// Takes a piece the size of a cell. The corner may lie outside the source, even at negative
// coordinates; what the source doesn't cover stays parchment.
Bitmap Crop(const Bitmap& from, glm::ivec2 topLeft) {
    Bitmap part(CELL_WIDTH, CELL_HEIGHT, PARCHMENT);
    for (int y = 0; y < CELL_HEIGHT; ++y) {
        for (int x = 0; x < CELL_WIDTH; ++x) {
            const glm::ivec2 at = topLeft + glm::ivec2(x, y);
            if (at.x >= 0 && at.y >= 0 && at.x < from.width && at.y < from.height)
                part.At(x, y) = from.At(at.x, at.y);
        }
    }
    return part;
}

/// The archer as the player sees it on the field, close up.
Bitmap PictureOfArcher(int id, int pose) {
    Driver driver;
    WholeGameCtrl& game = WholeGameCtrl::Instance();
    game.isForTest = true;
    // The archer and the mode are chosen before the round is entered, since the archer is looked
    // up on the field once the level is open.
    game.characterId = id;
    WholeGameCtrl::curGameMode = GameMode::FOREST;
    GameManager::Instance().GoToGame(SHOW_ROUND);
    driver.WaitForLevel();
    PlayState& play = *PlayState::GetInstance();
    const Ref<CharacterCtrl> archer = play.layerHangmans->GetComponentInChildren<CharacterCtrl>();
    if (!archer) throw std::runtime_error("no archer on the field");
    constexpr Mood MOODS[] = {Mood::Happy, Mood::Angry, Mood::Negative};
    // Pose 0 stays as the round opens. Poses 1 to 3 pick a mood, and 4 and 5 set the idle variant
    // to 1 and 2.
    if (pose > 0) archer->SetCharacterAniState(true);
    if (pose >= 1 && pose <= 3) archer->SetMood(MOODS[pose - 1]);
    if (pose > 3) archer->animator->SetInteger("Blend_Idle", pose - 3);
    // Runs a second of frames so that the pose set above shows in the capture.
    driver.Wait(1);
    const Bitmap screen = CaptureScreen();
    const Vec2 feet = play.objectsCamera->WorldToScreen(archer->Object().Position());
    // Centres the cell on the archer but keeps it on the screen: feet at x = 200 would give -120,
    // which becomes 0. The screen must be at least as wide as a cell, as clamp() needs its bounds
    // in order.
    const int left = std::clamp(static_cast<int>(feet.x) - CELL_WIDTH / 2, 0, screen.width - CELL_WIDTH);
    // The feet's height counts from the bottom, so it is turned into a row first. The cut starts
    // 336 rows above that, which leaves 24 below the feet.
    return Crop(screen, glm::ivec2(left, screen.height - feet.y - CELL_HEIGHT + BELOW_FEET));
}

/// Every frame of the bow's draw, and its arrow beneath.
Bitmap PictureOfBow(int bow) {
    Board board;
    constexpr int PER_ROW = 8, ROW_HEIGHT = 150, ARROW_HEIGHT = 50;
    const float width = static_cast<float>(CELL_WIDTH) / PER_ROW;
    for (int frame = 0; frame < BOW_FRAMES; ++frame) {
        // Eight frames to a row, each 80 pixels wide: frame 9 is in column 1 of row 1, at (80,
        // 150).
        const Vec2 corner(frame % PER_ROW * width, frame / PER_ROW * ROW_HEIGHT);
        board.Fit(fmt::format("bows/bow_{}_{}", bow, frame),
                  {corner + Vec2(4), corner + Vec2(width, ROW_HEIGHT) - Vec2(4)});
    }
    // Two rows of frames end at 300, so the arrow's slot runs from 304 to 354, inside the 360 of
    // the cell.
    board.Fit(fmt::format("bows/arrow_{}", bow),
              {{20, 2.0f * ROW_HEIGHT + 4}, {CELL_WIDTH - 20, 2.0f * ROW_HEIGHT + 4 + ARROW_HEIGHT}});
    return board.picture;
}

/// The shirt's icon beside the body and sleeves that the doll wears.
Bitmap PictureOfShirt(int shirt) {
    Board board;
    const std::string folder = fmt::format("skins/skin_{}/", shirt);
    board.Fit(fmt::format("{}t-shirt_{}", folder, shirt), {{10, 40}, {290, 320}});
    board.Fit(fmt::format("{}body_skin_{}", folder, shirt), {{320, 30}, {480, 330}});
    board.Fit(fmt::format("{}hand_left_up_skin_{}", folder, shirt), {{500, 30}, {560, 330}});
    board.Fit(fmt::format("{}hand_right_up_skin_{}", folder, shirt), {{570, 30}, {630, 330}});
    return board.picture;
}

/// The hat on the dummy's head, as the unlock screen puts them together, and on its own.
Bitmap PictureOfHat(int hat) {
    constexpr float SCALE = 1.1f, HEAD_SCALE = 0.8f, HAT_SCALE = 2.4f, HAT_ABOVE_HEAD = 55;
    Board board;
    const Vec2 head(200, 230);
    board.Place("hats/dummy", head, HEAD_SCALE * SCALE);
    // Drawn after the dummy, so it covers the head. Rows count downwards, so subtracting 55 * 1.1
    // = 60.5 raises the hat's pivot above the head's.
    board.Place(fmt::format("hats/hat_{}", hat), head - Vec2(0, HAT_ABOVE_HEAD * SCALE), HAT_SCALE * SCALE);
    board.Fit(fmt::format("hats/hat_{}", hat), {{400, 80}, {600, 280}});
    return board.picture;
}

/// A round of the world in that theme, as it opens.
JobResult WriteTheme(const std::filesystem::path& folder, int theme) {
    Driver driver;
    // Three themes to a world: theme 4 is 4 / 3 = 1, the desert, and 4 % 3 = 1 makes it round 2 +
    // 60 = 62. A theme past the third world makes at() throw.
    WholeGameCtrl::curGameMode =
        std::array{GameMode::FOREST, GameMode::DESERT, GameMode::NIGHT}.at(theme / THEMES_PER_WORLD);
    GameManager::Instance().GoToGame(SHOW_ROUND + theme % THEMES_PER_WORLD * ROUNDS_PER_THEME);
    driver.WaitForLevel();
    driver.Wait(1);
    const std::string name(EnumName(static_cast<ThemeType>(theme)));
    driver.Screenshot(folder / fmt::format("theme_{}.png", name));
    return {true, name};
}

}  // namespace

int WriteWardrobe(const std::filesystem::path& folder) {
    // The index runs through the poses of one archer before the next: 13 is ARCHERS[2] in pose 1.
    int made = WriteContactSheets(folder / "archers", std::ssize(ARCHERS) * POSES, [](int index) {
        return PictureOfArcher(ARCHERS[index / POSES], index % POSES);
    });
    made += WriteContactSheets(folder / "bows", BOWS, [](int index) { return PictureOfBow(index + 1); });
    made += WriteContactSheets(folder / "shirts", SHIRTS, PictureOfShirt);
    made += WriteContactSheets(folder / "hats", HATS, PictureOfHat);
    return made;
}

int WardrobeCount() {
    // Has to add up the same counts that WriteWardrobe() passes on, or the gallery's total and its
    // successes can't agree. Now that is 48 + 11 + 31 + 22 = 112.
    return std::ssize(ARCHERS) * POSES + BOWS + SHIRTS + HATS;
}

int WriteThemes(const std::filesystem::path& folder) {
    // The job's index is the theme's number, which WriteTheme() turns into a world, a round and a
    // file name.
    const std::vector<JobResult> results =
        RunJobs(THEMES, [&](int theme) { return WriteTheme(folder, theme); });
    int made = 0;
    for (const JobResult& result : results) {
        if (result.passed)
            ++made;
        else
            fmt::print("FAIL theme {}\n", result.output);
    }
    return made;
}

}  // namespace varnock
