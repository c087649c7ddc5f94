#include "gfx/renderer_probe.h"

#include <emscripten.h>

namespace {

// The page asks the browser which WebGL it has (web/page.js), as soon as it can, while it waits
// for this code: "" without WebGL.
EM_JS(int, askWebGlRenderer, (char* out, int size), {
    var name = Module["webGlRenderer"]();
    if (!name) {
        return 0;
    }
    stringToUTF8(name, out, size);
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
