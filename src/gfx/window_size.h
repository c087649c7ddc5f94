#pragma once
struct SDL_Window;

// The window's size at start-up: the 800 x 600 picture at the display's scale (a display set
// to 150% gets 1200 x 900, which the screen fills sharply), and with the frame the system
// draws around it inside the display's work area (the screen less the taskbar), shrunk to the
// largest 4:3 size that fits when it is not.
struct WindowSize {
    int width = 0;
    int height = 0;
};

// `scale` is the display's (1 for 100%); the work area and the frame are in pixels, an empty
// work area is an unknown one. Never below the picture's size for a scale under 1, never
// below a quarter of it for a tiny work area.
WindowSize windowSizeFor(double scale, int workWidth, int workHeight, int frameWidth, int frameHeight);

// The size to open the window at. On Windows, where the game is DPI-aware and so scales
// itself, the first display's DPI over 96 and its work area. 800 x 600 elsewhere: on Linux
// the desktop's own scaling, or none, applies to the window as to every other, and the window
// manager keeps it on the screen.
WindowSize firstWindowSize();

// On Windows, keeps the open window, frame and all, inside its display's work area, centred
// there when it has to shrink: Windows sizes the frame only once the window exists.
void keepWindowInWorkArea(SDL_Window* window);
