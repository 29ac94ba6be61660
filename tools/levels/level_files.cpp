#include "tools/levels/level_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace varnock {

std::vector<Template> LevelsNamed(Arguments& words) {
    std::vector<std::string> names;
    while (!words.IsEmpty()) names.push_back("levels/" + words.Word());
    if (names.empty()) names = {"levels/forest", "levels/desert", "levels/night", "levels/special/pool"};

    std::vector<Template> levels;
    for (const std::string& name : names) {
        if (Template(name).Exists()) {
            levels.emplace_back(name);
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(Content::Path(name))) {
            if (entry.path().extension() == ".yaml")
                levels.emplace_back(name + "/" + entry.path().stem().string());
        }
    }
    std::ranges::sort(levels, {}, &Template::Path);
    return levels;
}

void StoreShots(const Template& level, const std::vector<Shot>& shots) {
    const std::filesystem::path file = Content::Path(level.File());
    std::ostringstream old;
    old << std::ifstream(file).rdbuf();

    std::string text = old.str().substr(0, old.str().rfind("\nnotes:")) + "\nnotes:\n  shots:\n";
    for (const Shot& shot : shots) {
        text +=
            fmt::format("    - {{aim: [{}, {}], {}drag: [{:.1f}, {:.1f}], wait: {:.3g}}}\n", shot.aim->x,
                        shot.aim->y, shot.timed ? "timed: true, " : "", shot.drag.x, shot.drag.y, shot.wait);
    }
    std::ofstream out(file);
    out << text;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace varnock
