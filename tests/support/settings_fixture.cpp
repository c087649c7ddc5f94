/*
 * Locates, writes and reads back the player's settings file, both directions going through the one
 * path file() works out.
 */
#include "support/settings_fixture.h"

#include <fstream>
#include <sstream>

#include "platform/file_edge.h"

std::filesystem::path GameWithSettingsFile::file() const
{
    return pathFromText(playerFilePath("settings.ini", (configHome / "quendrath" / "settings.ini").string()));
}

void GameWithSettingsFile::writeFile(const std::string& text) const
{
    // An ofstream makes no folders, so the parent must exist before the open.
    std::filesystem::create_directories(file().parent_path());
    std::ofstream(file(), std::ios::binary) << text;
}

std::string GameWithSettingsFile::readFile() const
{
    std::ifstream in(file(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
