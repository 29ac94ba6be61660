#include "services/promotion/gif_play.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/templates/settings.h"
#include "platform/device.h"
#include "services/net/download_item.h"
#include "services/promotion/own_ad_loca_data.h"
#include "services/promotion/own_ad_show.h"
#include "services/tasks/defer.h"
#include "services/tasks/loom.h"

namespace varnock::Mavo {
namespace {

constexpr char TARGET_TAG[] = "GIF";
constexpr float SECONDS_BETWEEN_FILES = 1;
constexpr float BUSY_RETRY_SECONDS = 2;

}  // namespace

void GIFPlay::Declare(Settings& settings) {
    settings.Add("m_RawImage", m_RawImage);
    settings.Add("m_renderer", m_renderer);
    settings.Add("m_bAutoPlay", m_bAutoPlay);
    settings.Add("m_bisPlaySelfGIF", m_bisPlaySelfGIF);
    settings.Add("m_state", m_state);
    settings.Add("m_frameCount", m_frameCount);
    settings.Add("loopTimes", loopTimes);
    settings.Operation("Play", this, &GIFPlay::Play);
    settings.Operation("Pause", this, &GIFPlay::Pause);
    settings.Operation("Stop", this, &GIFPlay::Stop);
}

void GIFPlay::Validate() const {
    if (m_frameCount < 1) throw ContentError("m_frameCount must be at least 1");
}

void GIFPlay::FixedUpdate() {
    fixTime = m_bIsPlayer && m_curGifFrames ? fixTime + Time::Delta() : 0;
    if (fixTime < 1.0f / static_cast<float>(m_frameCount)) return;
    fixTime = 0;
    if (++FrameIndex >= m_curGifFrames->FrameCount()) EndPass();
    // The next picture may have to be decoded again first; its first frame then comes when it is ready.
    if (m_curGifFrames) ShowNextFrame();
}

void GIFPlay::EndPass() {
    FrameIndex = 0;
    if (m_state == PLAYSTATE::ONCE) Stop();
    if (++curRepeatTimes < loopTimes) return;
    curRepeatTimes = 0;
    RepeatBestPlayGif();
}

void GIFPlay::ShowNextFrame() {
    const Bitmap& frame = m_curGifFrames->NextFrame();
    if (m_RawImage && m_bisPlaySelfGIF) ReFindOtherGif();
    const Ref<SpriteRenderer> target = !m_RawImage ? m_renderer : m_bisPlaySelfGIF ? m_Image : m_RawImage;
    if (!target) return;
    // The frame before goes first, or a large picture would be held twice for a moment.
    target->sprite = Sprite();
    target->sprite = Sprite::FromBitmap(frame);
}

void GIFPlay::ReFindOtherGif() {
    if (m_Image) return;
    if (const Ref<GameObject> tagged = Scene::FindWithTag(TARGET_TAG))
        m_Image = tagged->GetComponent<SpriteRenderer>();
}

void GIFPlay::Pause() {
    m_bIsPlayer = false;
    StopAllRoutines();
}

void GIFPlay::Stop() {
    Pause();
    Rewind();
}

void GIFPlay::Rewind() {
    FrameIndex = 0;
    if (m_curGifFrames) m_curGifFrames->Restart();
}

void GIFPlay::PlayGifWithFrames(BestGifCache::Frames frames) {
    if (!frames) return;
    m_curGifFrames = std::move(frames);
    if (m_bAutoPlay) Play();
}

void GIFPlay::MakeCurrent(const std::string& url) {
    curPlayGifUrl = url;
    if (const Ref<OwnAdShow> panel = OwnAdShow::Instance()) panel->RefreshGifTitl(url);
}

void GIFPlay::RepeatBestPlayGif() {
    m_bIsPlayer = false;
    Rewind();
    curPlayGifUrl = BestGifCache::Instance().GetNextGifUrl(curPlayGifUrl);
    BestPlayGif(curPlayGifUrl);
}

void GIFPlay::BestPlayGif(const std::string& url) {
    if (BestGifCache::Frames frames = BestGifCache::Instance().GetFramesFromCache(url)) {
        MakeCurrent(url);
        PlayGifWithFrames(std::move(frames));
    } else if (!url.empty()) {
        // The picture on show may be one that the cache could not keep: it goes before the next is decoded,
        // and the panel keeps its texts until the next can be shown with them.
        m_curGifFrames.reset();
        curPlayGifUrl = url;
        StartRoutine(LoadAddress(url, [] {}));
    }
}

void GIFPlay::BestPlayGifFirstLoadAll(std::vector<std::string> urlArr) {
    std::erase_if(urlArr,
                  [](const std::string& url) { return BestGifCache::Instance().IsContainsFrames(url); });
    if (urlArr.empty()) {
        IsHadLoadComplete = true;
        return;
    }
    const auto goOnWith = [self = Ref(*this)](std::vector<std::string> rest) {
        return [self, rest = std::move(rest)] {
            if (self) self->BestPlayGifFirstLoadAll(rest);
        };
    };
    // While hidden it waits without claiming the load: a claim that no routine could ever release would stop
    // the sequence for the rest of the run once the panel is shown again.
    if (isLoadingCache || !Object().IsActiveInHierarchy())
        return Defer::Seconds(BUSY_RETRY_SECONDS, goOnWith(urlArr));

    isLoadingCache = true;
    StartRoutine(LoadAddress(urlArr.front(), [goOn = goOnWith({urlArr.begin() + 1, urlArr.end()})] {
        isLoadingCache = false;
        goOn();
    }));
}

Routine GIFPlay::LoadAddress(std::string url, std::function<void()> onDone) {
    if (url.empty()) {
        Log::Error("URL is nothing.");
        isLoadingCache = false;
        co_return;
    }
    co_await Wait::EndOfFrame();
    std::optional<std::string> stored = OwnAdLocaData::GetGifLocByteFromBestGif(url);
    co_await Wait::EndOfFrame();
    if (stored) {
        PlayGifWithByte(url, std::move(*stored));
        co_await Wait::Seconds(SECONDS_BETWEEN_FILES);
        onDone();
        co_return;
    }

    co_await Wait::EndOfFrame();
    WebRequestDownloadItem download(url, platform::Device::DataFolder());
    download.SetMaxLength(OwnAdLocaData::MAX_GIF_BYTES);
    download.StartDownload([self = Ref(*this), url, onDone](const std::optional<std::string>& bytes) {
        if (!bytes || bytes->empty()) Log::Error("web result byt is null   url : {}", url);
        if (bytes && self) self->PlayGifWithByte(url, *bytes);
        onDone();
    });
}

void GIFPlay::PlayGifWithByte(const std::string& url, std::string gifBytr) {
    if (gifBytr.empty() || std::ranges::count(asyncDicPool, url, &Undecoded::url) > 0) return;
    asyncDicPool.push_back({url, std::move(gifBytr)});
    if (asyncDicPool.size() == 1) StartDecode();
}

bool GIFPlay::IsAwaited(const std::string& url) const {
    return url == curPlayGifUrl && !m_curGifFrames;
}

void GIFPlay::StartDecode() {
    Undecoded& next = asyncDicPool.front();
    // A picture that is not shown at once and that the cache could not keep is only checked: it takes no
    // memory until its turn comes.
    const bool isShownAtOnce = !isHadPlaying || IsAwaited(next.url);
    const std::size_t room =
        isShownAtOnce ? platform::AnimatedImage::MAX_PIXELS : BestGifCache::Instance().Room();
    Loom::RunAsync([self = Ref(*this), url = next.url, bytes = std::move(next.bytes), room] {
        const bool isOnFile = room < platform::AnimatedImage::MAX_PIXELS &&
                              platform::AnimatedImage::FrameBytesOf(bytes).value_or(0) > room;
        std::optional<platform::AnimatedImage> image;
        if (!isOnFile) image = platform::AnimatedImage::Load(bytes);
        const auto frames = image ? std::make_shared<platform::AnimatedImage>(std::move(*image)) : nullptr;
        Loom::QueueOnMainThread([self, url, frames, isOnFile] {
            if (self) self->OnDecoded(url, frames, isOnFile);
        });
    });
}

void GIFPlay::OnDecoded(const std::string& url, const BestGifCache::Frames& frames, bool isOnFile) {
    if (isOnFile) Log::Info("{} waits on file: the memory for waiting pictures is taken", url);
    if (frames || isOnFile) {
        BestGifCache::Instance().AddCache(url, frames);
    } else {
        Log::Error("非gif格式：{}", url);
        OwnAdLocaData::DeleteGifFile(url);
    }
    asyncDicPool.pop_front();
    if (!asyncDicPool.empty()) StartDecode();

    const bool isAwaited = IsAwaited(url);
    // Only a file changed since it was checked fails here; the card then goes on to the next picture.
    if (!frames && isAwaited && isHadPlaying) return RepeatBestPlayGif();
    if (!frames || (std::exchange(isHadPlaying, true) && !isAwaited)) return;
    MakeCurrent(url);
    PlayGifWithFrames(frames);
}

}  // namespace varnock::Mavo
