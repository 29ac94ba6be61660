/*
 * Builds small GIFs in memory and checks how they are composed, which ones are refused, and that
 * damage leads to a refusal or to frames of the right size. The canvas is 4 by 4 unless a side is
 * given, so four letters of Diagonal describe a frame.
 */
#include <gmock/gmock.h>

#include "platform/codecs/animated_image.h"
#include "tests/support/gif_maker.h"

namespace varnock::platform {
namespace {

using enum GifFrame::Color;

/// The pixels from the top left to the bottom right corner as letters, with a dot for a clear one.
std::string Diagonal(const Bitmap& image) {
    std::string letters;
    for (int at = 0; at < image.width; ++at) {
        const Pixel pixel = image.At(at, at);
        // Alpha is tested first because a clear pixel has no color worth naming.
        letters += !pixel[3] ? '.' : pixel[0] ? 'r' : pixel[1] ? 'g' : 'b';
    }
    return letters;
}

TEST(AnimatedImage, ComposesFramesAndWraps) {
    auto image = AnimatedImage::Load(MakeGif(
        {{RED, 0, 0, 3}, {GREEN, 1, 1, 1, DISPOSE_PREVIOUS}, {BLUE, 2, 2, 50, DISPOSE_BACKGROUND}, {CLEAR}}));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->FrameCount(), 4);
    // Green is undone to what lay below it, so blue is drawn over "rrr." and gives "rrbb", cut off
    // at the canvas edge. Its area is then cleared, which leaves "rr..". The fifth call starts
    // over on an empty canvas.
    for (const char* expected : {"rrr.", "rgr.", "rrbb", "rr..", "rrr.", "rgr."}) {
        EXPECT_EQ(Diagonal(image->NextFrame()), expected);
    }
    image->Restart();
    EXPECT_EQ(Diagonal(image->NextFrame()), "rrr.");
}

TEST(AnimatedImage, RefusesWhatIsCutShortOrTooLarge) {
    const std::string good = MakeGif({{RED}, {BLUE}});
    for (std::size_t length = 0; length < good.size(); ++length) {
        EXPECT_FALSE(AnimatedImage::Load(good.substr(0, length))) << length;
    }
    EXPECT_FALSE(AnimatedImage::Load(MakeGif({})));
    EXPECT_FALSE(AnimatedImage::Load(MakeGif({{RED}}, AnimatedImage::MAX_SIDE + 1)));
    EXPECT_FALSE(AnimatedImage::Load(MakeGif(std::vector(AnimatedImage::MAX_FRAMES + 1, GifFrame{RED}))));
    // Nine frames this large are refused although the canvas itself stays at its small default.
    EXPECT_FALSE(AnimatedImage::Load(MakeGif(std::vector(9, GifFrame{RED, 0, 0, AnimatedImage::MAX_SIDE}))));
}

TEST(AnimatedImage, SurvivesAnyDamagedByte) {
    const std::string good = MakeGif({{RED}, {BLUE, 1, 1, 2, DISPOSE_PREVIOUS}});
    // Counts each frame's own rectangle, 16 + 4 = 20, and not two whole canvases, which would be
    // 32.
    EXPECT_EQ(AnimatedImage::FrameBytesOf(good), 4 * 4 + 2 * 2);
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (const char byte : {'\0', '\x07', '\xff'}) {
            std::string damaged = good;
            damaged[at] = byte;
            auto image = AnimatedImage::Load(damaged);
            // What is only checked must be as sound as what is loaded.
            EXPECT_EQ(AnimatedImage::FrameBytesOf(damaged).has_value(), image.has_value()) << at;
            // Three calls go one past the two frames of the good image, so the wrap is tried as
            // well.
            for (int frame = 0; image && frame < 3; ++frame) {
                EXPECT_EQ(std::ssize(image->NextFrame().pixels), image->Width() * image->Height());
            }
        }
    }
}

}  // namespace
}  // namespace varnock::platform
