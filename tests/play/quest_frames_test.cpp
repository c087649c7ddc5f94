// The quest through the real frame and the player's input: a potion walked onto and drunk, a
// fallen elf's half glinting and taken, the sealed door and what its prompt says, and the
// quest's line in the slots.
#include <algorithm>

#include "play/save_step.h"
#include "save/quest_save.h"
#include "support/game_fixture.h"
#include "support/test_maps.h"
#include "ui/quest_texts.h"

namespace {

// The texts the game renders are compared with these word for word, so the tests hold only while
// it runs in Russian.
const QuestTexts& russianQuest = questTextsFor(Language::russian);

// The centre of a cell in window pixels.
int centreX(const Cell& cell)
{
    // Cells are 32 pixels square, so column 14 spans 448 to 479 and its centre is 464.
    return cell.column * 32 + 16;
}
int centreY(const Cell& cell)
{
    return cell.row * 32 + 16;
}

// These two cells repeat the numbers written into maps 01 and 03 in SetUp; change one and the
// other must follow.
constexpr Cell potionCell{14, 9};
constexpr Cell doorCell{5, 4};

// Each test starts in play on map 01, then mixes real input with direct writes to the game's
// state. A write shows its effect only once a frame has run, which is why nearly each one is
// followed by frame().
class QuestFrames : public GameOnOwnMaps {
protected:
    void SetUp() override
    {
        // The maps have to be written before startPlaying, which begins play on them.
        GameOnOwnMaps::SetUp();
        // Map 01: a potion two cells east of the hero's start, far from elf A.
        tree->writeMap("01", openField() + "\npotion 14 9\n");
        tree->writeMap("02", openField());
        tree->writeMap("03", openField() + "\ndoor 5 4\n");
        startPlaying();
    }

    // A click on a cell, as a player gives it, then frames enough for the walk.
    void walkTo(const Cell& cell, int frames = 120)
    {
        // The walk must end within the given frames. The assertion after it leaves only this
        // helper when it fails: the calling test goes on, so its later failures may stem from a
        // walk that fell short.
        clickFrameByFrame(centreX(cell), centreY(cell));
        frame(frames);
        ASSERT_EQ(game->world.map.cellOf(game->hero.centreX(), game->hero.centreY()), cell);
    }

