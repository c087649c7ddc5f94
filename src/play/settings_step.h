#pragma once
#include <string>

struct Game;

// Start-up: the settings file read into game.settings, every warning on standard error, and
// the command line's full screen choice laid over it.
void readSettingsAtStart(Game& game);

// End of every frame: when the live settings differ from what the last frame left, the file
// is written at once. A full screen choice from the command line is not written; once the
// player switches full screen, that choice is theirs and is kept.
void keepSettings(Game& game);

// One warning line on standard error: "quendrath: warning: " and the text.
void warnLine(const std::string& text);
