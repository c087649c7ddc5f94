/*
 * Carries the potion-and-seal quest through play: it draws what lies on the current map, moves
 * things into the pack, drinks potions, opens the sealed door and runs the inventory. What has
 * happened lives in game.quest (carried items, taken potions, the opened seal, counters), while
 * game.questView keeps what is shown, such as rising numbers, labels and the marked cell. Drawing
 * and picking up ask the same two helpers whether a potion or a half still lies there, so the two
 * agree. A half is not in the map's list of things: it is worked out from a fallen elf and the
 * pack. Item pictures have to be loaded before the map's things or the pack are drawn.
 */
#include "play/quest_step.h"

#include <algorithm>

#include "play/game.h"
#include "play/modes.h"
#include "play/play_pictures.h"
#include "play/save_step.h"
#include "ui/key_names.h"
#include "ui/quest_texts.h"

namespace {

const QuestTexts& questTexts(const Game& game)
{
    return questTextsFor(game.hud.language);
}

// There is no default case, so a compiler that checks switches can point out an Item left without
// a name; the empty text answers a value that matches no case.
const char* nameOf(const QuestTexts& texts, Item item)
{
    switch (item) {
    case Item::potion: return texts.potionName;
    case Item::leftSealHalf: return texts.leftHalfName;
    case Item::rightSealHalf: return texts.rightHalfName;
    }
    return "";
}

// The elf whose half lies on the current map, if it has fallen and the hero has not yet
// taken the half; the half it carries in `half`. Only the first two characters of the code
// count, as the elves read it.
const Monster* fallenElfWithHalf(const Game& game, Item& half)
{
    // `half` is written as soon as the map matches, even when the answer is then nullptr, and is
    // left alone on other maps. Callers therefore give it a starting value and use it only when an
    // elf comes back.
    const auto& code = game.world.code.bytes;
    const Monster* elf = nullptr;
    if (code[0] == '0' && code[1] == '1') {
        elf = &game.elfA;
        half = halfOf(false);
    } else if (code[0] == '0' && code[1] == '2') {
        elf = &game.elfB;
        half = halfOf(true);
    }
    if (elf == nullptr || elf->alive() || game.quest.carries(half)) {
        return nullptr;
    }
    return elf;
}

// A potion is known by its map code together with its cell, so taking one leaves a potion on the
// same cell of another map where it is. The door never counts as taken.
bool thingTaken(const Game& game, const MapThing& thing)
{
    return thing.kind == ThingKind::potion && game.quest.tookThing(game.world.code.text(), thing.cell);
}

void showNotice(Game& game, const std::string& text)
{
    game.notice.show(text, noticeFrames);
}

// `before` is the hero's hit points read ahead of the drinking, so the riser shows what was really
// gained: from 7 to 10 it shows 3.
void drink(Game& game, Drink result, int before)
{
    const QuestTexts& texts = questTexts(game);
    switch (result) {
    case Drink::drunk: {
        const Sprite hero = game.hero.rect();
        game.questView.risers.push_back(makeRiser(game.hero.hitPoints - before, hero.x + hero.w / 2, hero.y - 20));
        playClick(game.audio);
        break;
    }
    case Drink::fullHealth:
        showNotice(game, texts.fullHealth);
        break;
    case Drink::nothing:
        showNotice(game, texts.noPotion);
        break;
    case Drink::notAPotion:
        break;
    }
}

}  // namespace

void loadQuestPictures(Game& game)
{
    loadItemPictures(game.questView.pictures);
}

void startQuestAfresh(Game& game)
{
    // Assigning a whole new Quest empties the pack, the list of taken potions, the seal and the
    // counters together. The view is a separate object, so its leftovers are cleared one by one.
    game.quest = Quest{};
    game.questView.risers.clear();
    game.questView.focusedCell = 0;
    game.questView.keyboardMarks = false;
}

void drawMapThings(Game& game)
{
    const TileMap& map = game.world.map;
    const ItemPictures& pictures = game.questView.pictures;
    for (const MapThing& thing : game.world.things) {
        if (thing.kind == ThingKind::sealedDoor) {
            drawInCell(game.quest.sealOpened ? pictures.doorOpen : pictures.doorSealed, thing.cell, map.tileWidth(),
                       map.tileHeight());
        } else if (!thingTaken(game, thing)) {
            drawInCell(pictures.potion, thing.cell, map.tileWidth(), map.tileHeight());
        }
    }
    Item half = Item::leftSealHalf;
    if (const Monster* elf = fallenElfWithHalf(game, half)) {
        const Cell cell = fallenHalfCell(*elf, map);
        drawInCell(pictureOf(pictures, half), cell, map.tileWidth(), map.tileHeight());
        drawGlint(pictures.glint, cell, map.tileWidth(), map.tileHeight(), game.questView.glintTick);
        // The tick moves on only in frames that draw a half, so the glint stands still while none
        // is lying there.
        game.questView.glintTick += 1;
    }
}

