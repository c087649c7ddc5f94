#include "play/touch_step.h"

#include <SDL_touch.h>

#include "play/game.h"
#include "world/warps.h"

namespace {

// Whether the portal's action is there to take: the world runs, and the hero's centre is on a
// portal, where the prompt shows.
bool portalActionOpen(const Game& game)
{
    const GameState& state = game.state;
    return state.playing() && !state.paused && !state.inventoryOpen && !state.helpOpen &&
           warpUnderHero(game.world.map, game.hero.rect()) != 0;
}


}  // namespace

void noteTouchOrKeys(Game& game, const SDL_Event& event)
{
    switch (event.type) {
    case SDL_FINGERDOWN:
        game.touch.shown = true;
        break;
    case SDL_KEYDOWN:
        game.touch.shown = false;
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            game.touch.shown = false;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which != SDL_TOUCH_MOUSEID) {
            game.touch.shown = false;
        }
        break;
    default:
        break;
    }
}

std::optional<Action> takeTouchControl(Game& game)
{
    if (!game.state.playing()) {
        return std::nullopt;
    }
    const auto control = touchControlPressed(game.touch, pointerView(game.input), portalActionOpen(game));
    if (!control) {
        return std::nullopt;
    }
    usePress(game.input, Action::click);
    return touchControlAction(*control);
}

void takePortalTap(Game& game)
{
    if (!game.touch.shown || !portalActionOpen(game)) {
        return;
    }
    const PointerView pointer = pointerView(game.input);
    Sprite prompt = game.warpPrompt.sprite;
    const Sprite hero = game.hero.rect();
    // Where the warp step puts the prompt, from the hero rectangle's corner.
    prompt.x = hero.x - 40;
    prompt.y = hero.y - 20;
    if (pointer.pressBeganIn(prompt) || pointer.pressBeganIn(hero)) {
        usePress(game.input, Action::click);
        // Space pressed and let go in this frame: the warp step, later in it, takes it.
        notePress(game.input, Action::space);
        noteRelease(game.input, Action::space);
    }
}

void drawTouchControlsStep(Game& game)
{
    if (game.state.playing() && game.touch.shown) {
        loadTouchControls(game.touch);
        drawTouchControls(game.touch, portalActionOpen(game));
    }
}
