#pragma once
#include <cstdio>
#include <string>

// The player's files that are neither saves nor settings: the run's log and the replays. They
// are the game's state, not the player's choices, so Linux keeps them under $XDG_STATE_HOME
// (~/.local/state) and Windows beside the saves in %APPDATA%\Quendrath.

// Where the state file or folder `name` lives: $XDG_STATE_HOME/quendrath/name, or
// ~/.local/state/quendrath/name, or on Windows %APPDATA%\Quendrath\name. Empty where there is
// none: the page, or neither variable names an absolute folder.
std::string statePath(const std::string& name, const char* xdgStateHome, const char* home);
std::string statePath(const std::string& name);

// A name no file in `folder` has yet: prefix + the local time (2026-12-19_14-05-09) + suffix,
// with _2, _3 ... before the suffix when two are made in one second. An empty folder stands for
// none (the page's downloads): the stamped name as it is.
std::string freeStampedName(const std::string& folder, const std::string& prefix, const std::string& suffix);

// Opens a file to write as bytes (no line-end translation on Windows), by its UTF-8 path.
std::FILE* openForWriting(const std::string& path);
