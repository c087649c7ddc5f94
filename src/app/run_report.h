#pragma once
#include <string>

#include "play/game.h"

// What a player can send with a report, and what they see when the game cannot start.

// Starts this run's log (core/run_log.h) with the version, the platform and the folder the
// content is read from; a log that cannot be written is a warning.
void startRunLog(const char* version);
// Into the log, once start-up is done: the drivers, the renderer and the folders.
void logStartFacts(const Game& game);
// The reason start-up stopped: on standard error as ever, into the log, and in a message box
// where standard error reaches no one (Windows, whose windowed programs have none; the Linux
// launcher started without a terminal, from a desktop menu).
void reportStartFailure(const std::string& reason);
