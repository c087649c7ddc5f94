#include "world/world.h"

#include <algorithm>
#include <cctype>

#include "core/regular_file.h"
#include "core/text_reader.h"
#include "core/warning.h"

void MapCode::assign(const std::string& code)
{
    bytes.fill('\0');
    const size_t length = std::min(code.size(), bytes.size() - 1);
    std::copy_n(code.begin(), length, bytes.begin());
}

std::string mapFilePath(const std::string& code)
{
    return "data/map/map" + code + ".txt";
}

bool isSafeMapCode(const std::string& code)
{
    return std::all_of(code.begin(), code.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x80 && std::isalnum(byte) != 0;
    });
}

namespace {

// The map text of a code, read but not yet applied; false (with a warning) when the code names
// no file that reads.
bool readMapOf(const std::string& code, std::string& text)
{
    if (!isSafeMapCode(code)) {
        // The code came from a file: bytes a terminal would act on are not echoed.
        std::string shown = code;
        std::replace_if(shown.begin(), shown.end(), [](char c) { return c < ' ' || c > '~'; }, '?');
        warn("map code \"" + shown + "\" names no map file");
        return false;
    }
    if (!readTextFile(mapFilePath(code), text)) {
        return false;
    }
    std::string why;
    if (!isWholeMapText(text, why)) {
        warn("map file " + mapFilePath(code) + " holds no whole map (" + why + "); it is not used");
        return false;
    }
    return true;
}

// The things a map text lists after its cells; a line that does not read is left out, said once.
void readThings(World& world, std::string_view text)
{
    std::string fault;
    world.things = parseMapThings(text, fault);
    if (!fault.empty()) {
        warnOnce(mapFilePath(world.code.text()) + ": " + fault + "; it is left out");
    }
}

}  // namespace

bool mapReadable(const std::string& code)
{
    if (!isSafeMapCode(code)) {
        return false;
    }
    std::string text;
    std::string why;
    return readRegularFile(mapFilePath(code), maxTextFileBytes, text, why) == FileRefusal::none &&
           isWholeMapText(text, why);
}

void changeMap(World& world, const std::string& code)
{
    world.code.assign(code);
    std::string text;
    if (readMapOf(world.code.text(), text)) {
        world.map.parse(text);
        readThings(world, text);
    }
    world.navGrid.rebuild(world.map);
}

bool warpToMap(World& world, const std::string& code)
{
    MapCode target;
    target.assign(code);
    std::string text;
    if (!readMapOf(target.text(), text)) {
        return false;
    }
    world.code = target;
    world.map.parse(text);
    readThings(world, text);
    world.navGrid.rebuild(world.map);
    return true;
}
