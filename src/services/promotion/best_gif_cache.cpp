/*
 * Holds decoded images by address, strongly while the byte budget lasts and weakly beyond it. The
 * map serves lookups and the address list fixes the playing order, so `AddCache` enters a new
 * address in both. Nothing is evicted, so `keptBytes_` only grows.
 */
#include "services/promotion/best_gif_cache.h"

#include <algorithm>

#include "engine/core/log.h"

namespace varnock::Mavo {

void BestGifCache::AddCache(const std::string& url, Frames frams) {
    const auto [entry, isNew] = gifCache_.try_emplace(url);
    if (isNew) allUrl_.push_back(url);
    if (!frams || entry->second.kept || !entry->second.lent.expired()) return;

    const std::size_t bytes = frams->HeldBytes();
    if (keptBytes_ + bytes <= MEMORY_BUDGET) {
        keptBytes_ += bytes;
        entry->second.kept = std::move(frams);
    } else {
        entry->second.lent = frams;
    }
}

BestGifCache::Frames BestGifCache::GetFramesFromCache(const std::string& url) const {
    if (!IsContainsFrames(url)) return nullptr;
    const Entry& entry = gifCache_.at(url);
    return entry.kept ? entry.kept : entry.lent.lock();
}

std::string BestGifCache::GetNextGifUrl(const std::string& curUrl) const {
    if (allUrl_.size() < 2) return curUrl;
    const auto current = std::ranges::find(allUrl_, curUrl);
    // With a, b and c listed, a leads to b. From c the distance to the end is 1 and from an
    // unknown address 0, so both wrap to a and `current[1]` stays inside the list.
    return allUrl_.end() - current > 1 ? current[1] : allUrl_.front();
}

void BestGifCache::LogAllFrameCount() const {
    for (const std::string& url : allUrl_) {
        if (const Frames frames = GetFramesFromCache(url)) {
            Log::Info("{}: {} frames", url, frames->FrameCount());
        } else {
            Log::Info("{}: on file", url);
        }
    }
}

}  // namespace varnock::Mavo
