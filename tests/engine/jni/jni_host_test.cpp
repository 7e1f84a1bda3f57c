// The JNI host against a stand-in VM: the failure paths a real VM will not
// take on demand. Every test ends with nothing pending, no JNI call made while
// an exception was pending, and no local reference left behind.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/jni/jni_host.h"
#include "fake_jvm.h"

namespace {

const std::string kClass = "com/example/host/Activity";
const std::string kMethod = "openURL";
const std::string kSignature = "(Ljava/lang/String;)V";

class JniHostTest : public testing::Test {
protected:
    // The sink captures this and joins tag and text as "tag: text", the form in which the tests
    // spell out expected lines.
    void SetUp() override {
        engine::setLogSink([this](std::string_view tag, std::string_view text) {
            lines.push_back(std::string(tag) + ": " + std::string(text));
        });
    }
    // The sink goes first, because it points into a fixture that is about to be destroyed. The
    // three checks then run after each test of this fixture and of the one derived from it, so a
    // test body need not repeat them; it must release whatever local references it took, though.
    void TearDown() override {
        engine::setLogSink({});
        EXPECT_FALSE(jvm.exceptionPending()) << jvm.pending();
        EXPECT_TRUE(jvm.violations.empty()) << testing::PrintToString(jvm.violations);
        EXPECT_EQ(jvm.liveRefCount(), 0u);
    }

    void giveHostTheMethod() {
        jvm.addClass(kClass);
        jvm.addStaticMethod(kClass, kMethod, kSignature);
    }

    // The bridge's steps: look up, make the string, call, delete the string
    // and then the class.
    bool send(const char* text) {
        // False means that the lookup failed, and then there is nothing to release. A string that
        // could not be made or a host method that threw still gives true: a null string is passed
        // on to callStaticVoid and deleteLocalRef, which have to cope with it.
        engine::HostMethod method;
        if (!host.getStaticMethod(method, kClass, kMethod, kSignature)) return false;
        void* string = host.newString(method, text);
        host.callStaticVoid(method, string);
        host.deleteLocalRef(method, string);
        host.deleteLocalRef(method, method.classRef);
        return true;
    }

    // Declared before host, which is built from jvm.vm(): members are constructed in this order
    // and destroyed in reverse, so the VM outlives the host that uses it.
    fake::Jvm jvm;
    engine::jni::JniHost host{jvm.vm()};
    std::vector<std::string> lines;
};

// Sending twice shows that the first call leaves nothing behind that disturbs the second.
TEST_F(JniHostTest, SendsTheTextAndLogsNothing) {
    giveHostTheMethod();
    EXPECT_TRUE(send("LoadingChartboost"));
    EXPECT_TRUE(send("LoadingChartboost"));
    EXPECT_EQ(jvm.received, (std::vector<std::string>{"LoadingChartboost", "LoadingChartboost"}));
    EXPECT_TRUE(lines.empty()) << testing::PrintToString(lines);
}

TEST_F(JniHostTest, LookupYieldsTheThreadsEnvironmentClassAndMethod) {
    giveHostTheMethod();
    engine::HostMethod method;
    ASSERT_TRUE(host.getStaticMethod(method, kClass, kMethod, kSignature));
    EXPECT_EQ(method.env, jvm.env());
    EXPECT_NE(method.classRef, nullptr);
    EXPECT_NE(method.methodId, nullptr);
    // The lookup hands the class reference to the caller, so a test that calls getStaticMethod
    // directly must give it back or fail the reference count in TearDown.
    host.deleteLocalRef(method, method.classRef);
}

// hasClass picks the step that fails: without the class the first lookup fails, with it the search
// for the method does.
struct LookupFailure {
    const char* name;
    bool hasClass;
    const char* expectedLine;
    friend void PrintTo(const LookupFailure& failure, std::ostream* out) { *out << failure.name; }
};

// Deriving from JniHostTest keeps its TearDown checks. In the NoMethod case they matter most,
// since a class reference has already been obtained when the lookup fails.
class JniHostLookupFailure : public JniHostTest, public testing::WithParamInterface<LookupFailure> {};

TEST_P(JniHostLookupFailure, ClearsTheErrorLogsItAndLeavesNoReference) {
    if (GetParam().hasClass) jvm.addClass(kClass);
    // Filled with non-null pointers beforehand, so that the nulls expected below can come from
    // nowhere but the failed lookup.
    engine::HostMethod method{jvm.env(), jvm.env(), jvm.env()};
    EXPECT_FALSE(host.getStaticMethod(method, kClass, kMethod, kSignature));
    EXPECT_EQ(method.env, nullptr);
    EXPECT_EQ(method.classRef, nullptr);
    EXPECT_EQ(method.methodId, nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{GetParam().expectedLine}));
    EXPECT_TRUE(jvm.received.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JniHostLookupFailure,
    testing::Values(
        LookupFailure{"NoClass", false,
                      "jni: class com/example/host/Activity not found: "
                      "java.lang.NoClassDefFoundError: com/example/host/Activity"},
        LookupFailure{"NoMethod", true,
                      "jni: static method com/example/host/Activity.openURL(Ljava/lang/String;)V not found: "
                      "java.lang.NoSuchMethodError: openURL"}),
    [](const testing::TestParamInfo<LookupFailure>& test) { return std::string(test.param.name); });

// One failure gives two log lines: newString reports the exception it cleared, then callStaticVoid
// reports that it was given no string and skips the call.
TEST_F(JniHostTest, StringTheVmCannotMakeIsClearedAndLoggedAndNothingIsSent) {
    giveHostTheMethod();
    jvm.stringsFail = true;
    EXPECT_TRUE(send("LoadingChartboost"));
    EXPECT_TRUE(jvm.received.empty());
    EXPECT_EQ(lines, (std::vector<std::string>{"jni: host string not made: java.lang.OutOfMemoryError: Java heap space",
                                               "jni: host method not called: no host string"}));

    // The same host works again once strings can be made, so the earlier failure left no lasting
    // state.
    jvm.stringsFail = false;
    EXPECT_TRUE(send("LoadingChartboost"));
    EXPECT_EQ(jvm.received, (std::vector<std::string>{"LoadingChartboost"}));
}

// Null text is turned away with its own message, which names no Java exception.
TEST_F(JniHostTest, NoTextMakesNoString) {
    giveHostTheMethod();
    engine::HostMethod method;
    ASSERT_TRUE(host.getStaticMethod(method, kClass, kMethod, kSignature));
    EXPECT_EQ(host.newString(method, nullptr), nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"jni: host string not made: no text"}));
    host.deleteLocalRef(method, method.classRef);
}

