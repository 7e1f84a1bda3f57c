// The one-way command channel to the host activity.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "app/ad_unit.h"
#include "app/admob_helper.h"
#include "app_fixture.h"
#include "engine/core/services.h"

namespace app_test {
namespace {

// A host that writes down every call, in order, and can fail a string.
class ScriptedHost : public engine::Host {
public:
    // When false, the lookup fails as if the activity had no such method.
    bool found = true;
    bool makesStrings = true;
    std::vector<std::string> calls;

    // The call is written down before the outcome is decided, so a refused lookup still shows in
    // `calls`. On failure `out` is left as it came.
    bool getStaticMethod(engine::HostMethod& out, const std::string& classPath, const std::string& method,
                         const std::string& signature) override {
        calls.push_back("lookup " + classPath + " " + method + " " + signature);
        if (!found) return false;
        // The addresses of the host's own members serve as handles. They differ from one another,
        // so the later calls can tell by comparison whether they got the right one back.
        out.env = &env_;
        out.classRef = &class_;
        out.methodId = &method_;
        return true;
    }
    void* newString(const engine::HostMethod&, const char* text) override {
        calls.push_back(std::string("string ") + text);
        if (!makesStrings) return nullptr;
        // There is room for one string at a time: a second one overwrites the text behind the same
        // handle.
        text_ = text;
        return &text_;
    }
    void callStaticVoid(const engine::HostMethod& method, void* string) override {
        // Logs the stored text only when both the method and the string are the handles given out
        // here; a mix-up appears as its own entry and breaks the expected list.
        calls.push_back(method.methodId == &method_ && string == &text_ ? "call " + text_ : "call with bad handles");
    }
    void deleteLocalRef(const engine::HostMethod&, void* ref) override {
        calls.push_back(ref == &text_ ? "delete string" : ref == &class_ ? "delete class" : "delete unknown");
    }

private:
    // The numbers are never read; only their addresses matter.
    int env_ = 0, class_ = 0, method_ = 0;
    std::string text_;
};

class HostBridge : public testing::Test {
protected:
    ScriptedHost& installHost() {
        auto host = std::make_unique<ScriptedHost>();
        // Taken before the move empties the pointer. The object stays where it is on the heap, so
        // a test can still flip its switches and read its calls.
        ScriptedHost& ref = *host;
        engine::setHost(std::move(host));
        return ref;
    }
    // Leaves the engine with a host of its own for whatever runs next.
    void TearDown() override { engine::setHost(std::make_unique<engine::NoHost>()); }
};

TEST_F(HostBridge, GetInstanceMakesOneHelperAndKeepsIt) {
    app::AdmobHelper* first = app::AdmobHelper::getInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(app::AdmobHelper::getInstance(), first);
}

TEST_F(HostBridge, OpenUrlLooksUpSendsAndDeletesStringThenClass) {
    ScriptedHost& host = installHost();
    app::AdmobHelper::getInstance()->openURL("LoadingChartboost");
    // The whole list is compared, so order counts: the string is released before the class, and
    // nothing is released twice or left out.
    EXPECT_EQ(host.calls, (std::vector<std::string>{
                              "lookup com/example/touchgame/GameActivity openURL (Ljava/lang/String;)V",
                              "string LoadingChartboost", "call LoadingChartboost", "delete string",
                              "delete class"}));
}

TEST_F(HostBridge, AMissingReceiverIsSilentlySkipped) {
    ScriptedHost& host = installHost();
    host.found = false;
    app::AdmobHelper::getInstance()->openURL("LoadingChartboost");
    // The lookup is the only call: without a class reference there is nothing to send or to
    // delete.
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].rfind("lookup ", 0), 0u);
}

// A string the host cannot make is not sent, and the class reference still goes.
TEST_F(HostBridge, AStringTheHostCannotMakeIsNotSent) {
    ScriptedHost& host = installHost();
    host.makesStrings = false;
    app::AdmobHelper::getInstance()->openURL("LoadingChartboost");
    EXPECT_EQ(host.calls, (std::vector<std::string>{
                              "lookup com/example/touchgame/GameActivity openURL (Ljava/lang/String;)V",
                              "string LoadingChartboost", "delete class"}));
}