    // An item may be carried more than once, so this tells a second potion from a single one.
    long count(Item item) const
    {
        return std::count(game->quest.carried.begin(), game->quest.carried.end(), item);
    }
};

TEST_F(QuestFrames, APotionWalkedOntoIsKeptAtFullHealthAndDrunkWithTheKeyWhenHurt)
{
    ASSERT_EQ(game->world.things.size(), 1u);
    walkTo(potionCell);
    EXPECT_EQ(count(Item::potion), 1);
    EXPECT_EQ(game->hero.hitPoints, 10) << "picked up, not drunk";
    EXPECT_TRUE(game->quest.tookThing("01", potionCell));

    // Walked onto again, nothing more lies there.
    walkTo(Cell{12, 9});
    // The hero leaves the cell first, so that this is a new arrival and not a continued stand on
    // the potion's cell.
    walkTo(potionCell);
    EXPECT_EQ(count(Item::potion), 1);

    // At full health the key keeps it.
    keyDown(SDLK_q);
    frame();
    keyUp(SDLK_q);
    frame();
    EXPECT_EQ(count(Item::potion), 1);
    EXPECT_EQ(game->notice.label.renderedText, russianQuest.fullHealth);

    game->hero.hitPoints = 3;
    keyDown(SDLK_q);
    frame();
    keyUp(SDLK_q);
    frame();
    // A potion gives 5, so 3 becomes 8, short of the full ten: the whole gain is seen, with
    // nothing cut off.
    EXPECT_EQ(game->hero.hitPoints, 8);
    EXPECT_EQ(count(Item::potion), 0);
    EXPECT_EQ(game->quest.potionsDrunk, 1);
}

TEST_F(QuestFrames, TheDrinkKeyIsBindableAndWorksUnderTheInventoryToo)
{
    // Place 0 of the action is where Q was bound, so H replaces Q here and is not added beside it.
    ASSERT_EQ(bindKey(game->settings.keys, KeyAction::drink, 0, KeyChord{SDLK_h}), BindResult::bound);
    walkTo(potionCell);
    game->hero.hitPoints = 6;
    keyDown(SDLK_q);
    frame();
    keyUp(SDLK_q);
    frame();
    EXPECT_EQ(game->hero.hitPoints, 6) << "Q is no longer the drink key";
    keyDown(SDLK_TAB);
    frame();
    ASSERT_TRUE(game->state.inventoryOpen);
    keyDown(SDLK_h);
    frame();
    keyUp(SDLK_h);
    frame();
    EXPECT_EQ(game->hero.hitPoints, 10) << "6 and 5 are 11, and ten is full";
}

TEST_F(QuestFrames, TheInventoryShowsWhatIsCarriedAndDrinksTheCellClickedOrEntered)
{
    // The order here decides the cells: the half is in cell 0, the potions in 1 and 2, and cell 5
    // stays empty for the comparison of pixels below.
    game->quest.carried = {Item::leftSealHalf, Item::potion, Item::potion};
    game->hero.hitPoints = 2;
    keyDown(SDLK_i);
    frame();
    ASSERT_TRUE(game->state.inventoryOpen);
    const InventoryGrid& grid = game->hud.inventoryGrid;
    // Cells are numbered along the rows. With four columns, say, cell 5 would be the second cell
    // of the second row: 5 % 4 is 1 and 5 / 4 is 1.
    const auto cellCentre = [&](int k) {
        return SDL_Point{grid.originX + (k % grid.columns) * grid.cell.w + grid.cell.w / 2,
                         grid.originY + (k / grid.columns) * grid.cell.h + grid.cell.h / 2};
    };
    // Hovered: the name beside the pack; the cells hold pictures, an empty one does not.
    moveMouse(cellCentre(0).x, cellCentre(0).y);
    frame();
    EXPECT_EQ(game->questView.itemName.renderedText, russianQuest.leftHalfName);
    const SDL_Color empty = pixel(cellCentre(5).x, cellCentre(5).y);
    const SDL_Color potion = pixel(cellCentre(1).x, cellCentre(1).y + 4);
    EXPECT_TRUE(potion.r != empty.r || potion.g != empty.g || potion.b != empty.b);

    // A click on the half does nothing; on a potion it drinks that one.
    clickFrameByFrame(cellCentre(0).x, cellCentre(0).y);
    EXPECT_EQ(game->hero.hitPoints, 2);
    clickFrameByFrame(cellCentre(2).x, cellCentre(2).y);
    EXPECT_EQ(game->hero.hitPoints, 7);
    // The two potions are equal values, so this shows that one of them went and the half stayed,
    // not which potion it was.
    EXPECT_EQ(game->quest.carried, (std::vector<Item>{Item::leftSealHalf, Item::potion}));
    EXPECT_FALSE(game->state.inventoryOpen && game->route.size() > 0 && game->hero.pathX.size() > 1)
        << "the click was the inventory's, not a walk";

    // The arrows walk the cells and Enter drinks the one walked to.
    keyDown(SDLK_RIGHT);
    frame();
    keyUp(SDLK_RIGHT);
    frame();
    // One step to the right reaches cell 1, where the remaining potion moved up or stayed after
    // the click.
    EXPECT_EQ(game->questView.itemName.renderedText, russianQuest.potionName);
    game->hero.hitPoints = 4;
    keyDown(SDLK_RETURN);
    frame();
    keyUp(SDLK_RETURN);
    frame();
    EXPECT_EQ(game->hero.hitPoints, 9);
    EXPECT_EQ(game->quest.carried, std::vector<Item>{Item::leftSealHalf});
}

TEST_F(QuestFrames, AFallenElfsHalfGlintsWhereItFellAndIsTakenByWalkingOntoIt)
{
    // Elf A one blow from falling, in contact on the hero's right.
    game->hero.placeAt(300, 300);
    // Taken after the hero is placed, since the elf is set against the right edge of this
    // rectangle.
    const Sprite hero = game->hero.rect();
    game->elfA.placeAt(hero.x + hero.w, hero.y);
    game->elfA.hitPoints = 1;
    // One tick short of the interval, so the very next frame strikes. The elf's blow is counted in
    // the same frame in which the elf falls.
    game->elfA.hitTimer = game->elfA.hitInterval - 1;
    frame();
    ASSERT_FALSE(game->elfA.alive());
    EXPECT_EQ(game->quest.blowsTaken, 1);
    const Cell half = fallenHalfCell(game->elfA, game->world.map);
    EXPECT_EQ(half, (Cell{10, 9}));
    // Were the hero already on that cell, the half could be taken without the walk this test is
    // about.
    ASSERT_NE(game->world.map.cellOf(game->hero.centreX(), game->hero.centreY()), half);
    EXPECT_FALSE(game->quest.carries(Item::leftSealHalf));

    // The glint comes and goes over the half: some frame of a cycle differs from another.
    frame(fallFadeFrames + 2);
    const SDL_Rect area{half.column * 32, half.row * 32, 32, 32};
    std::vector<std::vector<SDL_Color>> seen;
    // One sample every five frames across a whole cycle; a single sample unlike the first is
    // enough to prove the glint.
    for (int k = 0; k < glintCycleFrames; k += 5) {
        frame(5);
        seen.push_back(pixels(area));
    }
    // SDL_Color has no equality of its own, so the channels are compared by hand, alpha left out.
    const auto sameArea = [](const std::vector<SDL_Color>& a, const std::vector<SDL_Color>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const SDL_Color& x, const SDL_Color& y) {
            return x.r == y.r && x.g == y.g && x.b == y.b;
        });
    };
    EXPECT_FALSE(std::all_of(seen.begin(), seen.end(), [&](const auto& s) { return sameArea(s, seen.front()); }));

    walkTo(half);
    EXPECT_TRUE(game->quest.carries(Item::leftSealHalf));
    walkTo(Cell{12, 9});
    walkTo(half);
    EXPECT_EQ(count(Item::leftSealHalf), 1);
}