// The fake records the text before it throws, hence two received texts beside two logged
// exceptions. The second send proves that the first exception was cleared.
TEST_F(JniHostTest, ExceptionOfTheHostMethodIsDescribedToTheLogAndCleared) {
    giveHostTheMethod();
    jvm.callThrows = true;
    EXPECT_TRUE(send("LoadingChartboost"));
    EXPECT_TRUE(send("ca-app-pub-0000000000000000/0000000000"));
    EXPECT_EQ(jvm.received.size(), 2u);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "jni: host method threw: java.lang.IllegalStateException: host refused LoadingChartboost",
                         "jni: host method threw: java.lang.IllegalStateException: host refused "
                         "ca-app-pub-0000000000000000/0000000000"}));
}

// Describing an exception calls into Java and can throw as well. That second exception has to be
// cleared too, or TearDown finds it pending; the log line falls back to a fixed text.
TEST_F(JniHostTest, ExceptionThatCannotBeDescribedIsStillClearedAndLogged) {
    giveHostTheMethod();
    jvm.callThrows = true;
    jvm.describeThrows = true;
    EXPECT_TRUE(send("LoadingChartboost"));
    EXPECT_EQ(lines, (std::vector<std::string>{"jni: host method threw: (no description)"}));
}

// A HostMethod that no lookup has filled is accepted by all three calls, which stay silent and
// make no log line.
TEST_F(JniHostTest, CallsWithoutALookupDoNothing) {
    const engine::HostMethod none;
    EXPECT_EQ(host.newString(none, "LoadingChartboost"), nullptr);
    host.callStaticVoid(none, nullptr);
    host.deleteLocalRef(none, nullptr);
    EXPECT_TRUE(jvm.received.empty());
    EXPECT_TRUE(lines.empty());
}

TEST_F(JniHostTest, ThreadNotYetAttachedIsAttachedForTheCallAndDetachedWhenItEnds) {
    giveHostTheMethod();
    jvm.threadAttached = false;
    bool sent = false;
    // A thread of its own is needed because the detach comes when the thread ends, which the
    // test's main thread does not do here. join() waits for that end, so the counts below are
    // final.
    std::thread([&] { sent = send("LoadingChartboost"); }).join();
    EXPECT_TRUE(sent);
    EXPECT_EQ(jvm.attachCount, 1);
    EXPECT_EQ(jvm.detachCount, 1);
    EXPECT_EQ(jvm.received, (std::vector<std::string>{"LoadingChartboost"}));
}

TEST_F(JniHostTest, ThreadTheVmWillNotAttachFailsTheLookupWithALogLine) {
    giveHostTheMethod();
    jvm.threadAttached = false;
    jvm.attachRefused = true;
    // Starts as true, so the false expected below must have come from send.
    bool sent = true;
    std::thread([&] { sent = send("LoadingChartboost"); }).join();
    EXPECT_FALSE(sent);
    // A thread that was never attached must not be detached.
    EXPECT_EQ(jvm.detachCount, 0);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "jni: no JNI environment for this thread: com/example/host/Activity.openURL not looked up"}));
}

TEST_F(JniHostTest, NoVmFailsTheLookupWithALogLine) {
    // A separate host, as the fixture's own has a VM. Only the number of log lines is checked, not
    // their text.
    engine::jni::JniHost noVm{nullptr};
    engine::HostMethod method;
    EXPECT_FALSE(noVm.getStaticMethod(method, kClass, kMethod, kSignature));
    EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
