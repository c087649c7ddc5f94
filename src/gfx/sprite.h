#pragma once
#include <string>

struct SDL_Texture;

// A picture and the window rectangle it is drawn into. A plain value: copies share the
// texture, and nobody but a TextLabel ever destroys one (the rest go with the renderer).
// x, y, w, h come first and in this order so the record can be handed to SDL as an SDL_Rect.
struct Sprite {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    SDL_Texture* texture = nullptr;

    // Copies the whole texture, stretched, into the rectangle; a sprite without texture draws nothing.
    void draw() const;
};

// The sprite drawn once more over itself, added in this colour at `strength` of 255: its own
// pixels light up and nothing around them changes. A blow's flash.
void drawFlash(const Sprite& sprite, unsigned char red, unsigned char green, unsigned char blue, int strength);
// The sprite drawn at `opacity` of 255 (0 draws nothing). A fall's fade.
void drawFaded(const Sprite& sprite, int opacity);

// Whether a point lies on the sprite's rectangle, half-open: the left and top edges are in,
// the right and bottom edges out. The buttons' hover and the attack cursor both use it.
bool pointInside(const Sprite& r, int px, int py);

// Loads a PNG into the sprite's texture and takes its size from the texture; x and y stay.
// A picture that cannot be loaded leaves the sprite as it was, and a warning line names it.
void loadTexture(const std::string& path, Sprite& sprite);

// How a picture that cannot be read is stood in for: a plate in the panels' colours, or a
// half-transparent glow for a highlight drawn over something else.
enum class StandIn { plate, glow };

// For a control's picture: loadTexture, but the sprite's size is the layout's w x h whatever
// the file holds, so a control never shrinks to nothing with its picture; a picture that
// cannot be read is stood in for, and said on one warning line however many controls use it.
void loadSizedPicture(const std::string& path, Sprite& sprite, int w, int h, StandIn standIn = StandIn::plate);

// A texture of w x h drawn as the stand-in of a missing picture; null only when SDL cannot
// make one. The renderer owns it, as every picture of the run.
SDL_Texture* makeStandIn(int w, int h, StandIn standIn);

// prefix + n in decimal without leading zeros + ".png"; how every numbered picture is named.
std::string numberedFileName(const std::string& prefix, int n);
