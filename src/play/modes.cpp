#include "play/modes.h"

#include "play/feedback_step.h"
#include "play/game.h"
#include "play/play_pictures.h"

namespace {

// Nothing of play lies open over the mode entered. The help and the settings panel belong to
// whatever shows them and close themselves where they have no place (the overlays' step).
void closePlaySwitches(GameState& state)
{
    state.paused = false;
    state.inventoryOpen = false;
    state.slotListOpen = false;
    state.leaveQuestionOpen = false;
    state.introOpen = false;
    state.introPending = false;
    state.introDismissed = false;
}

// The hero standing still with no walk to carry on, no route and no marker; the elves not
// chasing, their blows counted from nought; no flash, fade or veil of the game before.
void stillWorld(Game& game)
{
    Hero& hero = game.hero;
    hero.facing = facingIdle;
    hero.pathX.clear();
    hero.pathY.clear();
    hero.routeIndex = 0;
    hero.lineStep = 0;
    game.route.clear();
    game.markerPlaced = false;
    game.lastClick = LastClick{};
    game.keyWalking = false;
    for (Monster* elf : {&game.elfA, &game.elfB}) {
        elf->chasing = false;
        elf->hitTimer = 0;
    }
}

// The first map and every character's start, as start-up leaves them.
void startingPlaces(Game& game)
{
    changeMap(game.world, "01");
    game.hero.hitPoints = heroStartHitPoints;
    game.hero.placeAt(heroStartX, heroStartY);
    game.hero.facing = facingIdle;
    game.elfA.hitPoints = elfStartHitPoints;
    game.elfB.hitPoints = elfStartHitPoints;
    game.elfA.placeAt(elfAStartX, elfAStartY);
    game.elfB.placeAt(elfBStartX, elfBStartY);
    // A new game's quest: the potions lie where they lay and the halves are the elves' again.
    startQuestAfresh(game);
}

}  // namespace

void startAtTitle(Game& game)
{
    game.state.mode = Mode::title;
    closePlaySwitches(game.state);
    game.state.routeOverlay = false;
    game.state.musicStarted = false;
}

void startNewGame(Game& game)
{
    // What a playing frame may draw, if the title has not made it yet: before the places are
    // set, since making the hero and the elves puts them on their starts.
    makePlayPicturesForPlay(game);
    startingPlaces(game);
    stillWorld(game);
    for (Monster* elf : {&game.elfA, &game.elfB}) {
        elf->animation.rewind();
    }
    game.feedback = Feedback{};
    closePlaySwitches(game.state);
    game.ownAutosave.reset();
    game.state.mode = Mode::playing;
    game.state.introPending = true;
}


void showEnding(Game& game)
{
    closePlaySwitches(game.state);
    game.state.routeOverlay = false;
    // The key that opened the door is not the key that leaves the ending.
    game.input.anyKeyPressed = false;
    game.state.mode = Mode::ending;
}

void endingToTitle(Game& game)
{
    for (Action action : {Action::click, Action::space, Action::confirm}) {
        usePress(game.input, action);
    }
    game.state.mode = Mode::title;
    closePlaySwitches(game.state);
    game.state.musicStarted = false;
    stopAmbience(game.audio);
}

void enterLoadedGame(Game& game)
{
    game.state.mode = Mode::playing;
    closePlaySwitches(game.state);
    stillWorld(game);
    game.feedback = Feedback{};
    game.questView.risers.clear();  // the quest itself is the save's
    // A Space held over the list would take a portal the loaded hero stands on at once.
    usePress(game.input, Action::space);
}

void enterGameOver(Game& game)
{
    game.state.mode = Mode::gameOver;
    noteDefeat(game);
}

void restartGame(Game& game)
{
    startingPlaces(game);
    game.ownAutosave.reset();  // a game begun again carries nothing on
    game.state.mode = Mode::playing;
    game.elfA.hitTimer = 0;
    game.elfB.hitTimer = 0;
    usePress(game.input, Action::space);
}

void returnToTitle(Game& game)
{
    game.state.mode = Mode::title;
    closePlaySwitches(game.state);
    game.state.musicStarted = false;
    stopAmbience(game.audio);
}
