#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/draw/sprite_renderer.h"
#include "services/promotion/best_gif_cache.h"

namespace varnock::Mavo {

/// Plays the promoted apps' animated images in turn. It takes each from its file or downloads it, and decodes
/// them off the main thread, one at a time.
class GIFPlay : public Component {
public:
    enum class PLAYSTATE { ONCE, LOOP };

    /// The load-all sequence has been through every address.
    static inline bool IsHadLoadComplete = false;

    Ref<SpriteRenderer> m_RawImage;
    /// Drawn into when there is no `m_RawImage`.
    Ref<SpriteRenderer> m_renderer;
    bool m_bAutoPlay = true;
    /// Draws into the object tagged "GIF" in place of `m_RawImage`.
    bool m_bisPlaySelfGIF = false;
    PLAYSTATE m_state = PLAYSTATE::LOOP;
    /// Frames per second.
    int m_frameCount = 21;
    /// Passes through an image before the next one.
    int loopTimes = 2;

    void Declare(Settings& settings) override;
    void Validate() const override;

    /// Loads the addresses one after another. The first image that decodes starts playing.
    void BestPlayGifFirstLoadAll(std::vector<std::string> urlArr);
    /// Switches to the next cached image.
    void RepeatBestPlayGif();
    /// Plays it from the cache, or loads it.
    void BestPlayGif(const std::string& url);
    /// Decodes the bytes into the cache. Bytes that do not decode cost the address its file.
    void PlayGifWithByte(const std::string& url, std::string gifBytr);
    void PlayGifWithFrames(BestGifCache::Frames frames);
    void ReFindOtherGif();

    void Play() { m_bIsPlayer = true; }
    /// Also ends loads in progress, as does `Stop`.
    void Pause();
    void Stop();
    bool IsPlayer() const { return m_bIsPlayer; }

private:
    struct Undecoded {
        std::string url;
        std::string bytes;
    };

    void Awake() override { ReFindOtherGif(); }
    void FixedUpdate() override;

    void EndPass();
    void ShowNextFrame();
    void Rewind();
    Routine LoadAddress(std::string url, std::function<void()> onDone);
    /// The player waits for this picture to be decoded again.
    bool IsAwaited(const std::string& url) const;
    void StartDecode();
    /// Without frames, a picture on file is one that was found sound but is not kept.
    void OnDecoded(const std::string& url, const BestGifCache::Frames& frames, bool isOnFile);
    static void MakeCurrent(const std::string& url);

    static inline std::string curPlayGifUrl;
    static inline int curRepeatTimes = 0;
    static inline bool isHadPlaying = false;
    static inline bool isLoadingCache = false;

    BestGifCache::Frames m_curGifFrames;
    Ref<SpriteRenderer> m_Image;
    int FrameIndex = 0;
    bool m_bIsPlayer = false;
    float fixTime = 0;
    /// The first is being decoded.
    std::deque<Undecoded> asyncDicPool;
};

}  // namespace varnock::Mavo
