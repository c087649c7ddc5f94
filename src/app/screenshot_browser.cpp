// A screenshot in the browser: the page offers the PNG as a download, as a browser keeps files.
#include <SDL_image.h>
#include <emscripten.h>

#include <cstdio>

#include "app/screenshot.h"

namespace {

// The bytes of the file the game wrote into its own in-memory files, handed to the browser as a
// download under the given name.
EM_JS(int, offerDownload, (const char* path, const char* name), {
    try {
        const bytes = FS.readFile(UTF8ToString(path));
        const link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([bytes], {type: "image/png"}));
        link.download = UTF8ToString(name);
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
        return 1;
    } catch (e) {
        return 0;
    }
});

}  // namespace

bool keepScreenshot(SDL_Surface* picture, std::string& shown, std::string& failure)
{
    const std::string name = screenshotFileName("");
    const std::string path = "/tmp/" + name;
    if (IMG_SavePNG(picture, path.c_str()) != 0) {
        failure = std::string("cannot make the picture: ") + IMG_GetError();
        return false;
    }
    const bool offered = offerDownload(path.c_str(), name.c_str()) != 0;
    std::remove(path.c_str());
    if (!offered) {
        failure = "the browser took no download";
        return false;
    }
    shown = name;
    return true;
}
