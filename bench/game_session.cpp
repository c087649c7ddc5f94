/*
 * Brings one shared game from start-up into play by feeding it the events a player would cause,
 * and takes a game down again. The events go through SDL's queue, and runFrame lets the game act
 * on them.
 */
#include "game_session.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

namespace {

void push(const SDL_Event& event)
{
    SDL_Event copy = event;
    SDL_PushEvent(&copy);
}

}  // namespace

// The first successful call does the work and later calls return the same game. After a failure
// the pointer is reset, so the next call starts afresh.
Game* playingGame()
{
    static std::unique_ptr<Game> game;
    if (game) {
        return game.get();
    }
    game = std::make_unique<Game>();
    std::string failure;
    if (!startGame(*game, failure)) {
        std::fprintf(stderr, "bench: the game did not start: %s\n", failure.c_str());
        game.reset();
        return nullptr;
    }
    // The move, the press and the release each get a frame of their own, so the game has seen the
    // pointer on the button before the press arrives.
    const Button& button = game->menu.newGameButton;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = button.normal.x + 5;
    motion.motion.y = button.normal.y + 5;
    push(motion);
    runFrame(*game);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = SDL_PRESSED;
    push(press);
    runFrame(*game);
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    release.button.state = SDL_RELEASED;
    push(release);
    runFrame(*game);
    // New game's intro card is closed as a player closes it, with a key of no action.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.state = SDL_PRESSED;
    key.key.keysym.sym = SDLK_z;
    key.key.keysym.scancode = SDL_SCANCODE_Z;
    push(key);
    runFrame(*game);
    key.type = SDL_KEYUP;
    key.key.state = SDL_RELEASED;
    // This release is taken up by the frames below.
    push(key);
    // Long enough for the music's fade-out and for anything the press set going to settle.
    for (int i = 0; i < 300; ++i) {
        runFrame(*game);
    }
    if (!game->state.playing() || game->state.gameOver() || game->state.introOpen) {
        std::fprintf(stderr, "bench: the game is not playing after New game\n");
        game.reset();
        return nullptr;
    }
    return game.get();
}

// Playback stops and the sounds are freed while the mixer is still open. Do not pass the game from
// playingGame if that function will be called again: it would still return the ended one.
void endGame(Game& game)
{
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    Mix_FreeChunk(game.audio.clickSound);
    Mix_FreeMusic(game.audio.menuMusic);
    Mix_CloseAudio();
    shutdownGame(game);
}