void pickUpThings(Game& game)
{
    const Cell heroCell = game.world.map.cellOf(game.hero.centreX(), game.hero.centreY());
    const QuestTexts& texts = questTexts(game);
    for (const MapThing& thing : game.world.things) {
        if (thing.kind != ThingKind::potion || thing.cell != heroCell || thingTaken(game, thing)) {
            continue;
        }
        // Kept whatever the hit points: a potion is drunk when the player chooses.
        if (!pickUp(game.quest, Item::potion)) {
            // The potion is not recorded as taken, so it stays on the map, and the notice is shown
            // again each time this runs with the hero still on the cell and the pack full.
            showNotice(game, texts.inventoryFull);
            continue;
        }
        // This record is what thingTaken looks for; without it the same potion would be drawn and
        // picked up again in the next frame.
        game.quest.taken.push_back(TakenThing{game.world.code.text(), thing.cell});
        showNotice(game, std::string(texts.pickedUp) + texts.potionName);
        playClick(game.audio);
    }
    Item half = Item::leftSealHalf;
    if (const Monster* elf = fallenElfWithHalf(game, half)) {
        if (fallenHalfCell(*elf, game.world.map) == heroCell) {
            // A half needs no record in `taken`: once it is carried, fallenElfWithHalf stops
            // reporting it.
            if (pickUp(game.quest, half)) {
                showNotice(game, std::string(texts.pickedUp) + nameOf(texts, half));
                playClick(game.audio);
            } else {
                showNotice(game, texts.inventoryFull);
            }
        }
    }
}

void sealedDoorStep(Game& game)
{
    const Cell heroCell = game.world.map.cellOf(game.hero.centreX(), game.hero.centreY());
    const auto door = std::find_if(game.world.things.begin(), game.world.things.end(), [&](const MapThing& thing) {
        return thing.kind == ThingKind::sealedDoor && thing.cell == heroCell;
    });
    if (door == game.world.things.end()) {
        return;
    }
    const QuestTexts& texts = questTexts(game);
    const Language language = game.hud.language;
    const bool left = game.quest.carries(Item::leftSealHalf);
    const bool right = game.quest.carries(Item::rightSealHalf);
    std::string prompt;
    if (game.quest.sealOpened) {
        prompt = texts.doorOpened;
    } else if (left && right) {
        prompt = textsFor(language).pressKey + actionKeyInSentence(game.settings.keys, KeyAction::space, language) +
                 texts.doorOpens;
    } else {
        // Reached with at least one half missing: with only the right one carried, the text is the
        // one for the missing left.
        prompt = !left && !right ? texts.doorMissingBoth : (!left ? texts.doorMissingLeft : texts.doorMissingRight);
    }
    game.questView.doorPrompt.setText(prompt);
    // Centred over the hero, as far as the window lets it.
    const Sprite hero = game.hero.rect();
    TextLabel& label = game.questView.doorPrompt;
    // The inner max keeps the upper bound from falling below 4, which std::clamp requires: a label
    // 900 wide would give 796 - 900 = -104. For a hero at x 0, 32 wide, and a label 100 wide, 0 +
    // 16 - 50 = -34 becomes 4.
    label.sprite.x = std::clamp(hero.x + hero.w / 2 - label.sprite.w / 2, 4, std::max(4, 796 - label.sprite.w));
    label.sprite.y = std::max(2, hero.y - 20);
    drawOutlined(label, game.questView.doorPromptEdge);

    if (!game.quest.sealOpened && left && right && game.input.live(Action::space)) {
        usePress(game.input, Action::space);
        // The halves go into the door's socket: the seal is whole there, not in the pack.
        auto& carried = game.quest.carried;
        // Erasing at end() is undefined, so both erases lean on `left && right` having been tested
        // above.
        carried.erase(std::find(carried.begin(), carried.end(), Item::leftSealHalf));
        carried.erase(std::find(carried.begin(), carried.end(), Item::rightSealHalf));
        // Set ahead of the autosave, so that the quest is already finished when the game is kept.
        game.quest.sealOpened = true;
        playSound(game.audio, PlaySound::portal);
        // Kept before the ending shows: the slot list marks the game as finished.
        autosave(game);
        showEnding(game);
    } else if (game.quest.sealOpened && game.input.live(Action::space)) {
        // A finished game loaded again: its ending once more.
        usePress(game.input, Action::space);
        showEnding(game);
    }
}

void drinkKeyStep(Game& game)
{
    if (!game.input.live(Action::drink)) {
        return;
    }
    usePress(game.input, Action::drink);
    // Read before drinkAny runs, since drink() needs the old value to tell the gain.
    const int before = game.hero.hitPoints;
    drink(game, drinkAny(game.quest, game.hero.hitPoints), before);
}

void drawRisers(Game& game)
{
    auto& risers = game.questView.risers;
    for (Riser& riser : risers) {
        drawRiser(riser, game.questView.riserLetters);
    }
    // Spent risers are removed after the loop, because erasing inside it would invalidate the
    // iterators the loop walks with.
    risers.erase(std::remove_if(risers.begin(), risers.end(), [](const Riser& r) { return r.framesLeft <= 0; }),
                 risers.end());
}

