#pragma once
#include <optional>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

// How the game's picture reaches the screen. The accelerated path hands every copy and blend
// to SDL's GPU renderer (OpenGL, Direct3D, WebGL). The software path draws with SDL's own
// renderer into the window's surface and puts that on screen the platform's cheapest way
// (X shared memory on X11, a blit on Windows): where OpenGL itself runs on the CPU (Mesa's
// llvmpipe, SwiftShader), the software path draws the same pictures for a tenth of the CPU
// and a third of the memory.
enum class RendererChoice { automatic, gpu, software };

// "auto", "gpu", "software": the settings file's and the command line's words.
const char* rendererChoiceName(RendererChoice choice);
std::optional<RendererChoice> rendererChoiceFromName(const std::string& name);

// Why a path was taken, for the settings panel's line under the renderer row.
enum class RendererReason {
    askedInSettings,
    askedForRun,
    askedOfSdl,
    openGlOnCpu,
    noOpenGl,
    openGlOnGpu,
    gpuFailed,
    noGpuDevice
};
inline constexpr int rendererReasonCount = 8;

// Which path start-up takes and why, in one line for --verbose and the settings panel.
struct RendererPick {
    RendererChoice asked = RendererChoice::automatic;
    bool software = false;
    RendererReason reason = RendererReason::askedInSettings;
    std::string openGl;  // what the machine's OpenGL calls itself, empty when not asked or none
    std::string why;     // "OpenGL is llvmpipe (LLVM 15.0.6, 256 bits), which draws on the CPU"
};

// Whether an OpenGL renderer string names a rasteriser that runs on the CPU.
bool drawsOnCpu(const std::string& openGlRenderer);

// The choice made for this machine. `automatic` asks OpenGL what it runs on, through a hidden
// window of its own, unless SDL_RENDER_DRIVER already names SDL's renderer (then SDL's choice
// stands) or the machine plainly has no GPU (then the software path needs no asking). Called after the video layer is up and before the game's window opens; `forThisRun`
// when the command line asked, not the settings.
RendererPick pickRenderer(RendererChoice asked, bool forThisRun = false);

// The renderer of the pick for the window, with vertical synchronisation asked for; null when
// there is none (SDL_GetError says why). A GPU path that cannot be made falls back to the
// software path, and the pick says so.
SDL_Renderer* createPickedRenderer(SDL_Window* window, RendererPick& pick);

// What the renderer made is: SDL's name for it.
std::string rendererName(SDL_Renderer* renderer);
