/*
 * Makes each picture in a job of its own, carries its pixels back as raw bytes in the job's output
 * string, and lays them out in order on sheets of twelve. A failed job leaves its slot empty and
 * isn't counted.
 */
#include "tools/gallery/contact_sheet.h"

#include <fmt/format.h>

#include <cstring>

#include "tools/driver.h"
#include "tools/jobs.h"

namespace varnock {
namespace {

constexpr int COLUMNS = 3, ROWS = 4;
constexpr int GUTTER = 4;

}  // namespace

int WriteContactSheets(const std::filesystem::path& stem, int count,
                       const std::function<Bitmap(int index)>& picture) {
    const std::vector<JobResult> cells = RunJobs(count, [&](int index) -> JobResult {
        const Bitmap small = picture(index).Resized(CELL_WIDTH, CELL_HEIGHT);
        return {true,
                {reinterpret_cast<const char*>(small.pixels.data()), small.pixels.size() * sizeof(Pixel)}};
    });

    int made = 0;
    for (int first = 0; first < count; first += COLUMNS * ROWS) {
        const int onSheet = std::min(count - first, COLUMNS * ROWS);
        // The last sheet is only as tall as it needs to be: 7 pictures left over take (7 + 3 - 1)
        // / 3 = 3 rows.
        Bitmap sheet(COLUMNS * (CELL_WIDTH + GUTTER),
                     (onSheet + COLUMNS - 1) / COLUMNS * (CELL_HEIGHT + GUTTER));
        for (int slot = 0; slot < onSheet; ++slot) {
            const JobResult& cell = cells[first + slot];
            if (!cell.passed) {
                // Prints from the last " error: " on. If there is none, rfind() returns npos,
                // which substr() would throw on, so it is cut down to the size and nothing is
                // printed.
                fmt::print("FAIL picture {} of {}: {}\n", first + slot + 1, stem.filename().string(),
                           cell.output.substr(std::min(cell.output.rfind(" error: "), cell.output.size())));
                continue;
            }
            ++made;
            for (int row = 0; row < CELL_HEIGHT; ++row) {
                // Copied row by row because the sheet is wider than a cell. Slot 4 is column 1 of
                // row 1, so it starts at (644, 364).
                std::memcpy(&sheet.At(slot % COLUMNS * (CELL_WIDTH + GUTTER),
                                      slot / COLUMNS * (CELL_HEIGHT + GUTTER) + row),
                            cell.output.data() + row * CELL_WIDTH * sizeof(Pixel),
                            CELL_WIDTH * sizeof(Pixel));
            }
        }
        WritePng(sheet, fmt::format("{}_{}.png", stem.string(), first / (COLUMNS * ROWS) + 1));
    }
    return made;
}

}  // namespace varnock