void countPlayedFrame(Game& game)
{
    // Counting stops at 1 << 30, which is 1,073,741,824, short of where a 32-bit signed counter
    // would overflow.
    if (game.quest.framesPlayed < (1 << 30)) {
        game.quest.framesPlayed += 1;
    }
}

void noteBlowNumbers(Game& game, int heroLost, int elfLost, int elfCentreX, int elfTop)
{
    if (heroLost > 0) {
        const Sprite hero = game.hero.rect();
        game.questView.risers.push_back(makeRiser(-heroLost, hero.x + hero.w / 2, hero.y - 20));
        // The sum is of hit points lost: a blow that costs 2 adds 2.
        game.quest.blowsTaken += heroLost;
    }
    if (elfLost > 0) {
        game.questView.risers.push_back(makeRiser(-elfLost, elfCentreX, elfTop - 20));
    }
}

// With `acting` false the pack is only drawn: no key or click is read and no cell is marked.
void inventoryStep(Game& game, bool acting)
{
    makePlayPiece(game, PlayPiece::inventory);
    drawInventory(game.hud);
    QuestView& view = game.questView;
    const InventoryGrid& grid = game.hud.inventoryGrid;
    InputState& input = game.input;
    const int cells = grid.columns * grid.rows;
    int marked = -1;
    if (acting) {
        // The arrows walk the cells; the pointer takes the marking back once it moves.
        const int focusBefore = view.focusedCell;
        if (input.of(Action::left).pressed) {
            // Left and right wrap within the row: in a grid 4 wide, left from cell 4 goes to 7,
            // and right from 7 goes back to 4.
            view.focusedCell = view.focusedCell % grid.columns == 0 ? view.focusedCell + grid.columns - 1 : view.focusedCell - 1;
        }
        if (input.of(Action::right).pressed) {
            view.focusedCell = view.focusedCell % grid.columns == grid.columns - 1 ? view.focusedCell - grid.columns + 1
                                                                                   : view.focusedCell + 1;
        }
        if (input.of(Action::up).pressed) {
            // Up and down wrap within the column. Adding `cells` keeps the dividend from going
            // negative: in a grid of 4 by 3, up from cell 1 gives (1 - 4 + 12) % 12 = 9, and down
            // from 9 gives 13 % 12 = 1.
            view.focusedCell = (view.focusedCell - grid.columns + cells) % cells;
        }
        if (input.of(Action::down).pressed) {
            view.focusedCell = (view.focusedCell + grid.columns) % cells;
        }
        view.focusedCell = std::clamp(view.focusedCell, 0, cells - 1);
        // The presses are tested besides the change of cell, since left and right in one frame can
        // cancel out and should still give the marking to the keyboard. The pointer's place is
        // noted so that a later move can be told from a pointer at rest.
        if (view.focusedCell != focusBefore || input.of(Action::left).pressed || input.of(Action::right).pressed ||
            input.of(Action::up).pressed || input.of(Action::down).pressed) {
            view.keyboardMarks = true;
            view.pointerX = input.mouseX;
            view.pointerY = input.mouseY;
        } else if (input.mouseX != view.pointerX || input.mouseY != view.pointerY) {
            view.keyboardMarks = false;
        }
        const int pointed = inventoryCellAt(grid, input.mouseX, input.mouseY);
        marked = view.keyboardMarks ? view.focusedCell : pointed;

        const PointerView pointer = pointerView(input);
        // The press must have begun on the cell the pointer is over now. The click goes by
        // `pointed`, not `marked`, so it works while the keyboard holds the marking.
        if (pointed >= 0 && pointer.press && inventoryCellAt(grid, pointer.pressX, pointer.pressY) == pointed) {
            usePress(input, Action::click);
            const int before = game.hero.hitPoints;
            drink(game, drinkFromCell(game.quest, game.hero.hitPoints, pointed), before);
        }
        if (input.live(Action::confirm)) {
            usePress(input, Action::confirm);
            const int before = game.hero.hitPoints;
            drink(game, drinkFromCell(game.quest, game.hero.hitPoints, view.focusedCell), before);
            // `marked` is already settled for this frame, so this shows from the next one on.
            view.keyboardMarks = true;
        }
        if (input.live(Action::drink)) {
            drinkKeyStep(game);
        }
    }
    drawCarried(grid, view.pictures, game.quest.carried, marked);
    // Beside the pack: the marked item's name and what it does.
    if (marked >= 0 && marked < static_cast<int>(game.quest.carried.size())) {
        const QuestTexts& texts = questTexts(game);
        const Item item = game.quest.carried[static_cast<size_t>(marked)];
        view.itemName.setText(nameOf(texts, item));
        view.itemHint.setText(item == Item::potion
                                  ? std::string(texts.drinkHint) +
                                        actionKeyInSentence(game.settings.keys, KeyAction::drink, game.hud.language)
                                  : std::string(texts.halfHint));
        view.itemName.sprite.x = 430;
        view.itemName.sprite.y = 200;
        view.itemHint.sprite.x = 430;
        view.itemHint.sprite.y = 224;
        view.itemName.draw();
        view.itemHint.draw();
    }
}
