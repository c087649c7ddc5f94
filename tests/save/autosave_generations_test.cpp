// The autosave's generations on their own, on a folder of the test's: what moves down before an
// autosave is written over, what is dropped, and what is left where it is.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "platform/file_edge.h"
#include "save/autosave_generations.h"
#include "save/save_file.h"

namespace fs = std::filesystem;

namespace {

const std::string newer = "176 112 03 4 75 440 5 200 200 5 ";
const std::string older = "100 100 02 7 75 440 5 200 200 5 ";
const std::string oldest = "80 80 01 9 75 440 5 200 200 5 ";
const std::string loaded = "300 300 01 10 75 440 5 200 200 5 ";  // the game being saved came from this
const std::string next = "332 300 01 10 75 440 5 200 200 5 ";    // and is about to write this

// A save folder of the test's own, gone at the end.
struct ScratchFolder {
    fs::path path;
    ScratchFolder()
    {
        path = fs::temp_directory_path() / ("quendrath-generations-" + std::to_string(std::random_device{}()));
        fs::create_directories(path);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    std::string text() const { return textFromPath(path); }
};

// What the folder holds: the autosave, then its two generations; none for no file.
struct Files {
    std::optional<std::string> autosave;
    std::optional<std::string> first;
    std::optional<std::string> second;
};

std::optional<std::string> contentsOf(const fs::path& path)
{
    if (!fs::is_regular_file(path)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(AutosaveGenerations, WhatTheAutosaveHeldMovesDownUnlessTheGameCarriesItOn)
{
    struct Case {
        const char* name;
        Files before;
        std::optional<std::string> own;
        Files after;
    };
    const Case cases[] = {
        {"no autosave yet: nothing to keep", {}, std::nullopt, {}},
        {"a new game over another game's autosave: it becomes the first generation",
         {newer, {}, {}}, std::nullopt, {newer, newer, {}}},
        {"a game loaded from an older slot: the newer autosave is kept", {newer, {}, {}}, loaded, {newer, newer, {}}},
        {"the first generation moves down to the second", {newer, older, {}}, loaded, {newer, newer, older}},
        {"with both there, the oldest is dropped", {newer, older, oldest}, loaded, {newer, newer, older}},
        {"the game's own last autosave (or the save it came from) is written over in place",
         {loaded, older, oldest}, loaded, {loaded, older, oldest}},
        {"an autosave that holds what is about to be written loses nothing", {next, older, {}}, std::nullopt,
         {next, older, {}}},
        {"the second generation alone, with no first: it stays", {newer, {}, oldest}, loaded, {newer, newer, oldest}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder scratch;
        const std::string folder = scratch.text();
        const int slots[] = {autosaveSlot, firstGenerationSlot, firstGenerationSlot + 1};
        const std::optional<std::string>* before[] = {&c.before.autosave, &c.before.first, &c.before.second};
        const std::optional<std::string>* after[] = {&c.after.autosave, &c.after.first, &c.after.second};
        for (int n = 0; n < 3; ++n) {
            if (*before[n]) {
                std::ofstream(pathFromText(slotFilePath(folder, slots[n])), std::ios::binary) << **before[n];
            }
        }
        std::string failure;
        EXPECT_TRUE(keepOlderAutosave(folder, c.own, next, failure)) << failure;
        for (int n = 0; n < 3; ++n) {
            EXPECT_EQ(contentsOf(pathFromText(slotFilePath(folder, slots[n]))), *after[n]) << slotFileName(slots[n]);
        }
        // The player's slots are none of its business.
        for (int slot = 1; slot <= playerSlotCount; ++slot) {
            EXPECT_FALSE(fs::exists(pathFromText(slotFilePath(folder, slot))));
        }
    }
}

TEST(AutosaveGenerations, AnAutosaveThatCannotBeKeptIsSaidAndNothingOlderIsLost)
{
    const ScratchFolder scratch;
    const std::string folder = scratch.text();
    std::ofstream(pathFromText(slotFilePath(folder, autosaveSlot)), std::ios::binary) << newer;
    std::ofstream(pathFromText(slotFilePath(folder, firstGenerationSlot + 1)), std::ios::binary) << oldest;
    // A folder in the first generation's place: nothing can be written there.
    fs::create_directories(pathFromText(slotFilePath(folder, firstGenerationSlot)));
    std::string failure;
    EXPECT_FALSE(keepOlderAutosave(folder, loaded, next, failure));
    EXPECT_NE(failure.find(slotFileName(firstGenerationSlot)), std::string::npos) << failure;
    EXPECT_EQ(contentsOf(pathFromText(slotFilePath(folder, autosaveSlot))), newer);
    EXPECT_EQ(contentsOf(pathFromText(slotFilePath(folder, firstGenerationSlot + 1))), oldest);

    // A folder in the second generation's place: the first is not written over either.
    const ScratchFolder second;
    const std::string secondFolder = second.text();
    std::ofstream(pathFromText(slotFilePath(secondFolder, autosaveSlot)), std::ios::binary) << newer;
    std::ofstream(pathFromText(slotFilePath(secondFolder, firstGenerationSlot)), std::ios::binary) << older;
    fs::create_directories(pathFromText(slotFilePath(secondFolder, firstGenerationSlot + 1)));
    EXPECT_FALSE(keepOlderAutosave(secondFolder, loaded, next, failure));
    EXPECT_EQ(contentsOf(pathFromText(slotFilePath(secondFolder, firstGenerationSlot))), older);

    // An autosave that is no file of text (a folder in its place) holds no play to keep.
    const ScratchFolder other;
    const std::string otherFolder = other.text();
    fs::create_directories(pathFromText(slotFilePath(otherFolder, autosaveSlot)));
    EXPECT_TRUE(keepOlderAutosave(otherFolder, std::nullopt, next, failure));
    EXPECT_FALSE(fs::exists(pathFromText(slotFilePath(otherFolder, firstGenerationSlot))));
}

// The list shows when each autosave was made: a move down keeps the time it was first written.
TEST(AutosaveGenerations, AnAutosaveMovedDownKeepsTheTimeItWasWritten)
{
    const ScratchFolder scratch;
    const std::string folder = scratch.text();
    const auto path = [&](int slot) { return pathFromText(slotFilePath(folder, slot)); };
    std::ofstream(path(autosaveSlot), std::ios::binary) << newer;
    std::ofstream(path(firstGenerationSlot), std::ios::binary) << older;
    const auto now = fs::file_time_type::clock::now();
    const auto autosaveWritten = now - std::chrono::hours(3);
    const auto olderWritten = now - std::chrono::hours(50);
    fs::last_write_time(path(autosaveSlot), autosaveWritten);
    fs::last_write_time(path(firstGenerationSlot), olderWritten);
    std::string failure;
    ASSERT_TRUE(keepOlderAutosave(folder, loaded, next, failure)) << failure;
    // Within a minute: the list shows minutes, and a Windows build's file clock does not give a
    // set time back to the tick (under Wine it came back 16 seconds off); the move's own time
    // would be hours away.
    const auto near = [](fs::file_time_type seen, fs::file_time_type written) {
        return seen - written < std::chrono::minutes(1) && written - seen < std::chrono::minutes(1);
    };
    EXPECT_TRUE(near(fs::last_write_time(path(firstGenerationSlot)), autosaveWritten));
    EXPECT_TRUE(near(fs::last_write_time(path(firstGenerationSlot + 1)), olderWritten));
}
