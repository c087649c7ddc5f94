#pragma once
#include <SDL_rect.h>

struct SDL_Texture;
struct SDL_Window;

// The game always draws one 800 x 600 picture; the screen shows it at the largest size that
// keeps its 4:3 shape inside the window's drawable area, centred between black bars. At a
// whole-number factor every game pixel is an exact square of screen pixels. At other factors
// the picture is first enlarged by the next whole factor with nearest-pixel sampling, then
// scaled smoothly down to the fit ("sharp scaling"): no blur of the pixel art, and no pixel
// one screen column wider than its neighbour.
constexpr int pictureWidth = 800;
constexpr int pictureHeight = 600;

// Where the picture goes in a drawable area of a given size, and how it gets there.
struct PictureFit {
    SDL_Rect area{0, 0, pictureWidth, pictureHeight};  // drawable pixels
    int wholeFactor = 1;    // > 0: the picture is this many times its size, nearest-pixel
    int upscaleFactor = 0;  // > 0: sharp scaling, nearest to this factor then smooth down
    int pointerFactor = 1;  // the whole factor closest to the picture's scale, at least 1
};

// The largest 4:3 fit, centred. With wholeNumberOnly the factor is rounded down to a whole
// number whenever one fits (wider bars). A drawable smaller than the picture gets it scaled
// smoothly down, the only way it fits.
PictureFit fitPicture(int drawableWidth, int drawableHeight, bool wholeNumberOnly);

// A game pixel, from a point in the window's own coordinates (which are not the drawable's on
// a high-DPI display). Outside the picture the point is clamped to its nearest edge, and
// `inside` says it was not in the picture.
struct PicturePoint {
    int x = 0;
    int y = 0;
    bool inside = true;
};

// What turns window coordinates into game pixels; at 800 x 600 it changes nothing.
struct PointerMap {
    int windowWidth = pictureWidth;
    int windowHeight = pictureHeight;
    int drawableWidth = pictureWidth;
    int drawableHeight = pictureHeight;
    SDL_Rect area{0, 0, pictureWidth, pictureHeight};
};

PicturePoint toPicture(const PointerMap& map, int windowX, int windowY);

// The other way: the window point over the middle of a game pixel (to warp the system pointer
// to where the game has put its pointer). toPicture gives the same game pixel back.
SDL_Point fromPicture(const PointerMap& map, int gameX, int gameY);

// The picture the game draws into, and the presentation of it. Without target textures (a
// renderer that has none) the game draws straight into the window at 800 x 600, unscaled.
struct Screen {
    SDL_Texture* picture = nullptr;    // 800 x 600, what every frame draws
    SDL_Texture* enlarged = nullptr;   // the picture at upscaleFactor, for sharp scaling
    int enlargedFactor = 0;
    bool wholeNumberOnly = false;
    PictureFit fit;                    // as the last present placed the picture
    PointerMap pointer;                // as the last present, or a window event, left it
    // This frame draws straight into the window: an 800 x 600 drawable shows the picture one
    // to one at its corner, where the copy through `picture` would change no pixel and cost a
    // whole-screen copy each frame (on a software GL driver, as much as the game's own drawing).
    bool drawingDirect = false;
};

// Makes the picture texture in the window's own pixel format, so that drawing into it blends
// exactly as drawing into the window did. False when the renderer cannot draw into textures.
bool makeScreen(Screen& screen, SDL_Window* window);
void destroyScreen(Screen& screen);

// Where the frame draws: the picture, or the window itself when the picture would be shown one
// to one (drawingDirect). Called before the frame's first drawing call.
void beginPicture(Screen& screen);

// Shows the picture: bars in black, the picture scaled into its fit, then the present. The
// renderer's draw colour is left as the frame left it (the next frame clears in it), and the
// window stays the render target until the next beginPicture.
void presentPicture(Screen& screen, SDL_Window* window);
// All of that but the present itself, for what is drawn onto the window beside the picture.
void showPicture(Screen& screen, SDL_Window* window);

// Reads the window's and the drawable's sizes into the pointer map and the fit.
void measureScreen(Screen& screen, SDL_Window* window);
