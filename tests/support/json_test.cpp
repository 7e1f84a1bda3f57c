// The tests' JSON reader: what the dump checks rely on (member order,
// integers told from other numbers, types), and the texts it refuses, a
// repeated key first among them.

#include "support/json.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using test_json::Value;

struct Text_Case {
    const char* name;
    const char* text;
    // GoogleTest finds this through argument-dependent lookup and shows a failing case by its name
    // rather than as the raw bytes of the struct.
    friend void PrintTo(const Text_Case& c, std::ostream* out) { *out << c.name; }
};

// The result becomes part of the test's name, so each case name must be unique in its suite and
// hold just letters, digits and underscores.
std::string Case_Name(const testing::TestParamInfo<Text_Case>& info) { return info.param.name; }

// Neither "z", "a", "m" nor "y", "b" is in alphabetical order, so a reader that sorted its members
// would fail at both depths.
TEST(JsonReader, KeepsMembersInTheOrderWrittenAtEveryDepth) {
    const Value v = Value::parse(R"({"z": 1, "a": {"y": true, "b": null}, "m": [3, "s"]})");
    ASSERT_TRUE(v.isObject());
    std::vector<std::string> keys;
    for (const auto& [key, member] : v.members()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_EQ(v["a"].members().front().first, "y");
    EXPECT_TRUE(v["a"]["y"].boolean());
    EXPECT_TRUE(v["a"]["b"].isNull());
    EXPECT_EQ(v["m"].size(), 2u);
    EXPECT_EQ(v["m"][1].string(), "s");
    EXPECT_EQ(v.size(), 3u);
}

TEST(JsonReader, TellsIntegersFromNumbersWithAFractionOrAnExponent) {
    struct Number_Case {
        const char* text;
        double value;
        bool integer;
    };
    // The flag follows the spelling and not the value: 3.0 and 1e2 are whole but arrive as floats,
    // so they count as no integers. The largest unsigned value has no exact double; the reader's
    // cast and the literal here both round to 2^64, so they still compare equal.
    const Number_Case cases[] = {
        {"0", 0, true},          {"-7", -7, true},     {"255", 255, true},
        {"18446744073709551615", 18446744073709551615.0, true},  // beyond int64: unsigned
        {"3.0", 3, false},       {"-0.5", -0.5, false}, {"1e2", 100, false}, {"2E-1", 0.2, false},
    };
    for (const Number_Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Value v = Value::parse(c.text);
        // Stops the test here on another type, since number() below would throw.
        ASSERT_TRUE(v.isNumber());
        EXPECT_DOUBLE_EQ(v.number(), c.value);
        EXPECT_EQ(v.isInteger(), c.integer);
    }
}

TEST(JsonReader, DecodesEscapesIntoUtf8) {
    EXPECT_EQ(Value::parse(R"("a\"b\\c\/d\n\t")").string(), "a\"b\\c/d\n\t");
    // U+00E9 lies above the ASCII range, so it takes two bytes in UTF-8, C3 A9, while U+0041 stays
    // the single byte "A".
    EXPECT_EQ(Value::parse(R"("\u0041\u00e9")").string(), "A\xc3\xa9");
    EXPECT_EQ(Value::parse("\"\xc3\xa9\"").string(), "\xc3\xa9") << "UTF-8 passes as it is";
}

TEST(JsonReader, AccessorsOfAnotherTypeAndMissingMembersThrow) {
    const Value v = Value::parse(R"({"n": 1, "list": [true]})");
    EXPECT_THROW(v["n"].string(), std::runtime_error);
    EXPECT_THROW(v["n"].array(), std::runtime_error);
    EXPECT_THROW(v["list"].members(), std::runtime_error);
    EXPECT_THROW(v["list"][0].number(), std::runtime_error);
    EXPECT_THROW(v["absent"], std::runtime_error);
    // The index goes through vector::at, whose std::out_of_range is a logic_error; a check for
    // runtime_error would not catch it.
    EXPECT_THROW(v["list"][1], std::out_of_range);
    EXPECT_EQ(v.find("absent"), nullptr);
    EXPECT_FALSE(v.has("absent"));
    EXPECT_TRUE(v.has("n"));
}

// An object's keys are its own: the same key in other objects is no repeat.
class JsonKeysOfOtherObjects : public testing::TestWithParam<Text_Case> {};

TEST_P(JsonKeysOfOtherObjects, AreNoRepeat) { EXPECT_NO_THROW(Value::parse(GetParam().text)); }

// The repeat check looks just at the members of the innermost open object. In the last text the
// inner "b" went with its closed object, so the outer one holds only "a" when its own "b" arrives.
INSTANTIATE_TEST_SUITE_P(Texts, JsonKeysOfOtherObjects,
                         testing::Values(Text_Case{"nested", R"({"k": {"k": 1}})"},
                                         Text_Case{"siblings", R"({"a": {"k": 1}, "b": {"k": 2}})"},
                                         Text_Case{"array_items", R"([{"k": 1}, {"k": 2}])"},
                                         Text_Case{"after_a_closed_object", R"({"a": {"b": 1}, "b": 2})"}),
                         Case_Name);

class JsonRefused : public testing::TestWithParam<Text_Case> {};

TEST_P(JsonRefused, ThrowsABadJsonError) {
    try {
        Value::parse(GetParam().text);
        // Records the failure and returns without throwing, so the handler below does not take it
        // for a refusal.
        FAIL() << "parsed";
    } catch (const std::runtime_error& e) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(std::string(e.what()).rfind("bad JSON: ", 0), 0u) << e.what();
    }
}

// The repeated keys are stopped by the builder's key check, the other texts by the parser's own
// errors; both must come out under the same prefix. An object is placed in its parent when it
// opens, so the "a" holding a nested object is already a member when the second "a" is read.
INSTANTIATE_TEST_SUITE_P(Texts, JsonRefused,
                         testing::Values(Text_Case{"repeated_key", R"({"a": 1, "a": 2})"},
                                         Text_Case{"repeated_key_of_another_type", R"({"a": 1, "b": 2, "a": "x"})"},
                                         Text_Case{"repeated_key_nested", R"({"o": {"k": 1, "k": 1}})"},
                                         Text_Case{"repeated_key_in_an_array", R"([{"k": 1}, {"k": 2, "k": 3}])"},
                                         Text_Case{"repeated_key_after_a_nested_object",
                                                   R"({"a": {"b": 1}, "a": 2})"},
                                         Text_Case{"empty", ""}, Text_Case{"trailing_text", "1 2"},
                                         Text_Case{"unclosed_object", R"({"a": 1)"},
                                         Text_Case{"trailing_comma", "[1,]"},
                                         Text_Case{"unterminated_string", R"("abc)"},
                                         Text_Case{"control_character", "\"a\tb\""},
                                         Text_Case{"single_quotes", "'a'"}, Text_Case{"not_a_number", "NaN"},
                                         Text_Case{"bare_word", "nul"}),
                         Case_Name);

// The builder's reason has to survive into the exception's text, so that a failing dump check
// tells which field was written twice.
TEST(JsonReader, ARepeatedKeyIsNamedInTheError) {
    try {
        Value::parse(R"({"Score": 1, "Score": 2})");
        FAIL() << "parsed";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("duplicate key \"Score\""), std::string::npos) << e.what();
    }
}

}  // namespace
