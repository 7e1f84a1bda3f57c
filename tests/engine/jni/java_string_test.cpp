// Text for Java strings: well-formed UTF-8 keeps every character, ill-formed
// bytes become U+FFFD, so no text can hand the VM bytes it misreads.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/jni/java_string.h"

namespace {

// name becomes the end of the test's full name, so it must be unique in the list and keep to
// letters, digits and underscores.
struct Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
    // gtest finds this by argument-dependent lookup, so a failing case is shown by its name.
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

class Utf16FromUtf8 : public testing::TestWithParam<Case> {};

TEST_P(Utf16FromUtf8, Converts) { EXPECT_EQ(engine::jni::utf16FromUtf8(GetParam().utf8), GetParam().utf16); }

// An explicit length of 3 keeps the NUL, where a plain literal would end at it. Literals are split
// before "5" and "a" because a hex escape swallows all hex digits after it. An unfinished but
// possible sequence gives one U+FFFD (E2 82), while bytes that cannot start or continue one give
// one apiece: 80 may not follow E0, so E0 80 AF gives three.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf16FromUtf8,
    testing::Values(Case{"Empty", "", u""},
                    Case{"Ascii", "{\"scene\":\"Level_Screen\"}", u"{\"scene\":\"Level_Screen\"}"},
                    Case{"EmbeddedNul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
                    Case{"TwoBytes", "caf\xC3\xA9", u"caf\u00E9"},
                    Case{"ThreeBytes", "\xE2\x82\xAC" "5", u"\u20AC" "5"},
                    Case{"FourBytesMakeASurrogatePair", "\xF0\x9F\x98\x80", u"\U0001F600"},
                    Case{"LargestCodePoint", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
                    Case{"LoneContinuation", "a\x80z", u"a\uFFFDz"},
                    Case{"TruncatedAtTheEnd", "a\xE2\x82", u"a\uFFFD"},
                    Case{"TruncatedBeforeAscii", "\xE2\x82z", u"\uFFFDz"},
                    Case{"Overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
                    Case{"OverlongThreeBytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
                    Case{"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                    Case{"PastTheLastCodePoint", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                    Case{"InvalidLeadByte", "\xFF" "a", u"\uFFFD" "a"}),
    [](const testing::TestParamInfo<Case>& test) { return std::string(test.param.name); });

}  // namespace
