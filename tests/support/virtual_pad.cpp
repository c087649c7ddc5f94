/*
 * Attaches a made-up game controller to SDL and takes it away again. The caller holds the joystick
 * returned by the first function and hands it to the second, which sets it to null.
 */
#include "support/virtual_pad.h"

#include <gtest/gtest.h>

SDL_Joystick* plugInVirtualPad()
{
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0 && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        ADD_FAILURE() << SDL_GetError();
        return nullptr;
    }
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // One bit for each button, and below for each axis: six axes give (1 << 6) - 1 = 63, bits 0 to
    // 5.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "test pad";
    const int deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
    if (deviceIndex < 0 || !SDL_IsGameController(deviceIndex)) {
        ADD_FAILURE() << "no virtual controller: " << SDL_GetError();
        return nullptr;
    }
    SDL_Joystick* stick = SDL_JoystickOpen(deviceIndex);
    if (stick == nullptr) {
        ADD_FAILURE() << SDL_GetError();
    }
    return stick;
}

void unplugVirtualPad(SDL_Joystick*& stick)
{
    if (stick == nullptr) {
        return;
    }
    // Read before the close, while the handle is still valid; device indexes can shift as devices
    // come and go, so the loop below finds the pad by this id.
    const SDL_JoystickID id = SDL_JoystickInstanceID(stick);
    SDL_JoystickClose(stick);
    stick = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) {
            SDL_JoystickDetachVirtual(i);
        }
    }
}
