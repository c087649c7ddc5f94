#pragma once
#include <string>

// What the machine's OpenGL calls its renderer ("llvmpipe (LLVM 15.0.6, 256 bits)", "NVIDIA
// GeForce ..."), asked once at start-up before the game's window opens; empty, with `failure`
// saying why, where there is no OpenGL to ask.
std::string openGlRendererOfMachine(std::string& failure);
