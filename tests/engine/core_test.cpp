/*
 * Exercises the engine's basic parts at their edges: enumerators without a name, log lines while
 * standard error is set aside, references that outlive their object, and a signal whose listeners
 * change during the call. The cases are independent of each other, and the log test puts back the
 * sink it replaces.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/core/signal.h"
#include "tests/support/log_capture.h"

namespace varnock {
namespace {

// The values are -1, 0, 1 and 99, which gives a negative one and a wide gap.
enum class Fruit { None = -1, Apple, pear_2, Last = 99 };

TEST(Names, EnumeratorsReadAndParse) {
    EXPECT_EQ(EnumName(Fruit::None), "None");
    EXPECT_EQ(EnumName(Fruit::pear_2), "pear_2");
    // 7 lies in the gap and 1000 beyond the last value. Both read as an empty name.
    EXPECT_EQ(EnumName(static_cast<Fruit>(7)), "");
    EXPECT_EQ(EnumName(static_cast<Fruit>(1000)), "");
    EXPECT_EQ(ParseEnum<Fruit>("Last"), Fruit::Last);
    EXPECT_EQ(ParseEnum<Fruit>(""), std::nullopt);
}

TEST(Log, TheGamesLinesReachTheTerminalWhileLibrariesAreQuieted) {
    const Log::Sink previous = Log::SetSink(nullptr);
    testing::internal::CaptureStderr();
    {
        const Log::StandardErrorAside quiet;
        std::fputs("a library's complaint\n", stderr);
        Log::Error("progress will not be saved");
    }
    Log::Warning("and afterwards");
    const std::string printed = testing::internal::GetCapturedStderr();
    // The old sink returns before the expectations, so it is back whatever they find.
    Log::SetSink(previous);
    EXPECT_THAT(printed, testing::HasSubstr("error: progress will not be saved\n"));
    EXPECT_THAT(printed, testing::HasSubstr("warning: and afterwards\n"));
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("complaint")));
}

TEST(Ref, DoesNotFindTheNextUserOfItsSlot) {
    auto first = std::make_unique<Entity>();
    const Ref<Entity> ref = first.get();
    EXPECT_TRUE(ref);
    first.reset();
    // Made right after the first is freed, this one can take over its slot. The reference must
    // still count as empty.
    const Entity second;
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->IsDestroyed(), std::logic_error);
}

TEST(Signal, SurvivesChangesAndFailuresWhileRaised) {
    LogCapture log;
    Signal<int> signal;
    Entity leaver;
    auto mortal = std::make_unique<Entity>();
    std::string heard;
    // This listener is connected first, so its changes come before the others have their turn.
    // Only "7" may be heard: the one disconnected and the one whose owner is gone stay silent, the
    // one added now misses this call, and the exception is logged without stopping the last
    // listener.
    signal.Connect([&](int) {
        signal.Disconnect(leaver);
        mortal.reset();
        signal.Connect([&](int) { heard += "late "; });
        throw std::runtime_error("oops");
    });
    signal.Connect(leaver, [&](int) { heard += "leaver "; });
    signal.Connect(*mortal, [&](int) { heard += "mortal "; });
    signal.Connect([&](int value) { heard += std::to_string(value); });

    signal(7);
    EXPECT_EQ(heard, "7");
    EXPECT_THAT(log.errors, testing::ElementsAre("oops"));
}

}  // namespace
}  // namespace varnock
