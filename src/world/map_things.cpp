#include "world/map_things.h"

#include <algorithm>

#include "core/text_reader.h"
#include "world/nav_grid.h"

const char* thingWord(ThingKind kind)
{
    switch (kind) {
    case ThingKind::potion: return "potion";
    case ThingKind::sealedDoor: return "door";
    }
    return "";
}

namespace {

bool thingOfWord(const std::string& word, ThingKind& kind)
{
    for (ThingKind k : {ThingKind::potion, ThingKind::sealedDoor}) {
        if (word == thingWord(k)) {
            kind = k;
            return true;
        }
    }
    return false;
}

// The rest of the line the reader stands in, for a fault's words.
std::string lineAround(std::string_view text, size_t position)
{
    const size_t before = position == 0 ? std::string_view::npos : text.rfind('\n', position - 1);
    const size_t begin = before == std::string_view::npos ? 0 : before + 1;
    size_t end = text.find('\n', position);
    end = end == std::string_view::npos ? text.size() : end;
    std::string line(text.substr(begin, std::min<size_t>(end - begin, 60)));
    for (char& c : line) {
        c = c < ' ' || c > '~' ? '?' : c;  // bytes a terminal would act on are not echoed
    }
    return line;
}

}  // namespace

std::vector<MapThing> parseMapThings(std::string_view mapText, std::string& fault)
{
    fault.clear();
    std::vector<MapThing> things;
    TextReader reader{mapText};
    int columns = 0;
    int rows = 0;
    if (!reader.readInt(columns) || !reader.readInt(rows) || columns <= 0 || rows <= 0) {
        return things;
    }
    // Past every number of the cells, as the cells' reader reads them.
    const long long numbers = 3LL * columns * rows;
    for (long long k = 0; k < numbers; ++k) {
        int ignored = 0;
        if (!reader.readInt(ignored)) {
            return things;
        }
    }
    // One thing a line: a line that does not read is left out whole, and the next is read.
    const std::string_view rest = mapText.substr(reader.position);
    size_t begin = 0;
    while (begin < rest.size()) {
        size_t end = rest.find('\n', begin);
        end = end == std::string_view::npos ? rest.size() : end;
        TextReader line{rest.substr(begin, end - begin)};
        std::string word;
        if (line.readWord(word, 32)) {
            MapThing thing;
            std::string more;
            const bool read = thingOfWord(word, thing.kind) && line.readInt(thing.cell.column) &&
                              line.readInt(thing.cell.row) && !line.readWord(more, 1);
            if (read && thing.cell.column >= 0 && thing.cell.column < gridColumns && thing.cell.row >= 0 &&
                thing.cell.row < gridRows) {
                things.push_back(thing);
            } else if (fault.empty()) {
                fault = "\"" + lineAround(rest, begin) + "\" is not a thing on a cell of the field";
            }
        }
        begin = end + 1;
    }
    return things;
}
