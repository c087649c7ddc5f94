#include "gfx/renderer_probe.h"

#include <SDL.h>

#if defined(__linux__)
#include <filesystem>
#endif

namespace {

constexpr unsigned glRenderer = 0x1F01;  // GL_RENDERER, without the GL headers

}  // namespace

std::string openGlRendererOfMachine(std::string& failure)
{
    // A hidden window and context of the probe's own: the game's window stays free of OpenGL
    // when the software path is taken. Closing the window lets OpenGL's library go again.
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        failure = SDL_GetError();
        return {};
    }
    std::string name;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        failure = SDL_GetError();
    } else {
        using GetString = const unsigned char* (*)(unsigned);
        const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* text = getString != nullptr ? getString(glRenderer) : nullptr;
        if (text != nullptr) {
            name = reinterpret_cast<const char*>(text);
        } else {
            failure = "OpenGL names no renderer";
        }
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(window);
    return name;
}

bool plainlyNoGpu(std::string& why)
{
#if defined(__linux__)
    // Mesa's drivers for a GPU open its render node; NVIDIA's own driver opens /dev/nvidia0.
    // Without either, OpenGL here is a rasteriser on the CPU (or absent) whatever it is called.
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", failed)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) {
            return false;
        }
    }
    if (std::filesystem::exists("/dev/nvidia0", failed)) {
        return false;
    }
    why = "no GPU device: /dev/dri has no render node";
    return true;
#else
    (void)why;
    return false;
#endif
}
