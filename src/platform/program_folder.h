#pragma once
#include <string>

// The folder the running program lies in, as UTF-8; empty where the system does not say.
std::string programFolder();

// On Windows the game's content is data\ beside quendrath.exe, wherever the program is started
// from (a shortcut without a working folder, Win+R with the full path, a prompt in another
// folder): when that folder holds data\, it becomes the working folder, as the game reads
// data\ relative to it. True when it did. Elsewhere it does nothing and says false: the Linux
// launcher starts the game in the folder of the player's own that holds data/.
bool enterProgramFolder();
