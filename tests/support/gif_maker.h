/*
 * Builds small GIF files in memory with giflib, so that tests can choose the frames' colours,
 * places and disposal.
 */
#pragma once

#include <gif_lib.h>

#include <string>
#include <vector>

namespace varnock {

/// A frame that fills a rectangle with one colour.
struct GifFrame {
    // The values are indices into the palette in MakeGif, so both must keep the same order. CLEAR
    // is the index marked transparent.
    enum Color { RED, GREEN, BLUE, CLEAR };

    Color color;
    int left = 0;
    int top = 0;
    int side = 4;
    int disposal = DISPOSE_DO_NOT;
};

inline std::string MakeGif(const std::vector<GifFrame>& frames, int side = 4) {
    std::string bytes;
    // Captures nothing, as giflib takes a plain function pointer; the string arrives through
    // UserData.
    const auto write = [](GifFileType* file, const GifByteType* data, int count) {
        static_cast<std::string*>(file->UserData)->append(reinterpret_cast<const char*>(data), count);
        return count;
    };
    GifFileType* file = EGifOpen(&bytes, write, nullptr);
    GifColorType colors[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}};
    const ColorMapObject palette{.ColorCount = 4, .BitsPerPixel = 2, .Colors = colors};
    EGifPutScreenDesc(file, side, side, 2, 0, &palette);
    for (const GifFrame& frame : frames) {
        // The delay is 10 hundredths of a second.
        const GraphicsControlBlock control{frame.disposal, false, 10, GifFrame::CLEAR};
        GifByteType block[4];
        EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(EGifGCBToExtension(&control, block)),
                         block);
        EGifPutImageDesc(file, frame.left, frame.top, frame.side, frame.side, false, nullptr);
        // All rows go out in one call: a side of 4 gives 16 equal pixels.
        std::vector<GifPixelType> pixels(frame.side * frame.side, frame.color);
        EGifPutLine(file, pixels.data(), static_cast<int>(pixels.size()));
    }
    // Closing writes the GIF's trailer, so it has to precede the return.
    EGifCloseFile(file, nullptr);
    return bytes;
}

}  // namespace varnock
