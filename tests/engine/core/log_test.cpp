/*
 * Checks where log lines go, how text is formatted and how random numbers can be fixed in advance.
 * A LogCapture takes over the log's sink while it lives and gives it up when destroyed, so it must
 * be made before the lines it should see. The random queue is global as well, and tests that count
 * its entries clear it themselves.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/driver/log_capture.h"

namespace {

using engine::driver::LogCapture;

TEST(Log, LinesReachTheSinkWithTheirTags) {
    LogCapture capture;
    engine::logLine("main", "game_app_init");
    engine::log("x==>%f,y==>%f", 1.5, 2.0);
    engine::warn("store file %s is damaged", "/tmp/s");
    const auto& lines = capture.entries();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].tag, "main");
    EXPECT_EQ(lines[0].text, "game_app_init");
    EXPECT_EQ(lines[1].tag, engine::kGameLogTag);
    EXPECT_EQ(lines[1].text, "x==>1.500000,y==>2.000000");
    EXPECT_EQ(lines[2].tag, engine::kWarningTag);
    EXPECT_EQ(lines[2].text, "store file /tmp/s is damaged");
}

// Lines with the game's own tag are dumped bare, so "tag=3" has no prefix, while the others start
// with their tag.
TEST(Log, DumpLinesShowTheTagOfEveryTagButTheGames) {
    LogCapture capture;
    engine::log("tag=%d", 3);
    engine::logLine("main", "start");
    engine::warn("no audio device");
    std::vector<std::string> lines;
    for (const auto& entry : capture.entries()) lines.push_back(entry.line());
    EXPECT_EQ(lines, (std::vector<std::string>{"tag=3", "main: start", "engine: no audio device"}));
}

TEST(Log, WithoutASinkLinesGoToStandardError) {
    {
        // Going through a capture first shows that its end restores the standard error route, and
        // not merely that the route is there at the start.
        LogCapture capture;  // installed and removed again
    }
    testing::internal::CaptureStderr();
    engine::logLine("main", "hello");
    engine::log("-------> %d", 7);
    engine::warn("missing %s", "a.png");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "D/main: hello\nD/game: -------> 7\nW/engine: missing a.png\n");
}

TEST(Format, FormatsLikePrintf) {
    EXPECT_EQ(engine::format("%02d:%02d", 0, 9), "00:09");
    EXPECT_EQ(engine::format("%s", ""), "");
    // Long enough to outgrow a small fixed buffer, so a cut-off result would show.
    const std::string longText(5000, 'x');
    EXPECT_EQ(engine::format("<%s>", longText.c_str()), "<" + longText + ">");
}

// Values come out first in, first out, and 0 and the largest 32-bit value pass through unchanged,
// so neither can serve as a sign for "empty".
TEST(Random, QueuedValuesComeFirstInOrderThenTheRealSource) {
    engine::clearQueuedRandom();
    engine::queueRandom(7);
    engine::queueRandom(0);
    engine::queueRandom(4294967295u);
    EXPECT_EQ(engine::queuedRandomCount(), 3u);
    EXPECT_EQ(engine::random32(), 7u);
    EXPECT_EQ(engine::random32(), 0u);
    // Queued while one value is still waiting, so it must go behind that value and not in front.
    engine::queueRandom(9);
    EXPECT_EQ(engine::random32(), 4294967295u);
    EXPECT_EQ(engine::random32(), 9u);
    EXPECT_EQ(engine::queuedRandomCount(), 0u);

    // The real source: not stuck on one value, and both halves of the range occur.
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < 64; ++i) draws.push_back(engine::random32());
    std::sort(draws.begin(), draws.end());
    // Sorting puts equal draws side by side, which unique() needs in order to count the distinct
    // ones. A few repeats among the 64 are allowed.
    EXPECT_GT(std::unique(draws.begin(), draws.end()) - draws.begin(), 60);
    EXPECT_LT(draws.front(), 0x80000000u);
    EXPECT_GE(draws.back(), 0x80000000u);
}

TEST(Random, ClearDropsQueuedValues) {
    engine::queueRandom(1);
    engine::queueRandom(2);
    engine::clearQueuedRandom();
    EXPECT_EQ(engine::queuedRandomCount(), 0u);
}

}  // namespace
