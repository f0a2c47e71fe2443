// The players' command line: a table of good command lines and what they set, and of bad ones
// and the message each gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/player_options.h"

namespace {
// One parse's outcome. The options are only checked when ok is true; error is only checked when it
// is false.
struct Parsed {
    bool ok;
    PlayerOptions options;
    std::string error;
};

// Takes the words by value so it can put a program name in front and hand out mutable char
// pointers via data(). The insert has to come before the pointers are taken, since it may move the
// strings. Nothing resizes words afterwards, and it outlives the call, so argv stays valid while
// parsePlayerOptions runs. The default fullscreen of false makes this the windowed program.
Parsed parse(std::vector<std::string> words, bool fullscreen = false) {
    words.insert(words.begin(), "ostrel_windowed");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    Parsed parsed;
    parsed.ok = parsePlayerOptions(int(argv.size()), argv.data(), fullscreen, parsed.options,
                                   parsed.error);
    return parsed;
}
}  // namespace

// With no words at all, these are the defaults the other cases compare against: 800x600, from -1
// (no start time asked for), offset 0 and an empty data directory.
TEST(PlayerOptions, NoOptionsKeepTheShowAsItWas) {
    const Parsed parsed = parse({});
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.options.width, 800);
    EXPECT_EQ(parsed.options.height, 600);
    EXPECT_EQ(parsed.options.from, -1);
    EXPECT_FALSE(parsed.options.mute || parsed.options.stats || parsed.options.help ||
                 parsed.options.version);
    EXPECT_EQ(parsed.options.audioOffsetMs, 0);
    EXPECT_EQ(parsed.options.dataDir, "");
}

TEST(PlayerOptions, GoodCommandLines) {
    struct Case {
        std::vector<std::string> words;
        int width, height, from, audioOffset;
        bool mute, stats, help, version;
        std::string dataDir;
    };
    // Each row gives the words and every field expected after them. --help and --version still let
    // the other options apply. A repeated option keeps its last value: 5 then 7 gives 7. Scene
    // names ignore case and a dash or space: "City-1" and "city 1" both give 21387. In
    // minutes:seconds, "1:49.3" is 1 * 60000 + 49300 = 109300 ms, and "2:40.704" gives 160704, the
    // largest start accepted.
    const Case cases[] = {
        {{"--size", "1920x1080"}, 1920, 1080, -1, 0, false, false, false, false, ""},
        {{"--from", "0"}, 800, 600, 0, 0, false, false, false, false, ""},
        {{"--from", "160704", "--mute"}, 800, 600, 160704, 0, true, false, false, false, ""},
        {{"--audio-offset", "-150"}, 800, 600, -1, -150, false, false, false, false, ""},
        {{"--audio-offset", "2000", "--stats"}, 800, 600, -1, 2000, false, true, false, false, ""},
        {{"--data", "/tmp/pack", "--help"}, 800, 600, -1, 0, false, false, true, false, "/tmp/pack"},
        {{"-h"}, 800, 600, -1, 0, false, false, true, false, ""},
        {{"--version", "--size", "1x1"}, 1, 1, -1, 0, false, false, false, true, ""},
        {{"--from", "5", "--from", "7"}, 800, 600, 7, 0, false, false, false, false, ""},
        // a scene's name is its start; minutes:seconds with up to three decimals
        {{"--from", "tunnel"}, 800, 600, 109312, 0, false, false, false, false, ""},
        {{"--from", "opening"}, 800, 600, 0, 0, false, false, false, false, ""},
        {{"--from", "city2"}, 800, 600, 53359, 0, false, false, false, false, ""},
        {{"--from", "City-1"}, 800, 600, 21387, 0, false, false, false, false, ""},
        {{"--from", "city 1"}, 800, 600, 21387, 0, false, false, false, false, ""},
        {{"--from", "2:31"}, 800, 600, 151000, 0, false, false, false, false, ""},
        {{"--from", "1:49.3"}, 800, 600, 109300, 0, false, false, false, false, ""},
        {{"--from", "0:05.25"}, 800, 600, 5250, 0, false, false, false, false, ""},
        {{"--from", "2:40.704"}, 800, 600, 160704, 0, false, false, false, false, ""},
    };
    for (const Case& c : cases) {
        const Parsed parsed = parse(c.words);
        // Prints the words as a list, so a failing row can be told apart in the output.
        const std::string line = ::testing::PrintToString(c.words);
        ASSERT_TRUE(parsed.ok) << line << ": " << parsed.error;
        EXPECT_EQ(parsed.options.width, c.width) << line;
        EXPECT_EQ(parsed.options.height, c.height) << line;
        EXPECT_EQ(parsed.options.from, c.from) << line;
        EXPECT_EQ(parsed.options.audioOffsetMs, c.audioOffset) << line;
        EXPECT_EQ(parsed.options.mute, c.mute) << line;
        EXPECT_EQ(parsed.options.stats, c.stats) << line;
        EXPECT_EQ(parsed.options.help, c.help) << line;
        EXPECT_EQ(parsed.options.version, c.version) << line;
        EXPECT_EQ(parsed.options.dataDir, c.dataDir) << line;
    }
}

