#pragma once
#include <string>

// Where a screenshot goes: the player's pictures folder, in a folder of the game's own. Linux
// (XDG): $XDG_PICTURES_DIR, or the XDG_PICTURES_DIR line of $XDG_CONFIG_HOME/user-dirs.dirs
// (~/.config/user-dirs.dirs), then Quendrath/ in it; without either, screenshots/ in the
// player's folder ($XDG_DATA_HOME/quendrath, ~/.local/share/quendrath). Windows:
// %USERPROFILE%\Pictures\Quendrath. Empty when there is no such place (no absolute HOME).
// `userDirs` is what the caller read of userDirsPath() (it reads the player's files its own
// careful way), empty when nothing.
std::string screenshotFolder(const std::string& userDirs);

// Where the desktop names its folders: $XDG_CONFIG_HOME/user-dirs.dirs or
// ~/.config/user-dirs.dirs; empty where there is none (Windows, no HOME).
std::string userDirsPath();

// The XDG_PICTURES_DIR a user-dirs.dirs text names, "$HOME" replaced by `home`; empty when the
// text names none, or one that is no absolute path.
std::string picturesDirOfUserDirs(const std::string& text, const std::string& home);