TEST_F(HostBridge, RepeatedCallsSendTheSameTextEachTime) {
    ScriptedHost& host = installHost();
    app::AdmobHelper::getInstance()->openURL("LoadingChartboost");
    app::AdmobHelper::getInstance()->openURL("LoadingChartboost");
    // Equal texts are not merged into one command.
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "call LoadingChartboost"), 2);
}

TEST_F(HostBridge, TheRecordingHostGetsTheCommandAndNoReferenceIsLeft) {
    App app;
    app.driver.host().acceptOnly(app::kHostActivityClass, "openURL");
    app.openLevelSelect();
    EXPECT_EQ(app.driver.host().commands(), std::vector<std::string>{"LoadingChartboost"});
    EXPECT_EQ(app.driver.host().liveReferences(), 0u);
}

// The types are compared first, so each accessor is used on a value of its own kind. Numbers must
// be exactly equal, with no tolerance.
bool sameJson(const Value& a, const Value& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
    case Value::Type::Null: return true;
    case Value::Type::Bool: return a.boolean() == b.boolean();
    case Value::Type::Number: return a.number() == b.number();
    case Value::Type::String: return a.string() == b.string();
    case Value::Type::Array:
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!sameJson(a[i], b[i])) return false;
        }
        return true;
    case Value::Type::Object:
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.members().size(); ++i) {
            // Members are compared by position, so the same keys in another order count as
            // different.
            if (a.members()[i].first != b.members()[i].first) return false;
            if (!sameJson(a.members()[i].second, b.members()[i].second)) return false;
        }
        return true;
    }
    return false;
}

// Everything a player sees and hears is the same with and without a receiver.
TEST_F(HostBridge, WithoutAReceiverTheLevelSelectBehavesTheSame) {
    struct Outcome {
        Value state;
        std::vector<std::string> effects;
        std::size_t commands;
    };
    // Both runs make the same taps at the same virtual times: next arrow, a second for the slide,
    // then card 2 in the middle, which is locked without a stored flag. The outcome is copied out
    // before the App ends.
    const auto run = [](bool receiver) {
        App app;
        if (!receiver) app.driver.host().removeReceiver();
        app.openLevelSelect();
        const double tapped = app.tap(924, 90);
        app.at(tapped + 1.0);
        const double opened = app.tap(512, 400);
        app.at(opened + 0.2);
        return Outcome{app.state(), app.effects(), app.driver.host().commands().size()};
    };
    const Outcome with = run(true);
    const Outcome without = run(false);
    EXPECT_EQ(with.commands, 1u);
    EXPECT_EQ(without.commands, 0u);
    EXPECT_EQ(with.effects, without.effects);
    // Members are compared by name because a full dump also holds the host commands, which differ
    // between the runs by design.
    for (const char* member : {"scene", "Card_Index", "Touch_Pos", "touch_paused", "nodes", "sounds"}) {
        EXPECT_TRUE(sameJson(with.state[member], without.state[member])) << member;
    }
}

// True for an empty text, so callers must check the length themselves. The cast is needed because
// `isdigit` is undefined for negative values.
bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

TEST(AdUnit, IdentifierHasTheAdNetworkForm) {
    const std::string_view id = app::adUnitId();
    const std::string_view prefix = "ca-app-pub-";
    // 11 characters of prefix, 16 digits, a slash and 10 digits make 38. It must stop the test on
    // a mismatch, since the checks below cut and index at these places.
    ASSERT_EQ(id.size(), prefix.size() + 16 + 1 + 10) << id;
    EXPECT_EQ(id.substr(0, prefix.size()), prefix);
    EXPECT_TRUE(allDigits(id.substr(prefix.size(), 16))) << id;
    EXPECT_EQ(id[prefix.size() + 16], '/');
    EXPECT_TRUE(allDigits(id.substr(prefix.size() + 17))) << id;
}

}  // namespace
}  // namespace app_test
