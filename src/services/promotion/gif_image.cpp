/*
 * Gets an animated image from its stored file or the network, decodes it and draws its frames one
 * by one from a routine. Both sources end in `Decode`, which replaces the shared image and starts
 * it if asked. A download is stored before it is decoded, and bytes that fail to decode cost the
 * address its file.
 */
#include "services/promotion/gif_image.h"

#include "engine/core/log.h"
#include "framework/extensions/strings.h"
#include "services/net/web_request.h"
#include "services/promotion/own_ad_loca_data.h"

namespace varnock::Mavo {
namespace {

/// For frames that ask for no time at all.
constexpr float SHORTEST_FRAME = 0.02f;

}  // namespace

void GifImage::SetGifFromUrl(const std::string& url, bool autoPlay) {
    SendRequest({.url = url, .maxReplyBytes = OwnAdLocaData::MAX_GIF_BYTES},
                [self = Ref(*this), autoPlay](const platform::HttpRequest& request) {
                    if (!request.Succeeded()) return Log::Error("{}{}", request.Error(), request.Url());
                    // Storing comes before the check of `self`: the file is worth having even if
                    // this component is gone when the reply arrives.
                    OwnAdLocaData::SaveGifLocByte(request.Url(), request.Body());
                    if (self) self->Decode(request.Url(), request.Body(), autoPlay);
                });
}

void GifImage::SetGifFromUrlFirstLoc(const std::string& url, bool autoPlay) {
    if (image_ && url == imageUrl_) {
        MakeReady(autoPlay);
        Extensions_Object::MoreDebugInfo("just to play gif !!!");
    } else if (const std::optional<std::string> stored = OwnAdLocaData::GetGifLocByte(url)) {
        Decode(url, *stored, autoPlay);
    } else {
        SetGifFromUrl(url, autoPlay);
    }
}

void GifImage::Decode(const std::string& url, const std::string& bytes, bool autoPlay) {
    std::optional<platform::AnimatedImage> image = platform::AnimatedImage::Load(bytes);
    if (!image) {
        Log::Error("{} is no animated image", url);
        return OwnAdLocaData::DeleteGifFile(url);
    }
    // The image and its address change together and only after a successful decode, so the address
    // test in `SetGifFromUrlFirstLoc` matches the picture held.
    image_ = std::move(image);
    imageUrl_ = url;
    MakeReady(autoPlay);
}

void GifImage::MakeReady(bool autoPlay) {
    StopAllRoutines();
    Object().GetComponent<SpriteRenderer>()->fit = SpriteRenderer::Fit::inside;
    if (autoPlay) Play();
}

void GifImage::Play() {
    // Two routines of this component would both advance the one image and skip through its frames.
    StopAllRoutines();
    if (image_) StartRoutine(PlayFrames());
}

Routine GifImage::PlayFrames() {
    image_->Restart();
    // A loop count of 0 repeats without end; a count of 3 runs passes 0, 1 and 2.
    for (int pass = 0; image_->LoopCount() == 0 || pass < image_->LoopCount(); ++pass) {
        for (int frame = 0; frame < image_->FrameCount(); ++frame) {
            Object().GetComponent<SpriteRenderer>()->sprite = Sprite::FromBitmap(image_->NextFrame());
            co_await Wait::Seconds(std::max(image_->FrameSeconds(), SHORTEST_FRAME));
        }
    }
}

}  // namespace varnock::Mavo
