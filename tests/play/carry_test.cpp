// Saves carried to another game: Export's file, imported into a game with other saves, leaves
// it holding exactly the exported slots; a damaged file or one naming an unknown map changes
// nothing.
#include "support/game_fixture.h"

#include "play/carry_step.h"
#include "platform/file_edge.h"
#include "play/save_step.h"
#include "save/save_bundle.h"
#include "ui/texts.h"

namespace {

constexpr const char* first = "176 112 01 10 75 440 5 200 200 5 ";
constexpr const char* second = "688 304 02 10 75 440 5 200 200 5 ";
constexpr const char* third = "300 300 03 7 75 440 5 200 200 0 ";

class CarriedSaves : public GameInOwnTree {
protected:
    void SetUp() override
    {
        GameInOwnTree::SetUp();
        startGame();
    }

    std::string slotOrNone(int slot) { return slotExists(slot) ? readSlot(slot) : std::string("(none)"); }
};

}  // namespace

TEST_F(CarriedSaves, AnExportImportedElsewhereGivesTheSameSlots)
{
    writeSlot(autosaveSlot, second);
    writeSlot(1, first);
    writeSlot(3, third);
    const std::string exported = exportSaves(*game);

    // Another game's saves: slot 2 used, slot 3 empty.
    removeFile(slotFilePath(game->saveFolder, 1));
    removeFile(slotFilePath(game->saveFolder, 3));
    writeSlot(autosaveSlot, third);
    writeSlot(2, first);
    ASSERT_TRUE(importSaves(*game, exported));
    EXPECT_EQ(slotOrNone(autosaveSlot), second);
    EXPECT_EQ(slotOrNone(1), first);
    EXPECT_EQ(slotOrNone(2), "(none)");
    EXPECT_EQ(slotOrNone(3), third);
    EXPECT_EQ(game->notice.label.renderedText, textsFor(game->hud.language).importedNotice);

    // The imported slot loads as any other.
    ASSERT_TRUE(loadGame(*game, 3));
    EXPECT_TRUE(game->world.code.is("03"));
    EXPECT_EQ(game->hero.hitPoints, 7);
}

TEST_F(CarriedSaves, ARefusedFileLeavesEverySlotAsItWas)
{
    writeSlot(1, first);
    writeSlot(2, second);
    SaveBundle unknownMap;
    unknownMap.slots[1] = "300 300 99 10 75 440 5 200 200 5 ";
    std::string damaged = exportSaves(*game);
    damaged[damaged.size() / 2] ^= 1;
    const std::string refused[] = {damaged, formatSaveBundle(unknownMap), "", "save01.txt 3\nabc\n"};
    for (const std::string& text : refused) {
        game->notice.label.renderedText.clear();
        EXPECT_FALSE(importSaves(*game, text)) << text;
        EXPECT_EQ(slotOrNone(1), first) << text;
        EXPECT_EQ(slotOrNone(2), second) << text;
        EXPECT_EQ(slotOrNone(autosaveSlot), "(none)") << text;
        EXPECT_EQ(game->notice.label.renderedText, textsFor(game->hud.language).notImportedNotice) << text;
    }
}