TEST(PlayerOptions, BadCommandLinesNameTheProblem) {
    struct Case {
        std::vector<std::string> words;
        bool fullscreen;
        std::string error;
    };
    // Messages are compared whole, so any change of wording must be made here too. A flag with no
    // value drops the "not '...'" tail. A misspelt scene lists all nine names in show order.
    // Seconds need two digits and must be below 60. A dot must be followed by one to three
    // decimals. The end at 2:40.704 applies to both the plain-number and the minutes:seconds
    // forms. --size is refused in fullscreen even when its value is good. --gentle takes no value,
    // so the "on" after it is unknown, and "--gentle=on" is not split at the '='.
    const Case cases[] = {
        {{"--from", "-5"}, false, "--from needs a whole number from 0 to 160704, not '-5'"},
        {{"--from", "999999"}, false, "--from needs a whole number from 0 to 160704, not '999999'"},
        {{"--from", "160705"}, false, "--from needs a whole number from 0 to 160704, not '160705'"},
        {{"--from", "12ms"}, false, "--from needs a whole number from 0 to 160704, not '12ms'"},
        {{"--from"}, false, "--from needs a whole number from 0 to 160704"},
        {{"--from", "tunel"}, false,
         "--from 'tunel' is no scene's name; the scenes are opening, city1, credits, city2, "
         "office, pulse, tunnel, room, closing"},
        {{"--from", "city3"}, false,
         "--from 'city3' is no scene's name; the scenes are opening, city1, credits, city2, "
         "office, pulse, tunnel, room, closing"},
        {{"--from", "2:3"}, false, "--from needs minutes:seconds as in 2:31 or 1:49.3, not '2:3'"},
        {{"--from", "1:60"}, false, "--from needs minutes:seconds as in 2:31 or 1:49.3, not '1:60'"},
        {{"--from", "1:49."}, false, "--from needs minutes:seconds as in 2:31 or 1:49.3, not '1:49.'"},
        {{"--from", "1:49.3001"}, false,
         "--from needs minutes:seconds as in 2:31 or 1:49.3, not '1:49.3001'"},
        {{"--from", "-1:00"}, false, "--from needs minutes:seconds as in 2:31 or 1:49.3, not '-1:00'"},
        {{"--from", ":30"}, false, "--from needs minutes:seconds as in 2:31 or 1:49.3, not ':30'"},
        {{"--from", "2:40.705"}, false, "--from 2:40.705 is past the show's end at 2:40.704"},
        {{"--from", "9999:00"}, false, "--from 9999:00 is past the show's end at 2:40.704"},
        {{"--size", "0x0"}, false,
         "--size needs WIDTHxHEIGHT in pixels, both at least 1, as in 1920x1080, not '0x0'"},
        {{"--size", "800"}, false,
         "--size needs WIDTHxHEIGHT in pixels, both at least 1, as in 1920x1080, not '800'"},
        {{"--size", "1024x768"}, true,
         "--size is for the windowed program; fullscreen covers the whole display"},
        {{"--audio-offset", "2001"}, false,
         "--audio-offset needs a whole number from -2000 to 2000, not '2001'"},
        {{"--data"}, false, "--data needs a path"},
        {{"--data", ""}, false, "--data needs a path"},
        {{"--mute", "--fps", "30"}, false, "unknown argument '--fps'"},
        {{"play"}, false, "unknown argument 'play'"},
        {{"--gentle", "on"}, false, "unknown argument 'on'"},
        {{"--gentle=on"}, false, "unknown argument '--gentle=on'"},
    };
    // Each row is parsed with its own fullscreen flag, because one of the errors exists only for
    // the fullscreen program.
    for (const Case& c : cases) {
        const Parsed parsed = parse(c.words, c.fullscreen);
        EXPECT_FALSE(parsed.ok) << ::testing::PrintToString(c.words);
        EXPECT_EQ(parsed.error, c.error) << ::testing::PrintToString(c.words);
    }
}

