#include "tests/support/stage.h"

namespace varnock {
namespace {

using ShippedContent = Stage;

TEST_F(ShippedContent, EveryTemplateAndLevelLoads) {
    int count = 0;
    for (const std::string folder : {"templates", "levels"}) {
        const std::filesystem::path root = Content::Root() / folder;
        if (!std::filesystem::exists(root)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".yaml") continue;
            const std::string path = entry.path().lexically_relative(root).replace_extension();
            // A leading underscore marks a piece that is whole only inside another template.
            if (entry.path().filename().string().starts_with('_')) continue;
            Log::Guard([&] { Template(folder == "levels" ? "levels/" + path : path).Prototype(); });
            ++count;
        }
    }
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace varnock
