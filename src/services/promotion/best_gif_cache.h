#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "platform/codecs/animated_image.h"

namespace varnock::Mavo {

/// Every animated image decoded in this run, by address. Images are kept within a memory budget; the others
/// are only lent to whoever shows them, and are decoded from their file again when their turn comes.
class BestGifCache : public Singleton<BestGifCache> {
public:
    using Frames = std::shared_ptr<platform::AnimatedImage>;

    /// For the images kept while they wait for their turn. A picture made for a card takes a megabyte or so,
    /// so a full list of them stays; one of the largest that decode holds 32 MiB, and is decoded again each
    /// time it is shown.
    static constexpr std::size_t MEMORY_BUDGET = 24 << 20;

    /// The first image given for an address stays, unless the cache had to let it go. Without an image the
    /// address is known but its picture stays on file.
    void AddCache(const std::string& url, Frames frams);
    /// What is left of the budget.
    std::size_t Room() const { return MEMORY_BUDGET - keptBytes_; }
    /// Null when there is none, or when the image was beyond the budget and nobody shows it now.
    Frames GetFramesFromCache(const std::string& url) const;
    bool IsContainsFrames(const std::string& url) const { return !url.empty() && gifCache_.contains(url); }
    int GetCacheCount() const { return static_cast<int>(allUrl_.size()); }
    /// In the order they were added, wrapping round. With fewer than two images it is `curUrl` itself.
    std::string GetNextGifUrl(const std::string& curUrl) const;
    void LogAllFrameCount() const;

private:
    struct Entry {
        Frames kept;
        std::weak_ptr<platform::AnimatedImage> lent;
    };

    std::map<std::string, Entry> gifCache_;
    std::vector<std::string> allUrl_;
    std::size_t keptBytes_ = 0;
};

}  // namespace varnock::Mavo
