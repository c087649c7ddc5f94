#include "save/save_file.h"

#include <algorithm>
#include <cstdio>

#include "world/text_reader.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

std::string formatSave(const SaveData& data)
{
    const auto number = [](int value) { return std::to_string(value) + ' '; };
    std::string text;
    text += number(data.heroX);
    text += number(data.heroY);
    text += data.mapCode.size() > 0 ? data.mapCode[0] : '\0';
    text += data.mapCode.size() > 1 ? data.mapCode[1] : '\0';
    text += ' ';
    for (int value : {data.heroHitPoints, data.elfAX, data.elfAY, data.elfAHitPoints, data.elfBX, data.elfBY,
                      data.elfBHitPoints}) {
        text += number(value);
    }
    return text;
}

void parseSave(const std::string& text, SaveData& data)
{
    TextReader reader{text};
    reader.readInt(data.heroX);
    reader.readInt(data.heroY);
    data.mapCode.clear();
    // The whole word is one token: a longer one is cut at 15 characters, but its tail is
    // passed over, not read as the hit points, so the tokens after it keep their places.
    if (reader.readWord(data.mapCode, std::string::npos) && data.mapCode.size() > savedMapCodeLength) {
        data.mapCode.resize(savedMapCodeLength);
    }
    for (int* field : {&data.heroHitPoints, &data.elfAX, &data.elfAY, &data.elfAHitPoints, &data.elfBX,
                       &data.elfBY, &data.elfBHitPoints}) {
        reader.readInt(*field);
    }
}

namespace {

bool writeWholeFile(const std::string& path, const std::string& text)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    written = std::fflush(file) == 0 && written;
#ifndef _WIN32
    written = fsync(fileno(file)) == 0 && written;
#endif
    written = std::fclose(file) == 0 && written;
    return written;
}

// The rename itself is kept by the folder: synced too, so a power cut after a save finds the
// new save in place, not the old one or none.
void syncFolder(const std::string& folder)
{
#ifndef _WIN32
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
#else
    (void)folder;
#endif
}

}  // namespace

bool writeSaveFile(const std::string& text)
{
    const std::string temporary = std::string(saveFilePath) + ".tmp";
    if (!writeWholeFile(temporary, text)) {
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), saveFilePath) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    syncFolder("data/save");
    return true;
}

bool readSaveFile(std::string& text)
{
    return readWholeFile(saveFilePath, text);
}
