/*
 * Decides between SDL's accelerated and software renderers, then creates the chosen one.
 * pickRenderer takes the first answer it finds: an explicit choice, SDL's driver hint, a check for
 * GPU devices, and last the name OpenGL gives itself. createPickedRenderer acts on that pick and
 * rewrites it when the GPU path fails, so the pick describes the real renderer only after
 * creation.
 */
#include "gfx/renderer_choice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "gfx/renderer_probe.h"

const char* rendererChoiceName(RendererChoice choice)
{
    switch (choice) {
    case RendererChoice::gpu: return "gpu";
    case RendererChoice::software: return "software";
    default: return "auto";
    }
}

// Compares with the words rendererChoiceName gives, so reading and writing a choice share one
// spelling. The match is exact: "GPU" gives nullopt.
std::optional<RendererChoice> rendererChoiceFromName(const std::string& name)
{
    for (RendererChoice choice : {RendererChoice::automatic, RendererChoice::gpu, RendererChoice::software}) {
        if (name == rendererChoiceName(choice)) {
            return choice;
        }
    }
    return std::nullopt;
}

bool drawsOnCpu(const std::string& openGlRenderer)
{
    std::string name = openGlRenderer;
    // The names searched for below must be lower case, since the string is lowered first: "Google
    // SwiftShader" is found by "swiftshader".
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // Mesa's rasterisers (llvmpipe, softpipe, the old swrast), Google's SwiftShader (Chromium
    // without a GPU), Windows's own GDI implementation and its Basic Render Driver.
    for (const char* rasteriser :
         {"llvmpipe", "softpipe", "software rasterizer", "swrast", "swiftshader", "gdi generic", "basic render"}) {
        if (name.find(rasteriser) != std::string::npos) {
            return true;
        }
    }
    return false;
}

RendererPick pickRenderer(RendererChoice asked, bool forThisRun)
{
    RendererPick pick;
    pick.asked = asked;
    pick.reason = forThisRun ? RendererReason::askedForRun : RendererReason::askedInSettings;
    const std::string where = forThisRun ? "--renderer asks" : "the settings ask";
    if (asked == RendererChoice::software) {
        pick.software = true;
        pick.why = where + " for the software renderer";
        return pick;
    }
    // `software` keeps its default of false, and `openGl` stays empty because nothing was probed.
    if (asked == RendererChoice::gpu) {
        pick.why = where + " for the GPU renderer";
        return pick;
    }
    // The player's own word to SDL stands: SDL_RENDER_DRIVER=software or =opengl.
    const char* sdlAsked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // An empty hint counts as none, and the machine is examined instead.
    if (sdlAsked != nullptr && sdlAsked[0] != '\0') {
        // Case does not matter here. Any other driver name leaves `software` false;
        // createPickedRenderer then passes index -1, with which SDL follows the hint itself.
        pick.software = SDL_strcasecmp(sdlAsked, "software") == 0;
        pick.reason = RendererReason::askedOfSdl;
        pick.why = std::string("SDL_RENDER_DRIVER asks for ") + sdlAsked;
        return pick;
    }
    std::string failure;
    if (plainlyNoGpu(failure)) {
        pick.software = true;
        pick.reason = RendererReason::noGpuDevice;
        pick.why = failure;
        return pick;
    }
    pick.openGl = openGlRendererOfMachine(failure);
    // An empty name is how the probe reports failure. It has to be tested before drawsOnCpu, which
    // finds no rasteriser in an empty string and would let it pass for a GPU.
    if (pick.openGl.empty()) {
        pick.software = true;
        pick.reason = RendererReason::noOpenGl;
        pick.why = "no OpenGL here (" + failure + ")";
    } else if (drawsOnCpu(pick.openGl)) {
        pick.software = true;
        pick.reason = RendererReason::openGlOnCpu;
        pick.why = "OpenGL is " + pick.openGl + ", which draws on the CPU";
    } else {
        pick.reason = RendererReason::openGlOnGpu;
        pick.why = "OpenGL runs on " + pick.openGl;
    }
    return pick;
}

namespace {

// The index is looked up because with -1 SDL would consult SDL_RENDER_DRIVER first, and a hint
// naming another driver could win over the software path. If no driver has the name, -1 is
// returned and SDL chooses by the flags.
int softwareDriverIndex()
{
    for (int n = 0; n < SDL_GetNumRenderDrivers(); ++n) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(n, &info) == 0 && SDL_strcmp(info.name, "software") == 0) {
            return n;
        }
    }
    return -1;
}

SDL_Renderer* createSoftware(SDL_Window* window)
{
    // The window's surface goes to the screen by the platform's own means (X shared memory),
    // not through an OpenGL texture: on X11 SDL would otherwise open OpenGL just to ask
    // whose it is, and present through it when it is a GPU's.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, softwareDriverIndex(), SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
}

}  // namespace

SDL_Renderer* createPickedRenderer(SDL_Window* window, RendererPick& pick)
{
    if (pick.software) {
        return createSoftware(window);
    }
    // Undoes the hint createSoftware sets, which would otherwise outlast an earlier software
    // renderer in the same process.
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) {
        return renderer;
    }
    // Copied before createSoftware makes further SDL calls that could replace the error text.
    const std::string failure = SDL_GetError();
    pick.software = true;
    pick.reason = RendererReason::gpuFailed;
    // Appended, so the line keeps why the GPU was picked as well as why it failed. `asked` and
    // `openGl` also stay as they were.
    pick.why += "; that renderer could not be made (" + failure + ")";
    return createSoftware(window);
}

std::string rendererName(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    // A null renderer, as createPickedRenderer may return, and a failed query both give "none".
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0) {
        return "none";
    }
    return info.name;
}
