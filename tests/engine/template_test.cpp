/*
 * Writes small templates as content, instantiates them and checks the values, references, calls
 * and error messages that result. Counter supplies one setting of each kind under test and an
 * operation that events can call, and the pair template wires two of them together. The later
 * tests cover parsing ahead on other threads: Begin starts it, Take hands a result over once, and
 * the work must neither outlive the engine nor be waited for in a forked process.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <thread>

#include "engine/draw/text.h"
#include "engine/scene/scene.h"
#include "engine/templates/event.h"
#include "engine/templates/parsing_ahead.h"
#include "engine/templates/registry.h"
#include "tests/support/stage.h"

namespace varnock {
namespace {

// Has a number, a list, a reference and an event, so that one component exercises each way in
// which a template's text becomes a value.
struct Counter : Component {
    int count = 0;
    std::vector<std::string> names;
    Ref<Counter> partner;
    Event onRing;

    void Add(int amount) { count += amount; }
    // The names given here are the ones a template may use; any other, such as "cuont", is an
    // error.
    void Declare(Settings& settings) override {
        settings.Add("count", count);
        settings.Add("names", names);
        settings.Add("partner", partner);
        settings.Add("onRing", onRing);
        // Makes Add callable from an event's text, as in "inner.Add(5)", with the argument parsed
        // as a whole number.
        settings.Operation("Add", this, &Counter::Add);
    }
};

class Templates : public Stage {
protected:
    Templates() {
        Registry::Add<Counter>();
        // With start 1 the count is 1 * 3 - 1 = 2, and with start 5 it is 14. The braces in names
        // expand to one entry for each number from 1 to 2.
        AddContent("templates/pair.yaml", R"yaml(
            params: {start: 1, word: a}
            Counter: {count: $(start * (2 + 1) - 1), partner: inner, onRing: inner.Add($start)}
            children:
              - {name: inner, Counter: {names: "$(word)_{1..2}", onRing: Add(100)}})yaml");
    }
};

TEST_F(Templates, EachEmbeddedCopyHasItsOwnParametersReferencesAndCalls) {
    // The second copy replaces the parameters, and overrides settings of its inner object by that
    // object's name. The first, given no name, is found as "pair".
    GameObject& root = Spawn(R"(
        children:
          - {use: Pair}
          - {use: pair, name: second, with: {start: 5, word: b}, override: {inner: {tag: x, Counter: {count: 7}}}})");
    const auto first = root.Find("pair")->GetComponent<Counter>();
    const auto second = root.Find("second")->GetComponent<Counter>();
    // Adds start, here 5, to the second copy's own inner counter: 7 + 5 = 12. The first copy's
    // inner counter must stay at 0.
    second->onRing.Invoke();

    EXPECT_EQ(first->count, 2);
    EXPECT_EQ(first->partner->count, 0);
    EXPECT_EQ(second->count, 14);
    EXPECT_EQ(second->partner->count, 12);
    EXPECT_EQ(second->partner->Object().tag, "x");
    EXPECT_THAT(second->partner->names, testing::ElementsAre("b_1", "b_2"));
}

TEST_F(Templates, ACopyOfALiveObjectPointsAtItsOwnPartsAndStillAtOutsiders) {
    GameObject& original = Spawn("use: pair");
    const auto outsider = Spawn("Counter:").GetComponent<Counter>();
    const auto inner = original.Find("inner")->GetComponent<Counter>();
    inner->count = 40;
    // Set on the live object and not in the template, so the copy has to take over current values:
    // the count of 40 as well as this reference.
    inner->partner = outsider;

    const auto copy = original.Copy().GetComponent<Counter>();
    // The copied event adds 1 to the copy's inner counter, giving 41. Had it kept pointing at the
    // original, that one would no longer be 40.
    copy->onRing.Invoke();
    EXPECT_EQ(copy->partner->count, 41);
    EXPECT_EQ(inner->count, 40);
    EXPECT_EQ(copy->partner->partner, outsider);
}

TEST_F(Templates, AWrongTemplateNamesItsFileLineAndCause) {
    // Each row is a line of a template and the start of the message it must cause. The row with a
    // second name relies on the name that the test puts on the line before.
    const std::pair<std::string, std::string> cases[] = {
        {"Countre:", "unknown component 'Countre'"},
        {"postion: [1, 2]", "unknown property 'postion'"},
        {"position: [1]", "expected a list of 2 numbers"},
        {"layer: sky", "unknown layer 'sky'"},
        {"Counter: {cuont: 1}", "unknown setting 'cuont'"},
        {"Counter: {count: many}", "expected a whole number, found 'many'"},
        {"Counter: {partner: nobody}", "no object is named 'nobody'"},
        {"Counter: {onRing: Subtract(1)}", "unknown operation 'Subtract(1)'"},
        {"Counter: {onRing: Add(x)}", "expected a whole number, found 'x'"},
        {"Counter: {count: $size}", "unknown parameter 'size'"},
        {"SpriteRenderer: {sprite: none/such}", "unknown sprite 'none/such'"},
        {"AudioSource: {clip: none/such}", "unknown sound 'none/such'"},
        {"Text: {align: up}", "unknown TextAlign 'up'"},
        {"CircleCollider2D:", "'radius' is missing"},
        {"PolygonCollider2D: {points: [[0, 0], [5, 5], [9, 9]]}", "a polygon needs"},
        {"use: none/such", "unknown template 'none/such'"},
        {"use: wrong_16", "'wrong_16' ends up using itself"},
        {"children: [{use: pair, with: {end: 1}}]", "'pair' has no parameter 'end'"},
        {"override: {nobody: {}}", "no object is named 'nobody'"},
        {"name: again", "'name' is given twice"},
        {"tag: a: b", "illegal map value"},
    };
    // Numbers the files by row. The template that uses itself is row 16, counted from 0, and names
    // itself by that number, so a row inserted before it must change its text.
    int number = 0;
    for (const auto& [line, cause] : cases) {
        const Template wrong("wrong_" + std::to_string(number++));
        AddContent(wrong.File(), "name: thing\n" + line + "\n");
        // The faulty text is the file's second line, hence the ":2:". Only the start is compared,
        // so a message may go on after the cause.
        EXPECT_THAT([&] { wrong.Instantiate(); }, testing::ThrowsMessage<ContentError>(testing::StartsWith(
                                                      "content/" + wrong.File() + ":2: " + cause)));
    }
}

TEST_F(Templates, FilesParsedAheadAreTheFilesAndFailAlike) {
    AddContent("templates/ahead/outer.yaml", "name: outer\nchildren: [{use: ahead/inner}, {use: pair}]\n");
    AddContent("templates/ahead/inner.yaml", "name: inner\nCounter: {count: 7}\n");
    AddContent("templates/ahead/broken.yaml", "name: broken\ntag: a: b\n");
    ParsingAhead::Begin(Template("ahead/outer"));
    // A file that can't be parsed doesn't fail here. The error comes out when the template is
    // instantiated, with the same words as without parsing ahead.
    ParsingAhead::Begin(Template("ahead/broken"));

    // What a file names is parsed along with it, and taken once.
    ASSERT_TRUE(ParsingAhead::Take(Template("ahead/outer")));
    const std::optional<Node> inner = ParsingAhead::Take(Template("ahead/inner"));
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->Find("name")->scalar, "inner");
    EXPECT_FALSE(ParsingAhead::Take(Template("ahead/inner")));

    // Both results have been taken by now, and the template must still give the same objects.
    const GameObject& outer = Template("ahead/outer").Instantiate();
    ASSERT_EQ(outer.ChildCount(), 2);
    EXPECT_EQ(outer.Child(0).GetComponent<Counter>()->count, 7);
    EXPECT_EQ(outer.Child(1).GetComponent<Counter>()->count, 2);
    EXPECT_THAT([] { Template("ahead/broken").Instantiate(); },
                testing::ThrowsMessage<ContentError>(
                    testing::StartsWith("content/templates/ahead/broken.yaml:2: illegal map value")));
}

/// The threads of this process, as the system counts them.
std::ptrdiff_t ThreadCount() {
    // On Linux this directory has one entry for each thread of the process.
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return std::distance(begin(tasks), end(tasks));
}

// The parsers lean on the YAML library's statics, which go before ours at exit: a parse that outlives the
// engine reads freed memory.
TEST_F(Templates, TheEngineEndsOnlyWhenNoParseAheadIsUnderWay) {
    // Makes the file large, so that its parse is likely to be still under way when the engine
    // goes.
    constexpr int CHILDREN = 3000;
    std::string scene = "name: large\nchildren:\n";
    for (int child = 0; child < CHILDREN; ++child)
        scene += fmt::format("  - {{name: c{}, Counter: {{count: 1}}}}\n", child);
    AddContent("templates/scenes/large.yaml", scene);
    // Counted before the load, so that the threads already running are not mistaken for parsers.
    const std::ptrdiff_t before = ThreadCount();
    Scene::Load("large");
    // Without this check the test would pass emptily if nothing were parsed on another thread.
    ASSERT_GT(ThreadCount(), before) << "nothing is parsed ahead";
    // Comes straight after the load, with no frame between, so the engine's end itself has to wait
    // for the parse.
    engine.reset();
    EXPECT_LE(ThreadCount(), before);

    // The next engine parses ahead as the first did.
    engine.emplace();
    AddContent("templates/ahead/later.yaml", "name: later\nCounter: {count: 5}\n");
    ParsingAhead::Begin(Template("ahead/later"));
    const std::optional<Node> later = ParsingAhead::Take(Template("ahead/later"));
    ASSERT_TRUE(later);
    EXPECT_EQ(later->Find("name")->scalar, "later");
}

TEST_F(Templates, AForkedProcessParsesWhatItNeedsItself) {
    AddContent("templates/ahead/first.yaml", "name: first\nCounter: {count: 3}\n");
    AddContent("templates/ahead/second.yaml", "name: second\nCounter: {count: 4}\n");
    ParsingAhead::Begin(Template("ahead/first"));
    // Makes sure that the parent has really used its workers before the fork.
    ASSERT_TRUE(ParsingAhead::Take(Template("ahead/first")));

    // The parent's workers don't exist in the child, and must not be waited for.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ParsingAhead::Begin(Template("ahead/second"));
        // Take must come back empty instead of waiting; the template is then parsed on the child's
        // one thread.
        const bool parsedHere = !ParsingAhead::Take(Template("ahead/second"));
        // The exit code carries the result, as a failed expectation in the child would not reach
        // the parent. _exit leaves out the exit handlers and static destructors copied from the
        // parent.
        _exit(parsedHere && Template("ahead/second").Instantiate().GetComponent<Counter>()->count == 4 ? 0
                                                                                                       : 1);
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Polls instead of blocking, so that a child which hangs fails the test after 10 seconds and
    // doesn't hold up the whole run.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Reaps the killed child, which would otherwise stay as a zombie.
            waitpid(child, &status, 0);
            FAIL() << "the child waited for workers that it does not have";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The exit code means something only if the child exited by itself; one that a signal ended
    // fails as well.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace varnock
