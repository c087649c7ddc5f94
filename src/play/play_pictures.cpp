#include "play/play_pictures.h"

#include <string>
#include <vector>

#include "gfx/animation.h"
#include "gfx/screen.h"
#include "gfx/sprite.h"
#include "play/game.h"
#include "play/language_step.h"
#include "play/quest_step.h"
#include "ui/story_card.h"
#include "ui/texts.h"
#include "world/warps.h"

namespace {

constexpr int heroWalkFrames[4] = {8, 8, 10, 10};
const char* const heroWalkPrefixes[4] = {
    "data/img/player_anim/down/player_down_",
    "data/img/player_anim/up/player_up_",
    "data/img/player_anim/left/player_left_",
    "data/img/player_anim/right/player_right_",
};

void makeHeroWalk(Game& game, int walk)
{
    auto& walks = game.playPictures.heroWalks;
    walks[static_cast<size_t>(walk)] = loadNumberedFrames(heroWalkPrefixes[walk], heroWalkFrames[walk]);
    if (walk == 3) {
        game.hero = buildHero(walks[2], walks[3], walks[0], walks[1], game.world.map.tileset[1]);
        for (auto& frames : walks) {
            std::vector<Sprite>().swap(frames);
        }
    }
}

void makeMarker(Game& game)
{
    loadTexture("data/img/sign.png", game.destinationMarker);
    game.hud.hpLabel.sprite.x = 20;
    game.hud.hpLabel.sprite.y = 554;
    game.hud.hpLabel.setText("10");
}

void makeElves(Game& game)
{
    const Animation walk = buildAnimation(loadNumberedFrames("data/img/dark_elf_anim/dark_elf_", elfFrameCount),
                                          elfWalkDelay, elfFrameCount);
    game.elfA = buildMonster(walk, elfAStartX, elfAStartY);
    game.elfB = buildMonster(walk, elfBStartX, elfBStartY);
}

void makeMapLabel(Game& game)
{
    game.hud.mapLabel.sprite.x = 680;
    game.hud.mapLabel.sprite.y = 554;
    game.hud.mapLabel.setText("01");
}

void makeWarp(Game& game)
{
    // These six are named with two digits, unlike the other numbered pictures.
    std::vector<Sprite> pictures(warpPictureCount);
    const char* names[warpPictureCount] = {"01", "02", "03", "04", "05", "06"};
    for (int n = 0; n < warpPictureCount; ++n) {
        loadTexture(std::string("data/img/warp_anim/") + names[n] + ".png", pictures[static_cast<size_t>(n)]);
    }
    game.warpAnimation = buildWarpAnimation(pictures);
}

void makeOne(Game& game, PlayPiece piece)
{
    switch (piece) {
    case PlayPiece::tiles:
        loadTileset(game.world.map);
        break;
    case PlayPiece::map:
        game.world.map.allocate();
        changeMap(game.world, "01");
        game.world.map.cellsUntilPictureMade = true;
        break;
    case PlayPiece::mapPicture:
        // Every frame draws at the picture's size, into the window or into the screen's picture.
        game.world.map.makePicture(pictureWidth, pictureHeight);
        break;
    case PlayPiece::heroDown:
    case PlayPiece::heroUp:
    case PlayPiece::heroLeft:
    case PlayPiece::heroRight:
        makeHeroWalk(game, static_cast<int>(piece) - static_cast<int>(PlayPiece::heroDown));
        break;
    case PlayPiece::marker:
        makeMarker(game);
        break;
    case PlayPiece::elves:
        makeElves(game);
        break;
    case PlayPiece::mapLabel:
        makeMapLabel(game);
        break;
    case PlayPiece::gameOver:
        loadTexture(wordedPicturePath(game.hud.language, "game_over.png"), game.gameOverPicture);
        break;
    case PlayPiece::warp:
        makeWarp(game);
        break;
    case PlayPiece::hud:
        loadHudPictures(game.hud);
        break;
    case PlayPiece::inventory:
        loadInventoryPictures(game.hud, game.hud.language);
        break;
    case PlayPiece::items:
        loadQuestPictures(game);
        break;
    case PlayPiece::introCard:
        // The help's parchment, when the help is made (it is, ahead of play's pictures).
        loadStoryCard(game.introCard, game.help.loaded ? game.help.panel : Sprite{});
        loadStoryCard(game.storyCard, game.help.loaded ? game.help.panel : Sprite{});
        break;
    }
    game.playPictures.made[static_cast<size_t>(piece)] = true;
    // The portal's prompt and the game-over hint name the bound keys in the language of now.
    nameBoundKeys(game);
}

// Shown only by the game-over screen, the open inventory and New game's card, each of which
// makes its own when it first shows; and the map's picture, which frames do without (drawing
// cell by cell) until it is made.
bool madeByItsScreen(PlayPiece piece)
{
    return piece == PlayPiece::gameOver || piece == PlayPiece::inventory || piece == PlayPiece::introCard ||
           piece == PlayPiece::mapPicture;
}

// The game-over picture is the size of the window and most games are never lost: it is made
// by the screen that shows it, never ahead, and held only from then on.
bool madeAhead(PlayPiece piece)
{
    return piece != PlayPiece::gameOver;
}

PlayPiece pieceAt(int n)
{
    return static_cast<PlayPiece>(n);
}

// The pieces depend on the ones before them (the hero on the tiles, the map's picture on the
// map): the next one is always the first not made.
bool makeNextPiece(Game& game)
{
    for (int n = 0; n < playPieceCount; ++n) {
        if (madeAhead(pieceAt(n)) && !playPieceMade(game, pieceAt(n))) {
            makeOne(game, pieceAt(n));
            return true;
        }
    }
    return false;
}

}  // namespace

bool playPieceMade(const Game& game, PlayPiece piece)
{
    return game.playPictures.made[static_cast<size_t>(piece)];
}

bool playPicturesMade(const Game& game)
{
    for (int n = 0; n < playPieceCount; ++n) {
        if (madeAhead(pieceAt(n)) && !playPieceMade(game, pieceAt(n))) {
            return false;
        }
    }
    return true;
}

bool playPicturesForPlayMade(const Game& game)
{
    for (int n = 0; n < playPieceCount; ++n) {
        if (!madeByItsScreen(pieceAt(n)) && !playPieceMade(game, pieceAt(n))) {
            return false;
        }
    }
    return true;
}

void makePlayPiece(Game& game, PlayPiece piece)
{
    if (!playPieceMade(game, piece)) {
        makeOne(game, piece);
        game.playPictures.madeAtOnceThisFrame = true;
    }
}

void makePlayPicturesForPlay(Game& game)
{
    for (int n = 0; n < playPieceCount; ++n) {
        if (!madeByItsScreen(pieceAt(n)) && !playPieceMade(game, pieceAt(n))) {
            makeOne(game, pieceAt(n));
            game.playPictures.madeAtOnceThisFrame = true;
        }
    }
}

void makePlayPictures(Game& game)
{
    for (int n = 0; n < playPieceCount; ++n) {
        makePlayPiece(game, pieceAt(n));
    }
}

void playPicturesStep(Game& game)
{
    game.playPictures.madeAtOnceThisFrame = false;
    if (playPicturesMade(game)) {
        return;
    }
    // New game and a Load make them as they enter play; any other way out of the title (none
    // today) finds them made here, before its frame's steps run.
    if (!game.state.inTitle() && !playPicturesForPlayMade(game)) {
        makePlayPicturesForPlay(game);
    }
}

void makePlayPictureAhead(Game& game)
{
    makeNextPiece(game);
}
