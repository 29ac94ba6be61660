/*
 * Captures the screen into a small picture, writes it as a PNG in the data folder and passes that
 * file to the share sheet. `DoScreenshot` fills a private capture, and `PrepareScreenshotTexture`
 * copies it into the public picture, so a new capture does not show there until that second step.
 * `ShareScreenshotWithText` runs the whole chain and reuses an existing capture.
 */
#include "services/sharing/native_share.h"

#include <algorithm>
#include <iterator>

#include "engine/core/display.h"
#include "engine/draw/camera.h"
#include "engine/draw/capture.h"
#include "framework/constants.h"
#include "platform/device.h"
#include "platform/phone/sharing.h"
#include "platform/storage/files.h"

namespace varnock {

using platform::Device;

namespace {

/// Drawn this much larger and averaged down, for smooth edges.
constexpr float SUPERSAMPLING = 2;

/// The picture's height at the window's shape now.
int PictureHeight() {
    // The menu scene does not set the height.
    const Vec2 window = Display::Size();
    // A fixed height wins if it is set; otherwise the width is scaled by the window's shape. A
    // width of 600 in a 1200 by 800 window gives 400.
    const int height = Constants::SHARE_IMAGE_HEIGHT > 0
                           ? Constants::SHARE_IMAGE_HEIGHT
                           : static_cast<int>(Constants::SHARE_IMAGE_WIDTH * window.y / window.x);
    // In a very wide window the cast could round down to 0, which would make a picture without
    // pixels.
    return std::max(height, 1);
}

}  // namespace

void NativeShare::Init() {
    screenshotTexture = Bitmap(Constants::SHARE_IMAGE_WIDTH, PictureHeight(), Pixel(0, 0, 0, 255));
}

void NativeShare::DoScreenshot(const std::vector<Ref<Camera>>& excluded) {
    if (screenshotTexture.pixels.empty()) Init();
    std::vector<Ref<Camera>> switchedOff;
    // Only cameras that are enabled now are noted, so the loop at the end does not turn on one
    // that was already off.
    std::ranges::copy_if(excluded, std::back_inserter(switchedOff),
                         [](const auto& camera) { return camera && camera->IsEnabled(); });
    for (const Ref<Camera>& camera : switchedOff) camera->SetEnabled(false);
    // The guard catches and logs a failed capture, so the cameras are still switched on again and
    // the previous capture stays in place.
    Log::Guard([this] {
        // Measured now: the window may have changed its shape since the picture was made.
        const float scale = SUPERSAMPLING * Constants::SHARE_IMAGE_WIDTH / Display::Size().x;
        renderTexture_ = CaptureScreen(scale).Resized(Constants::SHARE_IMAGE_WIDTH, PictureHeight());
    });
    for (const Ref<Camera>& camera : switchedOff) camera->SetEnabled(true);
}

void NativeShare::PrepareScreenshotTexture() {
    if (!renderTexture_.pixels.empty()) screenshotTexture = renderTexture_;
}

void NativeShare::ShareScreenshotWithText(const std::string& text) {
    try {
        if (!Device::IsOpen()) throw std::runtime_error("there is no data folder");
        if (renderTexture_.pixels.empty()) DoScreenshot();
        PrepareScreenshotTexture();
        // The setting is appended without a separator, so it must begin with one for the file to
        // lie inside the data folder.
        const std::filesystem::path file =
            Device::DataFolder().string() + Device::Config().GetString("share_file");
        const std::vector<std::uint8_t> png = screenshotTexture.EncodePng();
        const std::string bytes(png.begin(), png.end());
        // The error code becomes an exception so that the one handler below logs it, and no share
        // is started for a file that was not written.
        if (const auto error = platform::ReplaceFile(file, bytes, platform::Durability::Cached))
            throw std::system_error(error);
        platform::ShareSheet::Share({Device::Config().GetString("share_subject"), text, file, "text/html"});
    } catch (const std::exception& failure) {
        Log::Info("Share error: {}", failure.what());
    }
}

}  // namespace varnock
