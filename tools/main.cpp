/*
 * Runs the development command named by the first word of the command line and turns its result
 * into the exit status. The same table serves the lookup and the usage text, so a new row is
 * enough to make a command both reachable and listed.
 */
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"
#include "platform/storage/files.h"
#include "tools/commands.h"

namespace varnock {
namespace {

struct Command {
    std::string_view name;
    std::string_view usage;
    bool (*run)(Arguments&);
};

constexpr Command COMMANDS[] = {
    {"drive", "[--seed N] [--data DIR]", Drive},
    {"levels", "[--seed N] [--solve] [WORLD | WORLD/LEVEL]...", CheckLevels},
    {"rounds", "[--seed N]", CheckRounds},
    {"soak", "[--seed N] (--minutes M | --kills N)", Soak},
    {"bench", "[--seed N] [--measure step | frames | draw | memory]", Bench},
    {"challenges", "[--seed N]", CheckChallenges},
    {"gallery", "[--seed N] DIR [WORLD | WORLD/LEVEL | screens | themes | wardrobe]...", WriteGallery},
};

bool Run(Arguments arguments) {
    // Without any word the name is empty and matches no row, so the usage is printed and the run
    // counts as failed.
    const std::string name = arguments.IsEmpty() ? "" : arguments.Word();
    for (const Command& command : COMMANDS) {
        if (command.name == name) return command.run(arguments);
    }
    for (const Command& command : COMMANDS)
        fmt::print(stderr, "usage: varnock-dev {} {}\n", command.name, command.usage);
    return false;
}

}  // namespace
}  // namespace varnock

int main(int count, char** words) {
    varnock::platform::IgnoreFileSizeLimitSignal();
    try {
        return varnock::Run(varnock::Arguments({words + 1, words + count})) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        // Commands may throw to report a failure: it is logged here and ends with the same status
        // as a command that returns false.
        varnock::Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
