// The desktop's stand-alone host receiver.

#include "engine/sdl/logging_host.h"
#include "sdl_support.h"

namespace {

class SdlHostTest : public sdl_test::SdlTest {};

// Takes each text through the whole sequence of lookup, string, call and release. The empty text
// still has to give a real argument, unlike the null one in NoTextMakesNoString.
TEST_F(SdlHostTest, EveryCommandIsLoggedAsHostText) {
    engine::sdl::LoggingHost host;
    for (const char* text : {"LoadingChartboost", "ca-app-pub-0000000000000000/0000000000", ""}) {
        engine::HostMethod method;
        ASSERT_TRUE(host.getStaticMethod(method, "org/example/Activity", "openURL", "(Ljava/lang/String;)V"));
        EXPECT_NE(method.env, nullptr);
        EXPECT_NE(method.classRef, nullptr);
        EXPECT_NE(method.methodId, nullptr);
        void* argument = host.newString(method, text);
        ASSERT_NE(argument, nullptr);
        host.callStaticVoid(method, argument);
        host.deleteLocalRef(method, argument);
        host.deleteLocalRef(method, method.classRef);
    }
    // The sink set in SdlTest joins tag and text with a colon, which accounts for one of the two
    // prefixes; the other comes from the host itself.
    const std::vector<std::string> expected{"host: host: LoadingChartboost",
                                            "host: host: ca-app-pub-0000000000000000/0000000000", "host: host: "};
    EXPECT_EQ(log(), expected);
    // Holds only because each pass of the loop gave its argument back.
    EXPECT_EQ(host.liveStrings(), 0u);
}

TEST_F(SdlHostTest, NoTextMakesNoString) {
    engine::sdl::LoggingHost host;
    engine::HostMethod method;
    host.getStaticMethod(method, "a", "b", "c");
    EXPECT_EQ(host.newString(method, nullptr), nullptr);
    EXPECT_EQ(host.liveStrings(), 0u);
}

}  // namespace
