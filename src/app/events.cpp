#include "app/events.h"

namespace {

void applyKeyDown(SDL_Keycode key, GameState& state, InputState& input)
{
    switch (key) {
    case SDLK_TAB:
    case SDLK_i:
        if (state.playing) {
            state.inventoryOpen = !state.inventoryOpen;
        }
        break;
    case SDLK_ESCAPE:
        if (state.playing) {
            state.paused = !state.paused;
        }
        break;
    case SDLK_t:
        if (state.playing) {
            state.routeOverlay = !state.routeOverlay;
        }
        break;
    case SDLK_SPACE:
        input.spaceDown = true;
        break;
    default:
        break;
    }
}

}  // namespace

void applyEvent(const SDL_Event& event, GameState& state, InputState& input)
{
    switch (event.type) {
    case SDL_QUIT:
        state.running = false;
        break;
    case SDL_KEYDOWN:
        applyKeyDown(event.key.keysym.sym, state, input);
        break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_SPACE) {
            input.spaceDown = false;
            input.spaceLatch = false;
        }
        break;
    case SDL_MOUSEMOTION:
        input.mouseX = event.motion.x;
        input.mouseY = event.motion.y;
        // In the menu a press counts only while the mouse rests: any motion cancels it.
        if (state.inMenu) {
            input.mouseDown = false;
            input.moveRequest = false;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            input.mouseDown = true;
            input.moveRequest = true;
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            input.mouseDown = false;
            input.moveRequest = false;
        }
        break;
    default:
        break;
    }
}

void pollEvents(GameState& state, InputState& input)
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        applyEvent(event, state, input);
    }
}
