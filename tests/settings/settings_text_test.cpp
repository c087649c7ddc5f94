// The settings file's text on its own: what the reader takes from hand-edited and damaged
// texts, which warnings it gives, and that the writer's text reads back to the same record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/settings.h"
#include "ui/main_menu.h"

namespace {

// The volumes sit at the two ends of the range, 0 and maxVolume, so the round trip below covers
// both limits as well as changed values.
Settings changedEverywhere()
{
    Settings settings;
    settings.fullscreen = true;
    settings.wholeNumberScaling = true;
    settings.musicVolume = 0;
    settings.soundVolume = maxVolume;
    settings.silentInBackground = false;
    settings.language = Language::english;
    return settings;
}

// One text and all that must come of it: the whole record and the exact list of warnings, in the
// order of the lines that caused them.
struct ReadCase {
    const char* name;
    std::string text;
    Settings expected;
    std::vector<std::string> warnings;
};

// Takes a plain function pointer, so the lambdas handed to it cannot capture anything.
Settings with(void (*change)(Settings&))
{
    Settings settings;
    change(settings);
    return settings;
}

}  // namespace

// Run on the defaults and on a changed record: the first shows that the writer's own text never
// warns, the second that values are really read and not just left at their defaults.
TEST(SettingsText, WrittenTextReadsBackToTheSameRecordWithoutWarnings)
{
    for (const Settings& settings : {Settings{}, changedEverywhere()}) {
        const SettingsRead read = parseSettings(formatSettings(settings), "s.ini");
        EXPECT_EQ(read.settings, settings);
        EXPECT_TRUE(read.warnings.empty());
    }
}

// Ties the defaults to the constants used elsewhere in the game, so changing one side alone fails
// here. maxVolume is pinned as a number because the warnings below spell out 0..128.
TEST(SettingsText, DefaultsAreTheLevelsTheGameAlwaysSet)
{
    const Settings settings;
    EXPECT_FALSE(settings.fullscreen);
    EXPECT_FALSE(settings.wholeNumberScaling);
    EXPECT_EQ(settings.musicVolume, menuMusicVolume);
    EXPECT_EQ(settings.soundVolume, clickVolume);
    EXPECT_TRUE(settings.silentInBackground);
    EXPECT_EQ(maxVolume, 128);
}

// The reader never gives up on a text: a bad line costs only itself, and the lines around it still
// count. A bad value puts its key back to the default even after a good line for the same key, so
// "music_volume = 3" followed by "loud" gives the default and not 3.
TEST(SettingsText, WhatCannotBeReadKeepsItsDefaultWithOneWarningNamingFileAndKey)
{
    // The case with a NUL gives its length, 18, because a string built from the bare literal would
    // stop at the NUL: 16 characters up to the 1, then the NUL and the line break. In the last
    // case 50 nines are cut to 40 and "..." in the warning, and the escape byte is shown as \x1b.
    const std::vector<ReadCase> cases = {
        {"empty", "", Settings{}, {}},
        {"comments, sections and blanks", "# hi\n; there\n[settings]\n\n   \n", Settings{}, {}},
        {"hand-edited spacing and CRLF", "  music_volume=7 \r\nfullscreen\t=\tyes\r\n",
         with([](Settings& s) {
             // The space and the carriage return after the 7 are trimmed, the tabs around the
             // equals sign are too, and "yes" counts as true.
             s.musicVolume = 7;
             s.fullscreen = true;
         }),
         {}},
        {"no final line break", "sound_volume = 128", with([](Settings& s) { s.soundVolume = 128; }), {}},
        {"limits", "music_volume = 0\nsound_volume = 128\n", with([](Settings& s) {
             // Both ends of the range are allowed values, so neither gives a warning.
             s.musicVolume = 0;
             s.soundVolume = 128;
         }),
         {}},
        {"unknown key", "volume = 3\nsound_volume = 9\n", with([](Settings& s) { s.soundVolume = 9; }),
         {"s.ini: volume: unknown key, ignored"}},
        {"above range", "music_volume = 129\n", Settings{},
         {"s.ini: music_volume: \"129\" is not a whole number 0..128, the default is used"}},
        {"below range", "sound_volume = -1\n", Settings{},
         {"s.ini: sound_volume: \"-1\" is not a whole number 0..128, the default is used"}},
        {"not a number", "sound_volume = 5x\nmusic_volume =\n", Settings{},
         {"s.ini: sound_volume: \"5x\" is not a whole number 0..128, the default is used",
          "s.ini: music_volume: \"\" is not a whole number 0..128, the default is used"}},
        {"huge number", "music_volume = 99999999999999999999\n", Settings{},
         {"s.ini: music_volume: \"99999999999999999999\" is not a whole number 0..128, the default is used"}},
        {"bad boolean", "silent_in_background = maybe\n", Settings{},
         {"s.ini: silent_in_background: \"maybe\" is not true or false, the default is used"}},
        {"a damaged later line wins over a good earlier one", "music_volume = 3\nmusic_volume = loud\n",
         Settings{}, {"s.ini: music_volume: \"loud\" is not a whole number 0..128, the default is used"}},
        {"damaged line", "fullscreen = true\n\xff\xfe garbage\nwhole_number_scaling = on\n", with([](Settings& s) {
             s.fullscreen = true;
             s.wholeNumberScaling = true;
         }),
         {"s.ini: line 2: not a \"key = value\" line, ignored"}},
        {"no key before the equals sign", "= 5\n", Settings{}, {"s.ini: line 1: unknown key, ignored"}},
        {"binary bytes with a NUL", std::string("music_volume = 1\0\n", 18), Settings{},
         {"s.ini: music_volume: \"1\\x00\" is not a whole number 0..128, the default is used"}},
        {"control bytes and a long value stay on one short line", "\x1b[2Jkey = 1\nsound_volume = " + std::string(50, '9') + "\n",
         Settings{},
         {"s.ini: \\x1b[2Jkey: unknown key, ignored",
          "s.ini: sound_volume: \"" + std::string(40, '9') + "...\" is not a whole number 0..128, the default is used"}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsRead read = parseSettings(c.text, "s.ini");
        EXPECT_EQ(read.settings, c.expected);
        // The whole list is compared, so an extra, missing or reordered warning fails as well as a
        // wrong text.
        EXPECT_EQ(read.warnings, c.warnings);
    }
}
