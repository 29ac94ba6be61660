#include "services/promotion/best_gif_cache.h"

#include <algorithm>

#include "engine/core/log.h"

namespace varnock::Mavo {

void BestGifCache::AddCache(const std::string& url, Frames frams) {
    if (gifCache_.try_emplace(url, std::move(frams)).second) allUrl_.push_back(url);
}

BestGifCache::Frames BestGifCache::GetFramesFromCache(const std::string& url) const {
    return IsContainsFrames(url) ? gifCache_.at(url) : nullptr;
}

std::string BestGifCache::GetNextGifUrl(const std::string& curUrl) const {
    if (allUrl_.size() < 2) return curUrl;
    const auto current = std::ranges::find(allUrl_, curUrl);
    return allUrl_.end() - current > 1 ? current[1] : allUrl_.front();
}

void BestGifCache::LogAllFrameCount() const {
    for (const std::string& url : allUrl_) Log::Info("{}: {} frames", url, gifCache_.at(url)->FrameCount());
}

}  // namespace varnock::Mavo
