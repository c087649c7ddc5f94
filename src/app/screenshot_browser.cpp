// A screenshot in the browser: the page offers the PNG as a download, as a browser keeps files.
// The page's SDL_image is built without PNG writing, and the browser has a PNG encoder of its
// own: the picture's pixels go to a canvas of its size, whose PNG is the download.
#include <SDL.h>
#include <emscripten.h>

#include "app/screenshot.h"

namespace {

// The RGBA bytes (`pitch` to a row) drawn on a canvas of their own, made opaque as the window
// shows them, and handed to the browser as a PNG download under the given name. 0 when the
// browser has no canvas to draw them on.
EM_JS(int, offerPngDownload, (const unsigned char* pixels, int width, int height, int pitch, const char* name), {
    try {
        const canvas = document.createElement("canvas");
        canvas.width = width;
        canvas.height = height;
        const context = canvas.getContext("2d");
        const image = context.createImageData(width, height);
        for (let y = 0; y < height; ++y) {
            image.data.set(HEAPU8.subarray(pixels + y * pitch, pixels + y * pitch + width * 4), y * width * 4);
        }
        for (let n = 3; n < image.data.length; n += 4) {
            image.data[n] = 255;
        }
        context.putImageData(image, 0, 0);
        const fileName = UTF8ToString(name);
        canvas.toBlob((blob) => {
            if (!blob) {
                err("quendrath: warning: no screenshot: the browser made no PNG of the picture");
                return;
            }
            const link = document.createElement("a");
            link.href = URL.createObjectURL(blob);
            link.download = fileName;
            document.body.appendChild(link);
            link.click();
            link.remove();
            setTimeout(() => URL.revokeObjectURL(link.href), 10000);
        }, "image/png");
        return 1;
    } catch (e) {
        return 0;
    }
});

}  // namespace

bool keepScreenshot(SDL_Surface* picture, std::string& shown, std::string& failure)
{
    // Bytes in the order R, G, B, A, whatever the surface's own layout.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) {
        failure = std::string("cannot make the picture: ") + SDL_GetError();
        return false;
    }
    const std::string name = screenshotFileName("");
    const bool offered =
        offerPngDownload(static_cast<const unsigned char*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch, name.c_str()) != 0;
    SDL_FreeSurface(rgba);
    if (!offered) {
        failure = "the browser has no canvas to make the picture on";
        return false;
    }
    shown = name;
    return true;
}
