#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "platform/codecs/animated_image.h"

namespace varnock::Mavo {

/// Every animated image decoded in this run, by address.
class BestGifCache : public Singleton<BestGifCache> {
public:
    using Frames = std::shared_ptr<platform::AnimatedImage>;

    /// The first image given for an address stays.
    void AddCache(const std::string& url, Frames frams);
    /// Null when there is none.
    Frames GetFramesFromCache(const std::string& url) const;
    bool IsContainsFrames(const std::string& url) const { return !url.empty() && gifCache_.contains(url); }
    int GetCacheCount() const { return static_cast<int>(allUrl_.size()); }
    /// In the order they were added, wrapping round. With fewer than two images it is `curUrl` itself.
    std::string GetNextGifUrl(const std::string& curUrl) const;
    void LogAllFrameCount() const;

private:
    std::map<std::string, Frames> gifCache_;
    std::vector<std::string> allUrl_;
};

}  // namespace varnock::Mavo
