/*
 * Unpacks a GIF from memory with giflib and composes its frames on demand. `Load` and
 * `FrameBytesOf` make the same pass with a `Reader`, which gives up at the first damaged or
 * oversized record; measuring differs in throwing the pixels away. Playback goes through
 * `NextFrame`, which undoes the previous frame as its disposal asks, draws the next one over the
 * canvas and leaves `next_` one past the frame shown.
 */
#include "platform/codecs/animated_image.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace varnock::platform {
namespace {

// Stands for a frame without a control block: no delay, no disposal, and a transparent index that
// matches no palette entry.
constexpr GraphicsControlBlock NO_CONTROL{.TransparentColor = NO_TRANSPARENT_COLOR};

bool IsSide(int length) {
    return length > 0 && length <= AnimatedImage::MAX_SIDE;
}

/// The order in which a frame's rows are stored.
std::vector<int> RowOrder(int height, bool interlaced) {
    using Passes = std::vector<std::pair<int, int>>;
    std::vector<int> rows;
    // An interlaced image comes in four passes. With a height of 10 the rows arrive as 0, 8, then
    // 4, then 2, 6, then 1, 3, 5, 7, 9.
    for (const auto& [first, step] : interlaced ? Passes{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : Passes{{0, 1}}) {
        for (int row = first; row < height; row += step) rows.push_back(row);
    }
    return rows;
}

}  // namespace

/// Reads record by record, so that sizes are checked before memory is taken for them.
class AnimatedImage::Reader {
public:
    // DGifOpen reads the file's header right here through the pointer to `rest_`. It gives null
    // for a bad header, which `ReadRecords` checks.
    explicit Reader(std::string_view bytes) : rest_(bytes), file_(DGifOpen(&rest_, Read, nullptr)) {}

    std::optional<AnimatedImage> ReadAll() {
        if (!ReadRecords()) return std::nullopt;
        return std::move(image_);
    }

    /// Keeps no frames.
    std::optional<std::size_t> Measure() {
        isMeasuring_ = true;
        return ReadRecords() ? std::optional(pixels_) : std::nullopt;
    }

private:
    struct Close {
        void operator()(GifFileType* file) const { DGifCloseFile(file, nullptr); }
    };

    // Copies what is left when fewer than `count` bytes remain; giflib takes the short count as a
    // read error, so a truncated file fails.
    static int Read(GifFileType* file, GifByteType* to, int count) {
        auto& rest = *static_cast<std::string_view*>(file->UserData);
        const std::size_t copied = rest.copy(reinterpret_cast<char*>(to), count);
        rest.remove_prefix(copied);
        return static_cast<int>(copied);
    }

    bool ReadRecords() {
        if (!file_ || !IsSide(file_->SWidth) || !IsSide(file_->SHeight)) return false;
        image_.width_ = file_->SWidth;
        image_.height_ = file_->SHeight;
        for (GifRecordType record{}; record != TERMINATE_RECORD_TYPE;) {
            if (!DGifGetRecordType(file_.get(), &record)) return false;
            if (record == IMAGE_DESC_RECORD_TYPE && !ReadFrame()) return false;
            if (record == EXTENSION_RECORD_TYPE && !ReadExtension()) return false;
        }
        // Counts frames apart from `image_.frames_`, which stays empty while measuring.
        return frameCount_ > 0;
    }

    /// A block's first byte is its length.
    bool ReadExtension() {
        int code = 0;
        GifByteType* block = nullptr;
        if (!DGifGetExtension(file_.get(), &code, &block)) return false;
        // The block is only taken over if its length is right; otherwise `control_` stays as it
        // was.
        if (block && code == GRAPHICS_EXT_FUNC_CODE) DGifExtensionToGCB(block[0], block + 1, &control_);
        while (block) {
            // The application's name comes first, in a longer block, and is passed over here. The
            // length of 3 is tested before the other bytes are read. The count is little-endian:
            // bytes 44 and 1 give 44 + 256 = 300.
            const bool isLoopCount = code == APPLICATION_EXT_FUNC_CODE && block[0] == 3 && block[1] == 1;
            if (isLoopCount) image_.loopCount_ = block[2] | block[3] << 8;
            if (!DGifGetExtensionNext(file_.get(), &block)) return false;
        }
        return true;
    }

