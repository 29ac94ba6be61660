/*
 * Checks that drawing leaves out what later opaque pictures hide, and no more than that. The first
 * tests fill a DrawCalls list by hand and read from Shown the rectangle that remains of each call,
 * in the order they were added. The last one captures a real scene and looks for gaps along the
 * seam between a clear and an opaque part.
 */
#include "engine/core/display.h"
#include "engine/draw/capture.h"
#include "engine/draw/draw_calls.h"
#include "engine/draw/sprite_renderer.h"
#include "tests/support/stage.h"

// Where the comparisons look for them, beside SDL's own.
static bool operator==(const SDL_Rect& one, const SDL_Rect& other) {
    return SDL_RectEquals(&one, &other) == SDL_TRUE;
}

static void PrintTo(const SDL_Rect& rect, std::ostream* out) {
    *out << rect.x << "," << rect.y << " " << rect.w << "x" << rect.h;
}

namespace varnock {
namespace {

constexpr SDL_Rect WHOLE{0, 0, 100, 100};

DrawCall Fill(SDL_Rect rect) {
    // What a call covers is stated apart from where it draws. Here both are the same, so it hides
    // whatever lies below its whole area.
    return {.clip = rect, .covers = rect};
}

/// A translucent picture over all of it.
DrawCall Veil(SDL_Texture& texture) {
    // Nothing is given for covers, so this call hides nothing, however large it is.
    return {.texture = &texture, .part = {0, 0, 1, 1}, .place = {0, 0, 100, 100}, .clip = WHOLE};
}

// A first fill of the whole area is followed by the covers in order; shown is what must remain of
// that first fill.
struct Hiding {
    const char* what;
    std::vector<SDL_Rect> covers;
    SDL_Rect shown;
};

TEST(DrawCalls, OnlyWhatLaterCallsCoverIsLeftOut) {
    // What remains must be a single rectangle, so a cover cuts something off only if it spans a
    // full side. The cover 90 wide would leave an L shape and changes nothing. The two halves
    // reach only 50 across each, but together they span 100 and take away the lower 50 rows.
    const Hiding cases[] = {
        {"a cover over all of it", {WHOLE}, {}},
        {"a cover across its bottom", {{0, 60, 100, 40}}, {0, 0, 100, 60}},
        {"a cover down its right", {{70, 0, 30, 100}}, {0, 0, 70, 100}},
        {"a cover across its middle, which would leave two pieces", {{0, 40, 100, 20}}, WHOLE},
        {"a cover over part of its bottom", {{0, 60, 90, 40}}, WHOLE},
        {"two halves that meet", {{0, 50, 50, 50}, {50, 50, 50, 50}}, {0, 0, 100, 50}},
        {"a band and the rest", {{0, 0, 100, 30}, {0, 30, 100, 70}}, {}},
    };
    for (const auto& [what, covers, shown] : cases) {
        DrawCalls calls;
        calls.Add(Fill(WHOLE));
        for (const SDL_Rect& cover : covers) calls.Add(Fill(cover));
        // A call that is hidden completely keeps its place in the list, with an empty rectangle.
        EXPECT_EQ(calls.Shown().front(), shown) << what;
    }
}

TEST(DrawCalls, TranslucentOrEarlierCallsHideNothingAndTurnedOnesReachFurther) {
    // A texture can only be made by a renderer, and a software renderer on a tiny surface needs no
    // window. The three are declared in this order so that the texture goes first and the surface
    // last.
    const sdl::Owned<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    const sdl::Owned<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    const sdl::Owned<SDL_Texture> texture(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1));
    DrawCalls calls;
    calls.Add(Fill(WHOLE));
    calls.Add(Veil(*texture));
    // Straight, it would lie within the cover.
    DrawCall turned = Veil(*texture);
    // Unturned it ends at x = -90 + 100 = 10, and the clip removes what is left of 0. That leaves
    // columns 0 to 9, which are exactly those of the last fill.
    turned.place = {-90, 40, 100, 20};
    turned.angle = 45;
    calls.Add(turned);
    calls.Add(Fill({0, 0, 10, 100}));

    const std::vector<SDL_Rect> shown = calls.Shown();
    // The last fill takes the left ten columns off both full-size calls. Had the veil counted as a
    // cover, nothing would be left of the first.
    EXPECT_EQ(shown[0], (SDL_Rect{10, 0, 90, 100}));
    EXPECT_EQ(shown[1], (SDL_Rect{10, 0, 90, 100}));
    // Only that something remains is asked for, not how much.
    EXPECT_FALSE(SDL_RectEmpty(&shown[2]));
    EXPECT_EQ(shown[3], (SDL_Rect{0, 0, 10, 100}));
}

class Drawing : public Stage {};

TEST_F(Drawing, OpaqueRowsHideWhatIsBehindThemAndNothingMore) {
    Display::SetSize({192, 108});
    GameObject& root = Spawn(R"(
        Canvas:
        children:
          - {SpriteRenderer: {sprite: basic/white, fit: window, color: "#ff0000"}}
          - {name: front, SpriteRenderer: {fit: window}})");
    // Clear above, opaque blue below: filtering mixes the two rows where they meet.
    Bitmap half(8, 8);
    // The lower half begins at row 4 of 8.
    for (int y = 4; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) half.At(x, y) = Pixel(0, 0, 255, 255);
    }
    root.Find("front")->GetComponent<SpriteRenderer>()->sprite = Sprite::FromBitmap(half);

    // At half size the rows fall on other places of the seam, so the mix is tested twice.
    for (const float scale : {1.0f, 0.5f}) {
        const Bitmap picture = CaptureScreen(scale);
        EXPECT_GT(picture.At(picture.width / 2, 1).r, 250) << scale;
        EXPECT_GT(picture.At(picture.width / 2, picture.height - 2).b, 250) << scale;
        // Where red and blue mix, one gains what the other loses, so their sum stays near 255. If
        // red were cut off a row too early, half of that would be missing at the seam.
        for (int y = 0; y < picture.height; ++y) {
            const Pixel pixel = picture.At(picture.width / 2, y);
            // The black behind both would darken their mix.
            EXPECT_GE(pixel.r + pixel.b, 250) << "scale " << scale << ", row " << y;
        }
    }
}

}  // namespace
}  // namespace varnock
