// The ad-unit identifier is a build setting checked when the build is
// configured: only "ca-app-pub-" + 16 digits + "/" + 10 digits passes.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// The status is pclose's raw value, 0 only for a clean exit. It starts at -1 so that a pipe that
// never opened cannot pass as accepted.
struct Check {
    int status = -1;
    std::string output;
};

// Runs the configure-time check alone on one value.
Check checkAdUnit(const std::string& value) {
    // The single quotes carry spaces, double quotes, backslashes and semicolons past the shell
    // unchanged, so a test value must not contain a single quote itself. CMake needs the -D before
    // -P, and 2>&1 brings its error text into the pipe.
    const std::string command = "cmake '-DGAME_AD_UNIT_ID=" + value + "' -P '" GAME_SOURCE_DIR
                                "/cmake/ad_unit.cmake' 2>&1";
    Check check;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return check;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe.get())) check.output += buffer;
    // Released so that pclose runs once, here, where its status is kept; the deleter would drop
    // it.
    check.status = pclose(pipe.release());
    return check;
}

struct Case {
    const char* value;
    bool accepted;
    // GoogleTest finds this by argument lookup; the quoted form makes an empty value or a leading
    // space visible.
    friend void PrintTo(const Case& c, std::ostream* out) {
        *out << testing::PrintToString(std::string(c.value)) << (c.accepted ? " accepted" : " refused");
    }
};

class AdUnitSetting : public testing::TestWithParam<Case> {};

TEST_P(AdUnitSetting, ConfigureAcceptsOnlyTheAdNetworkForm) {
    const Check check = checkAdUnit(GetParam().value);
    if (GetParam().accepted) {
        EXPECT_EQ(check.status, 0) << check.output;
    } else {
        EXPECT_NE(check.status, 0);
        // A missing cmake or script also exits nonzero, so the message must name the setting.
        EXPECT_NE(check.output.find("GAME_AD_UNIT_ID"), std::string::npos) << check.output;
    }
}

// The values with a leading space, a leading x or an eleventh last digit each contain a
// well-formed identifier, so they pass unless the match is anchored at both ends.
INSTANTIATE_TEST_SUITE_P(
    Values, AdUnitSetting,
    testing::Values(Case{"ca-app-pub-0000000000000000/0000000000", true},
                    Case{"ca-app-pub-1234567890123456/9876543210", true},
                    Case{"", false},
                    Case{"ca-app-pub-123456789012345/9876543210", false},    // 15 digits
                    Case{"ca-app-pub-12345678901234567/9876543210", false},  // 17 digits
                    Case{"ca-app-pub-1234567890123456/987654321", false},    // 9 digits
                    Case{"ca-app-pub-1234567890123456-9876543210", false},   // no slash
                    Case{"ca-app-pub-123456789012345a/9876543210", false},
                    Case{"ca-app-pub-1234567890123456/98765432101", false},
                    Case{" ca-app-pub-1234567890123456/9876543210", false},
                    Case{"xca-app-pub-1234567890123456/9876543210", false},
                    Case{"ca-app-pub-1234567890123456/9876543210\\\";int x;//", false}));

}  // namespace