    bool ReadFrame() {
        if (frameCount_++ == MAX_FRAMES || !DGifGetImageDesc(file_.get())) return false;
        const GifImageDesc& area = file_->Image;
        const ColorMapObject* colors = area.ColorMap ? area.ColorMap : file_->SColorMap;
        if (!colors || !IsSide(area.Width) || !IsSide(area.Height)) return false;
        // Each side is at most 2048 by now, so the product fits an int. The budget allows eight
        // frames of that size, and a ninth is refused before its indexes are allocated.
        pixels_ += area.Width * area.Height;
        if (pixels_ > MAX_PIXELS) return false;
        if (isMeasuring_) return PassOverPixels(area);

        // A control block applies to the next image only. Without the reset, a later frame that
        // has none would inherit this delay and transparency.
        const GraphicsControlBlock control = std::exchange(control_, NO_CONTROL);
        Frame& frame = image_.frames_.emplace_back(Frame{area.Left, area.Top, area.Width, area.Height});
        frame.disposal = control.DisposalMode == DISPOSE_BACKGROUND ? Disposal::Clear
                         : control.DisposalMode == DISPOSE_PREVIOUS ? Disposal::Restore
                                                                    : Disposal::Keep;
        // The file counts in hundredths of a second, so 10 becomes 0.1.
        frame.seconds = static_cast<float>(control.DelayTime) / 100;
        for (int index = 0; index < colors->ColorCount; ++index) {
            const GifColorType& color = colors->Colors[index];
            if (index != control.TransparentColor)
                frame.palette.at(index) = {color.Red, color.Green, color.Blue, 255};
        }
        frame.indexes.resize(frame.width * frame.height);
        // Rows are read in stored order but written at their final place, so drawing need not know
        // about interlacing. The first row that fails ends the reading and rejects the image.
        return std::ranges::all_of(RowOrder(frame.height, area.Interlace), [&](int row) {
            return DGifGetLine(file_.get(), &frame.indexes[row * frame.width], frame.width) == GIF_OK;
        });
    }

    /// Unpacks them one row at a time, so that damage is found as by a load.
    bool PassOverPixels(const GifImageDesc& area) {
        // One row is reused for the whole frame. Interlacing can be ignored, since no row is kept.
        std::vector<GifPixelType> row(area.Width);
        for (int line = 0; line < area.Height; ++line) {
            if (DGifGetLine(file_.get(), row.data(), area.Width) != GIF_OK) return false;
        }
        return true;
    }

    // Must stay declared before `file_`, whose initialisation already reads from it.
    std::string_view rest_;
    std::unique_ptr<GifFileType, Close> file_;
    bool isMeasuring_ = false;
    std::size_t frameCount_ = 0;
    GraphicsControlBlock control_ = NO_CONTROL;
    std::size_t pixels_ = 0;
    AnimatedImage image_;
};

std::optional<AnimatedImage> AnimatedImage::Load(std::string_view bytes) {
    return Reader(bytes).ReadAll();
}

std::optional<std::size_t> AnimatedImage::FrameBytesOf(std::string_view bytes) {
    return Reader(bytes).Measure();
}

/// A frame may reach beyond the canvas.
template <class Visit>
void AnimatedImage::ForEachPixel(const Frame& frame, Visit visit) {
    // GIF offsets are never negative, so only the right and bottom edges need clipping. On a
    // canvas 100 wide, a frame 20 wide at left 90 draws 10 columns; at left 120 the count is
    // negative and the loop does not run. Indexes are still stepped by the frame's full width.
    const int rows = std::min(frame.height, canvas_.height - frame.top);
    const int columns = std::min(frame.width, canvas_.width - frame.left);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            visit(canvas_.At(frame.left + x, frame.top + y),
                  frame.palette[frame.indexes[y * frame.width + x]]);
        }
    }
}

void AnimatedImage::Dispose(const Frame& frame) {
    if (frame.disposal == Disposal::Restore) canvas_.pixels = beforeFrame_;
    if (frame.disposal == Disposal::Clear) {
        // Clears to transparent, not to the file's background colour.
        ForEachPixel(frame, [](Pixel& pixel, Pixel) { pixel = Pixel(0); });
    }
}

void AnimatedImage::Restart() {
    next_ = 0;
    // Assigning fresh objects gives the memory back, where clearing a vector would keep its
    // capacity.
    canvas_ = Bitmap();
    beforeFrame_ = std::vector<Pixel>();
}

std::size_t AnimatedImage::HeldBytes() const {
    std::size_t bytes = (canvas_.pixels.capacity() + beforeFrame_.capacity()) * sizeof(Pixel);
    for (const Frame& frame : frames_) bytes += sizeof(Frame) + frame.indexes.capacity();
    return bytes;
}

const Bitmap& AnimatedImage::NextFrame() {
    // Needs at least one frame, which `Load` ensures. With three frames `next_` is 3 after the
    // last one, so that `FrameSeconds` can still look it up, and wraps to 0 only here.
    next_ %= frames_.size();
    if (next_ == 0 && canvas_.pixels.empty()) {
        canvas_ = Bitmap(width_, height_);
    } else if (next_ == 0) {
        // A new round starts from an empty canvas, so the last frame's disposal is not carried
        // out.
        std::ranges::fill(canvas_.pixels, Pixel(0));
    } else {
        Dispose(frames_[next_ - 1]);
    }

    const Frame& frame = frames_[next_++];
    // Taken after the previous frame was disposed of and before this one is drawn, because that is
    // the state the next call has to bring back. Other frames skip the copy.
    if (frame.disposal == Disposal::Restore) beforeFrame_ = canvas_.pixels;
    ForEachPixel(frame, [](Pixel& pixel, Pixel color) {
        // Transparent pixels let the earlier picture show through, so a frame may hold just what
        // changed.
        if (color.a != 0) pixel = color;
    });
    return canvas_;
}

}  // namespace varnock::platform
