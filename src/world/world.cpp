#include "world/world.h"

#include <algorithm>
#include <cctype>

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

void changeMap(World& world, const std::string& code)
{
    world.code.assign(code);
    const std::string current = world.code.text();
    if (isSafeMapCode(current)) {
        world.map.load(mapFilePath(current));
    }
    world.navGrid.rebuild(world.map);
}
