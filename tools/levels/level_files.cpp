/*
 * Finds the level files that a command names and rewrites the shots at the end of one.
 * ShotPlanFile splits a file at its `notes:` line into a head that is kept as text and a plan kept
 * line by line; Store then puts new shots into the plan's shot lines and joins everything again.
 * Whatever it could not write back faithfully is refused on reading, before anything is changed.
 */
#include "tools/levels/level_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

#include "platform/storage/files.h"

namespace varnock {
namespace {

// Matched against the whole line, so only an unindented `notes:` counts.
const std::regex NOTES(R"(notes:\s*(#.*)?)");
const std::regex SHOTS(R"(\s+shots:\s*(#.*)?)");
const std::regex BLANK_OR_COMMENT(R"(\s*(#.*)?)");
/// A shot in flow style, on one line: its indent, and its comment with the spaces before it.
const std::regex SHOT(R"((\s+)- \{[^{}#]*\}((\s*)(#.*))?\s*)");

/// Leaves room between a shot that grew and its comment.
constexpr std::size_t COMMENT_GAP = 2;

// A closing newline adds no empty line: "a\nb\n" and "a\nb" both give two lines.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The shot must have an aim. Rounds the rest: a drag of (-12.34, 5) becomes [-12.3, 5.0] and a
// wait of 1.23456 becomes 1.23.
std::string Written(const Shot& shot) {
    return fmt::format("{{aim: [{}, {}], {}drag: [{:.1f}, {:.1f}], wait: {:.3g}}}", shot.aim->x, shot.aim->y,
                       shot.timed ? "timed: true, " : "", shot.drag.x, shot.drag.y, shot.wait);
}

}  // namespace

std::vector<Template> LevelsNamed(Arguments& words) {
    std::vector<std::string> names;
    while (!words.IsEmpty()) names.push_back("levels/" + words.Word());
    if (names.empty()) names = {"levels/forest", "levels/desert", "levels/night", "levels/special/pool"};

    std::vector<Template> levels;
    for (const std::string& name : names) {
        // "forest/lob" is a level by itself, while "desert" is none and is listed as a folder,
        // without its subfolders. A name that is neither makes directory_iterator throw.
        if (Template(name).Exists()) {
            levels.emplace_back(name);
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(Content::Path(name))) {
            if (entry.path().extension() == ".yaml")
                levels.emplace_back(name + "/" + entry.path().stem().string());
        }
    }
    // A folder is listed in no particular order; sorting keeps the order of the reports the same.
    std::ranges::sort(levels, {}, &Template::Path);
    return levels;
}

ShotPlanFile::ShotPlanFile(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code error;
    const std::optional<std::string> text = platform::ReadFile(file_, error);
    if (!text) throw std::runtime_error(fmt::format("cannot read {}: {}", file_.string(), error.message()));
    const std::vector<std::string> lines = SplitLines(*text);
    const auto notes = std::ranges::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
                           return std::regex_match(line, NOTES);
                       }).base();
    if (notes == lines.begin()) throw std::runtime_error(file_.string() + ": has no notes");

    for (auto line = lines.begin(); line != notes; ++line) head_ += *line + "\n";
    bool hasShots = false;
    for (auto line = notes; line != lines.end(); ++line) {
        const auto fault = [&](std::string_view what) {
            return std::runtime_error(
                fmt::format("{}:{}: {}; only the plan of shots may follow notes, so the "
                            "file was left as it is",
                            file_.string(), line - lines.begin() + 1, what));
        };
        std::smatch match;
        // Column 0 stands for no comment; otherwise it is where the `#` stood.
        if (std::regex_match(*line, match, SHOT)) {
            if (!hasShots) throw fault("a shot before the shots line");
            plan_.push_back({.text = *line,
                             .indent = match[1],
                             .comment = match[4],
                             .commentColumn = match[2].matched ? std::size_t(match.position(4)) : 0,
                             .isShot = true});
        } else if (!hasShots && std::regex_match(*line, SHOTS)) {
            // A second `shots:` line matches no branch and is refused.
            hasShots = true;
            plan_.push_back({.text = *line});
        } else if (std::regex_match(*line, BLANK_OR_COMMENT)) {
            plan_.push_back({.text = *line});
        } else {
            throw fault("this is not a shot on a line of its own");
        }
    }
}

void ShotPlanFile::Store(const std::vector<Shot>& shots) const {
    // Checked before anything is written, since shots and lines are paired by order alone.
    const auto planned = std::ranges::count(plan_, true, &Line::isShot);
    if (planned != std::ssize(shots)) {
        throw std::runtime_error(fmt::format("{}: the plan has {} shots, and {} were found", file_.string(),
                                             planned, shots.size()));
    }
    std::string text = head_;
    auto shot = shots.begin();
    for (const Line& line : plan_) {
        if (!line.isShot) {
            text += line.text + "\n";
            continue;
        }
        std::string written = line.indent + "- " + Written(*shot++);
        if (!line.comment.empty()) {
            // Keeps the comment in its column if it can. For column 60, a shot of 50 characters is
            // padded to 60, and one of 63 pushes the comment to 65.
            written.resize(std::max(line.commentColumn, written.size() + COMMENT_GAP), ' ');
            written += line.comment;
        }
        text += written + "\n";
    }
    if (const std::error_code error = platform::ReplaceFile(file_, text, platform::Durability::Cached))
        throw std::runtime_error(fmt::format("cannot write {}: {}", file_.string(), error.message()));
}

}  // namespace varnock
