#include "gfx/renderer_probe.h"

#include <emscripten.h>

namespace {

// WebGL on a canvas of its own, never the page's: a canvas keeps the first kind of context
// made on it, and the software path draws the page's canvas in 2D. The unmasked name comes
// with the debug extension where the browser gives it ("Google SwiftShader" without a GPU).
EM_JS(int, askWebGlRenderer, (char* out, int size), {
    var canvas = document.createElement("canvas");
    var gl = canvas.getContext("webgl2") || canvas.getContext("webgl");
    if (!gl) {
        return 0;
    }
    var info = gl.getExtension("WEBGL_debug_renderer_info");
    var name = info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : gl.getParameter(gl.RENDERER);
    var lose = gl.getExtension("WEBGL_lose_context");
    if (lose) {
        lose.loseContext();
    }
    stringToUTF8(String(name || "WebGL"), out, size);
    return 1;
});

}  // namespace

std::string openGlRendererOfMachine(std::string& failure)
{
    char name[256] = {};
    if (askWebGlRenderer(name, sizeof name) == 0) {
        failure = "the browser gives no WebGL";
        return {};
    }
    return name;
}

bool plainlyNoGpu(std::string&)
{
    return false;
}
