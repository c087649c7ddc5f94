#pragma once
#include "core/language.h"

// The texts of the quest: the items' names, what the door and the potions say, the intro card
// and the ending. In the font's bytes, as every text of the game (ui/texts.h): Russian in
// cp1251, English in ASCII.
struct QuestTexts {
    const char* potionName;
    const char* leftHalfName;
    const char* rightHalfName;
    const char* drinkHint;
    const char* halfHint;
    const char* fullHealth;
    const char* noPotion;
    const char* pickedUp;
    const char* inventoryFull;
    const char* doorOpens;
    const char* doorMissingBoth;
    const char* doorMissingLeft;
    const char* doorMissingRight;
    const char* doorOpened;
    const char* introTitle;
    const char* intro1;
    const char* intro2;
    const char* intro3;
    const char* intro4;
    const char* intro5;
    const char* intro6;
    const char* introHint;
    const char* endingTitle;
    const char* ending1;
    const char* ending2;
    const char* timePlayed;
    const char* blowsTaken;
    const char* potionsUsed;
    const char* difficulty;
    const char* endingHint;
    const char* finishedMark;
    // The cards' hints with the touch controls shown: a finger has no key to press.
    const char* introTapHint;
    const char* endingTapHint;
};

const QuestTexts& questTextsFor(Language language);
