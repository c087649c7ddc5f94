#include "play/touch_step.h"

#include <SDL_touch.h>

#include "gfx/screen.h"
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

bool pausedNow(const Game& game)
{
    return game.state.paused || game.state.leaveQuestionOpen;
}

// The picture's place in the window's points, from the last present's measure.
SDL_Rect pictureInWindow(const PointerMap& map)
{
    if (map.drawableWidth <= 0 || map.drawableHeight <= 0) {
        return SDL_Rect{0, 0, 0, 0};
    }
    return SDL_Rect{map.area.x * map.windowWidth / map.drawableWidth, map.area.y * map.windowHeight / map.drawableHeight,
                    map.area.w * map.windowWidth / map.drawableWidth, map.area.h * map.windowHeight / map.drawableHeight};
}

}  // namespace

void placeTouchControlsStep(Game& game)
{
    const PointerMap& map = game.screen.pointer;
    game.touch.placement = placeTouchControls(map.windowWidth, map.windowHeight, pictureInWindow(map));
}

void noteTouchOrKeys(Game& game, const SDL_Event& event)
{
    switch (event.type) {
    case SDL_FINGERDOWN:
        game.touch.shown = true;
        // Beside the picture the finger is on no game pixel: the control is found here, by the
        // window's points, and its key pressed after the frame's events.
        if (game.state.playing()) {
            const PointerMap& map = game.screen.pointer;
            if (const auto control = touchControlBesideAt(
                    game.touch, static_cast<int>(event.tfinger.x * static_cast<float>(map.windowWidth)),
                    static_cast<int>(event.tfinger.y * static_cast<float>(map.windowHeight)), portalActionOpen(game),
                    pausedNow(game))) {
                game.touch.tappedBeside = control;
            }
        }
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
    if (const auto beside = game.touch.tappedBeside) {
        game.touch.tappedBeside.reset();
        if (game.state.playing()) {
            return touchControlAction(*beside);
        }
    }
    if (!game.state.playing()) {
        return std::nullopt;
    }
    const auto control =
        touchControlPressed(game.touch, pointerView(game.input), portalActionOpen(game), pausedNow(game));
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
        placeTouchControlsStep(game);
        drawTouchControls(game.touch, portalActionOpen(game), pausedNow(game));
    }
}

void drawTouchControlsBesideStep(Game& game)
{
    if (!game.state.playing() || !game.touch.shown || !game.touch.loaded) {
        return;
    }
    const PointerMap& map = game.screen.pointer;
    if (map.windowWidth <= 0 || map.windowHeight <= 0) {
        return;
    }
    drawTouchControlsBeside(game.touch, portalActionOpen(game), pausedNow(game),
                            static_cast<float>(map.drawableWidth) / static_cast<float>(map.windowWidth),
                            static_cast<float>(map.drawableHeight) / static_cast<float>(map.windowHeight));
}

void takeRestartTap(Game& game)
{
    if (!game.touch.shown || !game.state.gameOver() || game.state.slotListOpen || game.state.importQuestionOpen) {
        return;
    }
    if (pointerView(game.input).pressBeganIn(restartTapArea(game))) {
        usePress(game.input, Action::click);
        notePress(game.input, Action::space);
        noteRelease(game.input, Action::space);
    }
}

Sprite restartTapArea(const Game& game)
{
    // The hint's line, a finger's height and the picture's width: the hint is short.
    const Sprite& hint = game.gameOverHint.sprite;
    Sprite area;
    area.w = 400;
    area.h = 48;
    area.x = 400 - area.w / 2;
    area.y = hint.y + hint.h / 2 - area.h / 2;
    return area;
}
