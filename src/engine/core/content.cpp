#include "engine/core/content.h"

#include <vector>

namespace varnock::Content {
namespace {

std::vector<std::filesystem::path> overlays;

}  // namespace

const std::filesystem::path& Root() {
    // On Linux this link leads to the running program. It is read once, on the first call.
    static const auto root = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
    return root;
}

void AddOverlay(std::filesystem::path folder) {
    // The newest overlay goes to the front, so its files win over those of earlier ones and of the
    // content folder.
    overlays.insert(overlays.begin(), std::move(folder));
}

std::filesystem::path Path(const std::filesystem::path& relative) {
    for (const auto& overlay : overlays) {
        if (std::filesystem::exists(overlay / relative)) return overlay / relative;
    }
    return Root() / relative;
}

}  // namespace varnock::Content