TEST_F(QuestFrames, TheDoorSaysWhatIsMissingAndOpensWithBothHalvesOnSpace)
{
    changeMap(game->world, "03");
    game->hero.placeAt(centreX(Cell{5, 6}), centreY(Cell{5, 6}));
    frame();
    struct Case {
        std::vector<Item> carried;
        const char* prompt;
    };
    // The potion in the last case shows that other items do not count towards the halves.
    const Case cases[] = {
        {{}, russianQuest.doorMissingBoth},
        {{Item::leftSealHalf}, russianQuest.doorMissingRight},
        {{Item::potion, Item::rightSealHalf}, russianQuest.doorMissingLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        game->quest.carried = c.carried;
        walkTo(doorCell);
        EXPECT_EQ(game->questView.doorPrompt.renderedText, c.prompt);
        keyDown(SDLK_SPACE);
        frame();
        keyUp(SDLK_SPACE);
        frame();
        EXPECT_FALSE(game->quest.sealOpened);
        // Stepping off the door makes the next case arrive at it anew, with its own items carried.
        walkTo(Cell{5, 6});
    }
    // The halves are carried in reverse order with a potion between them: the door asks only that
    // both are there.
    game->quest.carried = {Item::rightSealHalf, Item::potion, Item::leftSealHalf};
    walkTo(doorCell);
    EXPECT_EQ(game->questView.doorPrompt.renderedText,
              std::string("\xCD\xE0\xE6\xEC\xE8\xF2\xE5 \xEF\xF0\xEE\xE1\xE5\xEB") + russianQuest.doorOpens);  // Нажмите пробел
    keyDown(SDLK_SPACE);
    frame();
    keyUp(SDLK_SPACE);
    frame();
    EXPECT_TRUE(game->quest.sealOpened);
    EXPECT_EQ(game->quest.carried, std::vector<Item>{Item::potion}) << "the halves are in the door now";
    // The autosave of the opening carries it.
    Quest saved;
    std::string fault;
    ASSERT_TRUE(slotExists(autosaveSlot));
    EXPECT_TRUE(parseQuestLine(readSlot(autosaveSlot), saved, fault)) << fault;
    EXPECT_TRUE(saved.sealOpened);
}

TEST_F(QuestFrames, AFreshGamesSaveIsTheTenTokensAndAQuestComesBackFromItsSlot)
{
    // An untouched quest adds no line to the slot. The fourth token is the hero's hit points and
    // the seventh elf A's.
    saveToSlot(1);
    EXPECT_EQ(readSlot(1), "300 300 01 10 75 440 5 200 200 5 ");

    walkTo(potionCell);
    game->quest.carried.push_back(Item::rightSealHalf);
    game->quest.blowsTaken = 4;
    const Quest kept = game->quest;
    saveToSlot(2);
    const std::string text = readSlot(2);
    // The letters follow the order carried, potion then right half, and the thing taken is written
    // as map, column and row. The search stops at "frames=" because the number after it depends on
    // how many frames have run.
    EXPECT_NE(text.find("\nquest 1 items=pr taken=01:14:9 opened=0 blows=4 drunk=0 frames="), std::string::npos) << text;

    // Emptied first, so that the equality below can only come from the slot.
    game->quest = Quest{};
    ASSERT_TRUE(loadGame(*game, 2));
    EXPECT_EQ(game->quest, kept);
    frame();
    EXPECT_EQ(count(Item::potion), 1) << "the potion taken does not lie there again";
}

TEST_F(QuestFrames, ASlotWithADamagedQuestLoadsAsTheHeroAndElvesAloneAndSaysSo)
{
    writeSlot(1, "400 300 01 7 75 440 0 200 200 5 \nquest 1 items=p?r\n");
    // A potion from before the load must not survive it: the damaged line leaves an empty quest,
    // not the old one.
    game->quest.carried = {Item::potion};
    testing::internal::CaptureStderr();
    ASSERT_TRUE(loadGame(*game, 1));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(game->hero.hitPoints, 7);
    EXPECT_EQ(game->elfA.hitPoints, 0);
    EXPECT_EQ(game->quest, Quest{});
    EXPECT_NE(said.find("quest"), std::string::npos) << said;
    // Exactly one line is written to stderr, however the fault is worded.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

    // A save from before the quest: its fallen elf's half lies where it stands.
    writeSlot(2, "300 300 01 7 300 260 0 200 200 5 ");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(loadGame(*game, 2));
    // A slot with no quest line at all is not a fault, so nothing is said, unlike the damaged one
    // above.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    frame();
    walkTo(fallenHalfCell(game->elfA, game->world.map));
    EXPECT_TRUE(game->quest.carries(Item::leftSealHalf));
}

TEST_F(QuestFrames, ABlowsNumberRisesOverTheHeroFromTheNextFrame)
{
    game->hero.placeAt(300, 300);
    const Sprite hero = game->hero.rect();
    game->elfA.placeAt(hero.x + hero.w, hero.y);
    game->elfA.hitTimer = game->elfA.hitInterval - 1;
    frame();
    // The area reaches 8 pixels past the hero on both sides and ends 2 pixels above its top (24
    // up, 22 high), so the hero's own colours are not counted.
    const SDL_Rect over{hero.x - 8, hero.y - 24, hero.w + 16, 22};
    const auto reddish = [&] {
        int n = 0;
        for (const SDL_Color& c : pixels(over)) {
            // The comparison adds 1 for a pixel strong in red and weak in green and blue,
            // otherwise 0.
            n += c.r > 200 && c.g < 120 && c.b < 110;
        }
        return n;
    };
    EXPECT_EQ(reddish(), 0) << "the frame of the blow is drawn before it is struck";
    game->elfA.placeAt(700, 60);  // out of reach: no second blow
    frame();
    EXPECT_GT(reddish(), 10);
    frame(riserFrames + 1);
    EXPECT_EQ(reddish(), 0) << "gone after its time";
}

TEST_F(QuestFrames, ARestartBringsTheQuestBackToItsStart)
{
    walkTo(potionCell);
    // Together with the potion taken, this gives the restart something to clear, or untouched()
    // would prove nothing.
    game->quest.blowsTaken = 9;
    game->hero.hitPoints = 0;
    frame();
    ASSERT_TRUE(game->state.gameOver());
    keyDown(SDLK_SPACE);
    frame();
    keyUp(SDLK_SPACE);
    frame();
    ASSERT_TRUE(game->state.playing());
    EXPECT_TRUE(game->quest.untouched());
    frame();
    walkTo(potionCell);
    EXPECT_EQ(count(Item::potion), 1) << "the potion lies there again";
}

}  // namespace
