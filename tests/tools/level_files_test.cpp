/*
 * Checks how solved shots are written back into a level's YAML file, and which files are refused.
 * The first two tests use ShotPlanFile directly: Store rewrites the shot lines in place, while the
 * constructor throws for a file it cannot take. The last test goes through CheckLevels, with an
 * overlay folder that makes its level known by name. Each test works in a temporary folder of its
 * own.
 */
#include "tools/levels/level_files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>

#include "platform/storage/files.h"
#include "tools/commands.h"
#include "tools/temporary_folder.h"

namespace varnock {
namespace {

using testing::HasSubstr;

// The stream is a temporary, so the file is flushed and closed when the statement ends, before the
// tested code reads it. An existing file is replaced, which lets one test write its cases to the
// same path.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

Shot Solved(Vec2 aim, Vec2 drag, float wait, bool timed = false) {
    return {.drag = drag, .wait = wait, .aim = aim, .timed = timed};
}

TEST(ShotPlanFile, TheSolvedShotsTakeThePlansLinesAndKeepTheirComments) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "level.yaml";
    Write(file,
          "# A crate and a rope.\n"
          "use: kit/level\n"
          "notes:\n"
          "  shots:\n"
          "    - {aim: [300, -380], wait: 0.5}               # the crate\n"
          "\n"
          "    # then the rope behind it\n"
          "    - {aim: [640, 120], wait: 1}\n"
          "    - {aim: [500, 200], wait: 0.5, timed: true}   # a moving rope\n");

    // Shots and plan lines are matched by their order. The drag of -120.25 is a tie at one decimal
    // and comes out as -120.2, while a wait of 1.25 keeps both its decimals.
    ShotPlanFile(file).Store({Solved({300, -380}, {-120.25f, 80}, 0.5f),
                              Solved({640, 120}, {-200, 10}, 1.25f),
                              Solved({500, 200}, {-180, -40}, 2.5f, true)});
    // Aim and timed stay in front, drag and the new wait follow them, and a comment at the end of
    // a line moves to two spaces after the brace. Blank lines and comments on lines of their own
    // stay where they were.
    EXPECT_EQ(platform::ReadFile(file),
              "# A crate and a rope.\n"
              "use: kit/level\n"
              "notes:\n"
              "  shots:\n"
              "    - {aim: [300, -380], drag: [-120.2, 80.0], wait: 0.5}  # the crate\n"
              "\n"
              "    # then the rope behind it\n"
              "    - {aim: [640, 120], drag: [-200.0, 10.0], wait: 1.25}\n"
              "    - {aim: [500, 200], timed: true, drag: [-180.0, -40.0], wait: 2.5}  # a moving rope\n");
}

TEST(ShotPlanFile, AnythingButThePlanAfterNotesIsRefusedWithItsLine) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "level.yaml";
    const struct {
        const char* tail;
        int line;
    } cases[] = {
        {"  shots:\n    - {aim: [1, 2], wait: 1}\nLevel: {dificulty: 2}\n", 4},
        {"  shots:\n    - aim: [1, 2]\n      wait: 1\n", 3},
        {"    - {aim: [1, 2], wait: 1}\n  shots:\n", 2},
        {"  shots:\n    - {aim: [1, 2], wait: 1}\n  more: true\n", 4},
    };
    for (const auto& bad : cases) {
        Write(file, std::string("notes:\n") + bad.tail);
        try {
            const ShotPlanFile plan(file);
            // Reached only if the constructor accepts the file. The failure does not end the test,
            // so the remaining cases still run.
            ADD_FAILURE() << "taken: " << bad.tail;
        } catch (const std::runtime_error& refused) {
            EXPECT_THAT(refused.what(), HasSubstr(fmt::format("{}:{}: ", file.string(), bad.line)))
                << bad.tail;
        }
    }
}

TEST(ShotPlanFile, ASolveOfAFileWithMoreAfterItsPlanFailsAndLeavesItAlone) {
    const TemporaryFolder overlay;
    Content::AddOverlay(overlay.path);
    // A sound level, whose children come after its notes.
    const std::string text =
        "use: kit/level\n"
        "with: {dificulty: 1}\n"
        "notes:\n"
        "  shots:\n"
        "    - {aim: [60, 0], wait: 0.5}\n"
        "children:\n"
        "  - {use: kit/archer, with: {x: -600}}\n"
        "  - {use: kit/gallows, with: {x: 400, y: 160, reach: 400}}\n"
        "  - {use: kit/bottle, with: {x: 200, y: 160, rope: 230}}\n";
    const std::filesystem::path file = overlay.path / "levels/test/late_children.yaml";
    Write(file, text);

    Arguments arguments({"--solve", "test/late_children"});
    testing::internal::CaptureStdout();
    EXPECT_FALSE(CheckLevels(arguments));
    const std::string output = testing::internal::GetCapturedStdout();
    // Counting from 1, "children:" is the sixth line of the text.
    EXPECT_THAT(output, HasSubstr(Content::Path("levels/test/late_children.yaml").string() + ":6: "));
    EXPECT_EQ(platform::ReadFile(file), text);
}

}  // namespace
}  // namespace varnock
