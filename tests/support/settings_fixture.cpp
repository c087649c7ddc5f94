#include "support/settings_fixture.h"

#include <fstream>
#include <sstream>

std::filesystem::path GameWithSettingsFile::file() const
{
    return configHome / "quendrath" / "settings.ini";
}

void GameWithSettingsFile::writeFile(const std::string& text) const
{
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
