/*
 * Plays the game from text commands, one to a line. Each line is split into words, the first picks
 * an entry of ACTIONS, and that action takes its own arguments from the rest. Drive catches
 * nothing, so an unknown command, a bad argument or a failed action ends the session.
 */
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>

#include "engine/core/display.h"
#include "tools/commands.h"
#include "tools/driver.h"

namespace varnock {
namespace {

Vec2 Point(Arguments& words) {
    // The braces matter: they guarantee that x is read before y, which parentheses would not.
    return Vec2{words.Number(), words.Number()};
}

void Drag(Driver& driver, Arguments& words) {
    const Vec2 from = Point(words);
    const Vec2 to = Point(words);
    // "drag 0 0 100 50 hold" leaves the pointer down until a "release" line.
    driver.Drag(from, to, words.Flag("hold"));
}

void Solve(Driver& driver, Arguments&) {
    if (!driver.Solve())
        throw std::runtime_error("the stored shots did not clear the level: " + driver.State());
}

const std::map<std::string, void (*)(Driver&, Arguments&)> ACTIONS = {
    {"wait", [](Driver& driver, Arguments& words) { driver.Wait(words.Number()); }},
    {"tap", [](Driver& driver, Arguments& words) { driver.Tap(words.Word()); }},
    {"drag", Drag},
    {"release", [](Driver& driver, Arguments&) { driver.Release(); }},
    {"back", [](Driver& driver, Arguments&) { driver.Back(); }},
    {"hide", [](Driver& driver, Arguments&) { driver.Hide(); }},
    {"show", [](Driver& driver, Arguments&) { driver.Show(); }},
    {"solve", Solve},
    {"resize", [](Driver&, Arguments& words) { Display::SetSize(Point(words)); }},
    {"shot", [](Driver& driver, Arguments& words) { driver.Screenshot(words.Word()); }},
    {"state", [](Driver& driver, Arguments&) { std::cout << driver.State() << std::endl; }},
};

}  // namespace

void RunDriveLine(Driver& driver, const std::string& line) {
    std::istringstream stream(line);
    // Splits at white space alone, so a quoted name with a space in it would become two words. A
    // blank line gives no words and is skipped.
    Arguments words({std::istream_iterator<std::string>(stream), {}});
    if (words.IsEmpty()) return;
    const auto action = ACTIONS.find(words.Word());
    if (action == ACTIONS.end()) throw std::runtime_error("unknown command: " + line);
    action->second(driver, words);
    // Checked after the action has run: "tap play now" taps "play" and then throws.
    words.End();
}

bool Drive(Arguments& arguments) {
    const Driver::Options options{.seed = arguments.Seed(),
                                  .dataFolder = arguments.Option("--data").value_or("")};
    arguments.End();

    Driver driver(options);
    // Quitting is tested first, so no further line is waited for once the game has quit.
    for (std::string line; !Engine::IsQuitting() && std::getline(std::cin, line);) RunDriveLine(driver, line);
    return true;
}

}  // namespace varnock
