#include "play/play_pictures.h"

#include <algorithm>
#include <string>
#include <vector>

#include "gfx/animation.h"
#include "gfx/sprite.h"
#include "play/game.h"
#include "play/language_step.h"
#include "play/quest_step.h"
#include "ui/texts.h"
#include "world/warps.h"

namespace {

void makeWorld(Game& game)
{
    loadTileset(game.world.map);
    game.world.map.allocate();
    changeMap(game.world, "01");
}

void makeHero(Game& game)
{
    const auto down = loadNumberedFrames("data/img/player_anim/down/player_down_", 8);
    const auto up = loadNumberedFrames("data/img/player_anim/up/player_up_", 8);
    const auto left = loadNumberedFrames("data/img/player_anim/left/player_left_", 10);
    const auto right = loadNumberedFrames("data/img/player_anim/right/player_right_", 10);
    game.hero = buildHero(left, right, down, up, game.world.map.tileset[1]);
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

void makeGameOver(Game& game)
{
    game.hud.mapLabel.sprite.x = 680;
    game.hud.mapLabel.sprite.y = 554;
    game.hud.mapLabel.setText("01");
    loadTexture(wordedPicturePath(game.hud.language, "game_over.png"), game.gameOverPicture);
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

void makeNextPiece(Game& game)
{
    switch (static_cast<PlayPiece>(game.playPiecesMade)) {
    case PlayPiece::world:
        makeWorld(game);
        break;
    case PlayPiece::hero:
        makeHero(game);
        break;
    case PlayPiece::marker:
        makeMarker(game);
        break;
    case PlayPiece::elves:
        makeElves(game);
        break;
    case PlayPiece::gameOver:
        makeGameOver(game);
        break;
    case PlayPiece::warp:
        makeWarp(game);
        break;
    case PlayPiece::hud:
        loadHudPictures(game.hud, game.hud.language);
        break;
    case PlayPiece::items:
        loadQuestPictures(game);
        break;
    }
    ++game.playPiecesMade;
    // The portal's prompt and the game-over hint name the bound keys in the language of now.
    nameBoundKeys(game);
}

bool anyAction(const InputState& input)
{
    return std::any_of(input.actions.begin(), input.actions.end(),
                       [](const ActionState& a) { return a.pressed || a.held; });
}

}  // namespace

bool playPieceMade(const Game& game, PlayPiece piece)
{
    return game.playPiecesMade > static_cast<int>(piece);
}

bool playPicturesMade(const Game& game)
{
    return game.playPiecesMade >= playPieceCount;
}

void makePlayPictures(Game& game)
{
    while (!playPicturesMade(game)) {
        makeNextPiece(game);
    }
}

void playPicturesStep(Game& game)
{
    if (playPicturesMade(game)) {
        return;
    }
    if (anyAction(game.input) || !game.state.inTitle() || game.state.slotListOpen) {
        makePlayPictures(game);
    } else if (game.settingsPanel.loaded) {
        // Once the panels are made (one a frame after the first): a few milliseconds a frame,
        // well inside the pacer's budget beside a menu frame's own drawing.
        makeNextPiece(game);
    }
}
