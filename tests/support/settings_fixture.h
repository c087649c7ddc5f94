#pragma once
// The real game with the player's settings file at hand: the one under the test's own
// XDG_CONFIG_HOME, written before start-up and read back after the game wrote it.
#include <filesystem>
#include <string>

#include "support/game_fixture.h"

class GameWithSettingsFile : public GameFixture {
protected:
    std::filesystem::path file() const;
    void writeFile(const std::string& text) const;
    std::string readFile() const;
};
