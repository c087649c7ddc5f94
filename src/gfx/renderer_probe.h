#pragma once
#include <string>

// What the machine's OpenGL calls its renderer ("llvmpipe (LLVM 15.0.6, 256 bits)", "NVIDIA
// GeForce ..."), asked once at start-up before the game's window opens; empty, with `failure`
// saying why, where there is no OpenGL to ask.
std::string openGlRendererOfMachine(std::string& failure);

// Whether the machine plainly has no GPU, which makes asking OpenGL needless: that probe loads
// the whole OpenGL stack (llvmpipe's LLVM among it) and costs as much as the rest of start-up.
// True, with `why`, on Linux when the kernel drives no GPU (no render node in /dev/dri and no
// NVIDIA device); false wherever it cannot tell.
bool plainlyNoGpu(std::string& why);
