#include "save/save_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/text_reader.h"
#include "platform/file_edge.h"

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

void parseSave(std::string_view text, SaveData& data)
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

std::string describeErrno(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

bool writeAll(int descriptor, const std::string& text)
{
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = write(descriptor, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        written += static_cast<size_t>(count);
    }
    return true;
}

}  // namespace

bool writeSaveFile(const std::string& text, std::string& failure)
{
    const std::string slot = playerFilePath("save01.txt", saveFilePath);
    if (slot.empty()) {
        failure = "Windows names no folder for the player's files";
        return false;
    }
    const std::string folder = slot.substr(0, slot.find_last_of("/\\"));
    // A name of this save's own: two copies of the game saving at once each write their own
    // file, and whichever replaces the slot last leaves its whole save in it.
    std::string temporary;
    const int descriptor = createTemporaryFile(slot, temporary, false);
    if (descriptor < 0) {
        failure = describeErrno("cannot make a new file in " + folder);
        return false;
    }
    bool written = true;
    if (!writeAll(descriptor, text)) {
        failure = describeErrno("cannot write " + temporary);
        written = false;
    }
    if (written && syncFile(descriptor) != 0) {
        failure = describeErrno("cannot write " + temporary + " to the disk");
        written = false;
    }
    if (close(descriptor) != 0 && written) {
        failure = describeErrno("cannot write " + temporary);
        written = false;
    }
    if (written && !replaceFileAtomically(temporary, slot)) {
        failure = describeErrno("cannot replace " + slot);
        written = false;
    }
    if (!written) {
        removeFile(temporary);
        return false;
    }
    return true;
}

bool readSaveFile(std::string& text)
{
    const std::string slot = playerFilePath("save01.txt", saveFilePath);
    return !slot.empty() && readTextFile(slot, text);
}