TEST(PlayerOptions, UsageListsEveryOption) {
    // The windowed usage must mention every option and the photosensitivity warning.
    for (const char* option : {"--help", "--version", "--size WxH", "--from TIME", "--mute",
                               "--audio-offset MS", "--data DIR", "--stats", "--gentle",
                               "Photosensitivity warning"})
        EXPECT_NE(playerUsage(false).find(option), std::string::npos) << option;
    // The fullscreen usage lists scenes in fixed-width columns of name, minutes:seconds and ms, so
    // the spacing in these strings has to match exactly.
    for (const char* scene : {"  opening   0:00.000       0 ms\n", "  city1     0:21.387   21387 ms\n",
                              "  tunnel    1:49.312  109312 ms\n", "  closing   2:31.941  151941 ms\n"})
        EXPECT_NE(playerUsage(true).find(scene), std::string::npos) << scene;
    // The fullscreen usage leaves out --size, which the parser refuses there, and rfind from
    // position 0 checks that the text begins with the fullscreen program's name.
    EXPECT_EQ(playerUsage(true).find("--size"), std::string::npos);
    EXPECT_EQ(playerUsage(true).rfind("usage: ostrel_fullscreen ", 0), 0u);
}

// --gentle is a plain switch: off by default, on when given, and also on in fullscreen next to
// another flag.
TEST(PlayerOptions, GentleIsOffUnlessAsked) {
    EXPECT_FALSE(parse({}).options.gentle);
    EXPECT_TRUE(parse({"--gentle"}).options.gentle);
    EXPECT_TRUE(parse({"--mute", "--gentle"}, true).options.gentle);
}

// With no option the scale is automatic. A number from 0.25 to 1 is taken as the scale, and
// renderScaleNow gives back 0.5 for "0.5". As with the other options, the last one wins: "1" then
// "auto" ends up automatic.
TEST(PlayerOptions, RenderScale) {
    const Parsed automatic = parse({});
    ASSERT_TRUE(automatic.ok);
    EXPECT_TRUE(automatic.options.renderScale.automatic);
    const Parsed half = parse({"--render-scale", "0.5", "--mute"}, true);
    ASSERT_TRUE(half.ok) << half.error;
    EXPECT_FLOAT_EQ(renderScaleNow(half.options.renderScale), 0.5f);
    EXPECT_TRUE(half.options.mute);
    const Parsed last = parse({"--render-scale", "1", "--render-scale", "auto"});
    ASSERT_TRUE(last.ok) << last.error;
    EXPECT_TRUE(last.options.renderScale.automatic);
    // Values outside 0.25 to 1, or that are not numbers, are refused with the value quoted. A flag
    // with no value gives the same message without the quote.
    const std::pair<std::vector<std::string>, std::string> bad[] = {
        {{"--render-scale", "0.1"}, "--render-scale needs auto or a number from 0.25 to 1, not '0.1'"},
        {{"--render-scale", "2"}, "--render-scale needs auto or a number from 0.25 to 1, not '2'"},
        {{"--render-scale", "half"}, "--render-scale needs auto or a number from 0.25 to 1, not 'half'"},
        {{"--render-scale"}, "--render-scale needs auto or a number from 0.25 to 1"},
    };
    for (const auto& [words, error] : bad) {
        const Parsed parsed = parse(words);
        EXPECT_FALSE(parsed.ok) << ::testing::PrintToString(words);
        EXPECT_EQ(parsed.error, error) << ::testing::PrintToString(words);
    }
    // Both programs' usage texts must offer the option in the form "auto|S".
    for (bool fullscreen : {false, true})
        EXPECT_NE(playerUsage(fullscreen).find("--render-scale auto|S"), std::string::npos);
}
