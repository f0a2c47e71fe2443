// settings.ini: the two values parse from any white space; a value that does not parse, an
// easing divisor that is not finite or below 1, or a missing value is an error naming it.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "assets/settings.h"

namespace {
struct GoodCase { const char* text; float divisor; int32_t modulus; };
const GoodCase kGoodFiles[] = {
    {"1.5\n80\n", 1.5f, 80},
    {"  2 \r\n\t -3 ", 2.0f, -3},        // any white space; a negative modulus is kept
    {"1\n0\n", 1.0f, 0},                  // 0: the particles never hold
    {"12.25 7 trailing words", 12.25f, 7},  // nothing after the two values is read
    {"1e2\n2147483647", 100.0f, 2147483647},
};

struct BadCase { const char* text; const char* named; };
const BadCase kBadFiles[] = {
    {"", "no easing divisor"},
    {"   \n", "no easing divisor"},
    {"fast\n80\n", "\"fast\""},
    {"1.5x\n80\n", "\"1.5x\""},
    {"0\n80\n", "\"0\""},
    {"0.5\n80\n", "\"0.5\""},
    {"-4\n80\n", "\"-4\""},
    {"nan\n80\n", "\"nan\""},
    {"inf\n80\n", "\"inf\""},
    {"1e99\n80\n", "\"1e99\""},
    {"1.5\n", "no particle hold modulus"},
    {"1.5\n8.5\n", "\"8.5\""},
    {"1.5\nmany\n", "\"many\""},
    {"1.5\n99999999999\n", "\"99999999999\""},
};
}  // namespace

TEST(Settings, GoodFilesGiveBothValues) {
    for (const GoodCase& good : kGoodFiles) {
        ShowSettings settings;
        std::string problem;
        ASSERT_TRUE(parseSettings(good.text, settings, problem)) << good.text << ": " << problem;
        EXPECT_EQ(settings.easingDivisor, good.divisor) << good.text;
        EXPECT_EQ(settings.particleHoldModulus, good.modulus) << good.text;
    }
}

TEST(Settings, BadFilesNameTheValueAndLeaveSettingsUntouched) {
    for (const BadCase& bad : kBadFiles) {
        ShowSettings settings;
        settings.easingDivisor = 7;
        settings.particleHoldModulus = 9;
        std::string problem;
        EXPECT_FALSE(parseSettings(bad.text, settings, problem)) << bad.text;
        EXPECT_NE(problem.find(bad.named), std::string::npos) << bad.text << " -> " << problem;
        EXPECT_EQ(settings.easingDivisor, 7);
        EXPECT_EQ(settings.particleHoldModulus, 9);
    }
}

TEST(Settings, ReadingNamesTheFile) {
    const std::string path = testing::TempDir() + "settings_test.ini";
    std::ofstream(path) << "3.5\n4\n";
    ShowSettings settings;
    std::string error;
    ASSERT_TRUE(readSettings(path, settings, error)) << error;
    EXPECT_EQ(settings.easingDivisor, 3.5f);
    EXPECT_EQ(settings.particleHoldModulus, 4);

    std::ofstream(path) << "0\n4\n";
    EXPECT_FALSE(readSettings(path, settings, error));
    EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
    std::remove(path.c_str());

    EXPECT_FALSE(readSettings(path, settings, error));
    EXPECT_EQ(error.rfind(path + ": cannot open", 0), 0u) << error;
}
