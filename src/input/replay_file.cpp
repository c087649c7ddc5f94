/*
 * Writes the input events of a game as lines of text and reads them back into a Replay. The text
 * is a header, one line for each frame that had events, and an end line, and parseReplay expects
 * them in that order. Frame numbers and pointer positions are stored as differences from the line
 * before, so one encoder must write all lines of a replay, in rising frame order, and no line may
 * be dropped. After parsing, replayRefusal compares the header with the running game; the digests
 * at the end give it the means to tell sets of maps apart.
 */
#include "input/replay_file.h"

#include <algorithm>
#include <charconv>

#include "input/input_record.h"

namespace {

constexpr std::string_view magic = "quendrath replay ";
// The actions by name, in the game's order: a replay numbers its presses by the list in its own
// header, so a game that orders its actions otherwise still reads them as they were meant.
constexpr const char* actionNames[] = {
    "inventory", "route_overlay", "pause", "space", "help", "fullscreen", "mute", "screenshot", "drink", "walk_up",
    "walk_down", "walk_left", "walk_right", "click", "settings", "up", "down", "left", "right", "confirm",
};
// The count is all this checks. The order matters as well: parseHeader stores a name's position in
// the list as the number of its Action.
static_assert(sizeof actionNames / sizeof actionNames[0] == actionCount, "every action has its name");
constexpr int pictureWidth = 800;  // the pointer stays on the game's picture
constexpr int pictureHeight = 600;
// Longer than anyone plays in one sitting (a year of frames); a larger number is damage.
constexpr long long mostFrames = 60LL * 60 * 60 * 24 * 365;
// A settings text or a save is a few hundred bytes; anything near this is not one.
constexpr long long largestBlob = 1 << 20;
// SDL counts quick clicks in a byte.
constexpr long long mostClicks = 255;

void appendNumber(std::string& out, long long value)
{
    out += std::to_string(value);
}

// The same letters are read by parseEvent, so a new kind needs a case in both. The '?' of an
// unlisted kind is refused there.
char letterOf(InputEvent::Kind kind)
{
    switch (kind) {
    case InputEvent::Kind::press: return 'p';
    case InputEvent::Kind::repeat: return 'r';
    case InputEvent::Kind::release: return 'u';
    case InputEvent::Kind::pointer: return 'm';
    case InputEvent::Kind::focusLost: return 'f';
    case InputEvent::Kind::focusGained: return 'g';
    case InputEvent::Kind::quit: return 'q';
    case InputEvent::Kind::bindingKey: return 'k';
    case InputEvent::Kind::otherKey: return 'o';
    case InputEvent::Kind::touchShown: return 't';
    }
    return '?';
}

// A cursor over the text, line by line.
struct Reader {
    // A view, not a copy: the text must outlive the reader and the lines nextLine hands out.
    std::string_view text;
    size_t at = 0;
    // Lines taken so far, which makes it the number of the current line in failure messages.
    int line = 0;

    bool atEnd() const { return at >= text.size(); }
    // The next line without its break; false when none is left or the last one has no break
    // (a write cut short: the line may be half of one).
    bool nextLine(std::string_view& out)
    {
        if (atEnd()) {
            return false;
        }
        const size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            return false;
        }
        out = text.substr(at, end - at);
        at = end + 1;
        ++line;
        return true;
    }
    // Takes exactly `count` bytes, line breaks among them included, and wants one more break after
    // them. Three bytes thus need four left in the text; the size is tested first so that the look
    // at the closing break stays in range. On failure the cursor does not move.
    bool bytes(size_t count, std::string& out)
    {
        if (text.size() - at < count + 1 || text[at + count] != '\n') {
            return false;
        }
        out.assign(text.substr(at, count));
        at += count + 1;
        // Keeps the line numbers right after a block of several lines: "a\nb\n" has two breaks of
        // its own and the closing one, so the count goes up by three.
        line += static_cast<int>(std::count(out.begin(), out.end(), '\n')) + 1;
        return true;
    }
};

// Takes a number off the front of `text` and leaves what follows it. A minus sign is accepted, a
// plus sign or a leading blank is not, and a number too large for the type fails. On failure
// `text` stays as it was.
bool readNumber(std::string_view& text, long long& value)
{
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end == first) {
        return false;
    }
    text.remove_prefix(static_cast<size_t>(end - first));
    return true;
}

// "<word> <rest>": the rest when the line starts with the word and a blank.
bool field(std::string_view line, std::string_view word, std::string_view& rest)
{
    if (line.size() <= word.size() || line.substr(0, word.size()) != word || line[word.size()] != ' ') {
        return false;
    }
    rest = line.substr(word.size() + 1);
    return true;
}

bool wholeNumber(std::string_view text, long long& value)
{
    return readNumber(text, value) && text.empty();
}

// One event of a frame's line; the pointer's move is turned back into where it stands.
bool parseEvent(std::string_view token, const std::vector<int>& actions, int& pointerX, int& pointerY,
                InputEvent& event, std::string& why)
{
    // Needs a token of at least one character; parseReplay refuses empty ones before it calls.
    const char letter = token.front();
    token.remove_prefix(1);
    long long first = 0;
    long long second = 0;
    // Reads "<first>,<second>" with nothing after it.
    const auto pair = [&]() {
        if (!readNumber(token, first) || token.empty() || token.front() != ',') {
            return false;
        }
        token.remove_prefix(1);
        return readNumber(token, second) && token.empty();
    };
    switch (letter) {
    case 'p':
    case 'r':
    case 'u': {
        // Only a press carries a count of clicks, and only the count of a second click or more.
        const bool counted = letter == 'p' && token.find(',') != std::string_view::npos;
        // "p13,2" reads as action 13 with a count of two, while "r13,2" fails: without `counted`
        // the whole token must be one number.
        if (counted ? !pair() : !wholeNumber(token, first)) {
            why = counted ? "a count of clicks that does not read" : "no such action";
            return false;
        }
        if (first < 0 || first >= static_cast<long long>(actions.size())) {
            why = "no such action";
            return false;
        }
        if (counted && (second < 2 || second > mostClicks)) {
            why = "a count of clicks that does not read";
            return false;
        }
        event.kind = letter == 'p' ? InputEvent::Kind::press
                                   : (letter == 'r' ? InputEvent::Kind::repeat : InputEvent::Kind::release);
        // Goes from the replay's own numbering to this game's. If the header lists "pause click",
        // then "p1" becomes 13, the number of `click` here.
        event.a = actions[static_cast<size_t>(first)];
        event.b = counted ? static_cast<int>(second) : 0;
        return true;
    }
    case 'm':
        // Bounding the move before adding it keeps the sums small: a position of at most 799 plus
        // a move of at most 800 cannot overflow.
        if (!pair() || first < -pictureWidth || first > pictureWidth || second < -pictureHeight ||
            second > pictureHeight) {
            why = "a pointer move that does not read";
            return false;
        }
        // These are parseReplay's running position, carried from event to event and from line to
        // line. From 0,0 the moves "m400,300" and "m-10,5" put the pointer at 400,300 and then at
        // 390,305.
        pointerX += static_cast<int>(first);
        pointerY += static_cast<int>(second);
        if (pointerX < 0 || pointerX >= pictureWidth || pointerY < 0 || pointerY >= pictureHeight) {
            why = "the pointer leaves the picture";
            return false;
        }
        event.kind = InputEvent::Kind::pointer;
        event.a = pointerX;
        event.b = pointerY;
        return true;
    case 'k':
        // The upper bound is the largest value that the cast to int below can keep.
        if (!pair() || first < 0 || first > 0x7fffffff || (second != 0 && second != 1)) {
            why = "a key that does not read";
            return false;
        }
        event.kind = InputEvent::Kind::bindingKey;
        event.a = static_cast<int>(first);
        event.b = static_cast<int>(second);
        return true;
    case 't':
        if (token != "0" && token != "1") {
            // Leaving the switch leads to the common refusal after it.
            break;
        }
        event.kind = InputEvent::Kind::touchShown;
        event.a = token == "1" ? 1 : 0;
        return true;
    case 'f':
    case 'g':
    case 'q':
    case 'o':
        if (!token.empty()) {
            break;
        }
        event.kind = letter == 'f'   ? InputEvent::Kind::focusLost
                     : letter == 'g' ? InputEvent::Kind::focusGained
                     : letter == 'q' ? InputEvent::Kind::quit
                                     : InputEvent::Kind::otherKey;
        return true;
    default:
        break;
    }
    why = "an event that does not read";
    return false;
}

// Reads up to and including the "frames" line and leaves the reader at the first frame. Between
// the first line and "frames" the fields may come in any order, and a repeated one replaces the
// earlier value. `start`, `settings` and the slots may be missing.
bool parseHeader(Reader& reader, ReplayHeader& header, std::string& failure)
{
    const auto fail = [&](const std::string& why) {
        failure = "line " + std::to_string(reader.line) + ": " + why;
        return false;
    };
    std::string_view line;
    std::string_view rest;
    long long number = 0;
    if (!reader.nextLine(line) || line.substr(0, magic.size()) != magic) {
        failure = "not a Quendrath replay";
        return false;
    }
    if (!wholeNumber(line.substr(magic.size()), number) || number < 1 || number > 1000000) {
        return fail("the format's number does not read");
    }
    header.format = static_cast<int>(number);
    // Success here means only that the format's number was read. parseReplay tests the format
    // again and stops before the frames.
    if (!readableReplayFormat(header.format)) {
        return true;  // a format of another version: the refusal names it, nothing more is read
    }
    bool sawGame = false;
    bool sawMaps = false;
    bool sawActions = false;
    while (reader.nextLine(line)) {
        if (line == "frames") {
            if (!sawGame || !sawMaps || !sawActions) {
                return fail("the header names no game version, maps or actions");
            }
            return true;
        }
        if (field(line, "actions", rest)) {
            header.actions.clear();
            while (!rest.empty()) {
                // The last name has no blank after it; `min` then turns "not found" into the end
                // of the line.
                const size_t end = std::min(rest.find(' '), rest.size());
                const std::string_view name = rest.substr(0, end);
                const auto* known = std::find(std::begin(actionNames), std::end(actionNames), name);
                if (known == std::end(actionNames)) {
                    return fail("an action this game does not know: " + std::string(name));
                }
                header.actions.push_back(static_cast<int>(known - std::begin(actionNames)));
                rest.remove_prefix(std::min(end + 1, rest.size()));
            }
            sawActions = true;
            continue;
        }
        if (field(line, "game", rest)) {
            header.gameVersion = std::string(rest);
            sawGame = true;
        } else if (field(line, "maps", rest)) {
            header.mapsDigest = std::string(rest);
            sawMaps = true;
        } else if (field(line, "start", rest)) {
            header.start = std::string(rest);
        } else if (field(line, "settings", rest)) {
            // The size is checked for sign and limit before it is cast and used. Since the block
            // is taken by its length, a settings text that contains a line "frames" does not end
            // the header.
            if (!wholeNumber(rest, number) || number < 0 || number > largestBlob ||
                !reader.bytes(static_cast<size_t>(number), header.settings)) {
                return fail("the settings are cut short");
            }
        } else if (field(line, "slot", rest)) {
            long long slot = 0;
            // In "slot 1 200" this takes the 1 and checks for the blank, which `substr(1)` below
            // steps over to reach the size.
            if (!readNumber(rest, slot) || slot < 0 || slot >= replaySlotCount || rest.empty() || rest.front() != ' ') {
                return fail("no such slot");
            }
            std::string bytes;
            if (!wholeNumber(rest.substr(1), number) || number < 0 || number > largestBlob ||
                !reader.bytes(static_cast<size_t>(number), bytes)) {
                return fail("the slot's save is cut short");
            }
            header.slots[static_cast<size_t>(slot)] = std::move(bytes);
        } else {
            return fail("a header line that does not read");
        }
    }
    // Reached when no "frames" line came, also when the last line lacks its break and was
    // therefore not handed out.
    failure = "the replay ends in its header";
    return false;
}

}  // namespace

// The version, digest and start are written as they stand, so none of them may contain a line
// break: parseHeader would take the remainder for another field. The settings and saves may,
// because their sizes come first.
std::string formatReplayHeader(const ReplayHeader& header)
{
    std::string out = std::string(magic) + std::to_string(header.format) + "\n";
    out += "game " + header.gameVersion + "\n";
    out += "maps " + header.mapsDigest + "\n";
    out += "start " + header.start + "\n";
    out += "actions";
    for (const char* name : actionNames) {
        out += ' ';
        out += name;
    }
    out += "\n";
    out += "settings " + std::to_string(header.settings.size()) + "\n" + header.settings + "\n";
    for (int slot = 0; slot < replaySlotCount; ++slot) {
        // A slot without a save gets no line, while a save of no bytes gets one with size 0, so
        // the two stay different when read back.
        if (const auto& bytes = header.slots[static_cast<size_t>(slot)]) {
            out += "slot " + std::to_string(slot) + " " + std::to_string(bytes->size()) + "\n" + *bytes + "\n";
        }
    }
    out += "frames\n";
    return out;
}

std::string ReplayEncoder::frameLine(int frame, const std::vector<InputEvent>& events)
{
    // Returns before `lastFrame` changes, so the next line's gap spans the silent frames: events
    // in frames 11 and 15 with nothing between give a gap of 4.
    if (events.empty()) {
        return {};
    }
    std::string out;
    // The frame right after the last line's, the commonest (a pointer moving), needs no number.
    const int gap = frame - lastFrame;
    if (gap != 1) {
        appendNumber(out, gap);
    }
    lastFrame = frame;
    for (const InputEvent& event : events) {
        // The line is still empty for the first event when the gap was left out, and a blank at
        // its start would make parseReplay refuse it.
        if (!out.empty()) {
            out += ' ';
        }
        out += letterOf(event.kind);
        switch (event.kind) {
        case InputEvent::Kind::press:
        case InputEvent::Kind::repeat:
        case InputEvent::Kind::release:
            appendNumber(out, event.a);
            // A single click is written without a count, as parseEvent refuses a count below 2;
            // larger ones are capped at the most it accepts.
            if (event.kind == InputEvent::Kind::press && event.b >= 2) {
                out += ',';
                appendNumber(out, std::min(event.b, static_cast<int>(mostClicks)));
            }
            break;
        case InputEvent::Kind::touchShown:
            out += event.a != 0 ? '1' : '0';
            break;
        case InputEvent::Kind::pointer:
            appendNumber(out, event.a - pointerX);
            out += ',';
            appendNumber(out, event.b - pointerY);
            // Must follow each pointer event written, as the reader adds every move to the
            // position the one before it left.
            pointerX = event.a;
            pointerY = event.b;
            break;
        case InputEvent::Kind::bindingKey:
            appendNumber(out, event.a);
            out += ',';
            appendNumber(out, event.b);
            break;
        default:
            break;
        }
    }
    out += '\n';
    return out;
}

std::string replayEndLine(int frameCount)
{
    return "end " + std::to_string(frameCount) + "\n";
}

// True does not mean complete: it is also returned for an unreadable format, with no frames read,
// and for a text cut short, where `ended` is not set. Callers tell these apart by `header.format`
// and `ended`. On failure `replay` may be partly filled.
bool parseReplay(std::string_view text, Replay& replay, std::string& failure)
{
    replay = Replay{};
    Reader reader{text};
    if (!parseHeader(reader, replay.header, failure)) {
        return false;
    }
    if (!readableReplayFormat(replay.header.format)) {
        return true;
    }
    // Starts one before the first frame, so a first line without a number is frame 0.
    long long frame = -1;
    int pointerX = 0;
    int pointerY = 0;
    std::string_view line;
    while (reader.nextLine(line)) {
        const auto fail = [&](const std::string& why) {
            failure = "line " + std::to_string(reader.line) + ": " + why;
            return false;
        };
        std::string_view rest;
        long long count = 0;
        if (field(line, "end", rest)) {
            // A count is one more than the last frame's number, so events in frame 41 need a count
            // of at least 42.
            if (!wholeNumber(rest, count) || count <= frame || count > mostFrames) {
                return fail("the frame count does not read");
            }
            replay.frameCount = static_cast<int>(count);
            replay.ended = true;
            if (!reader.atEnd()) {
                return fail("more after the end");
            }
            return true;
        }
        // "<gap> <event> <event>...", or the events alone for the frame after the last line's.
        long long gap = 1;
        // No event letter is a digit or a minus, so the first character tells whether a gap is
        // given.
        const bool numbered = !line.empty() && (line.front() == '-' || (line.front() >= '0' && line.front() <= '9'));
        if (numbered) {
            if (!readNumber(line, gap)) {
                return fail("a frame that does not read");
            }
            if (!line.empty()) {
                if (line.front() != ' ') {
                    return fail("a frame that does not read");
                }
                line.remove_prefix(1);
            }
        }
        if (gap < 1 || frame + gap >= mostFrames) {
            return fail("a frame that does not read");
        }
        frame += gap;
        ReplayFrame input;
        // Fits an int: mostFrames is 1,892,160,000, below the 2,147,483,647 a 32-bit int can hold.
        input.frame = static_cast<int>(frame);
        while (!line.empty()) {
            const size_t end = std::min(line.find(' '), line.size());
            if (end == 0 || end + 1 == line.size()) {
                return fail("an event that does not read");  // two blanks, or one at the end
            }
            InputEvent event;
            std::string why;
            if (!parseEvent(line.substr(0, end), replay.header.actions, pointerX, pointerY, event, why)) {
                return fail(why);
            }
            input.events.push_back(event);
            line.remove_prefix(std::min(end + 1, line.size()));
        }
        // Catches an empty line and one with only a gap, such as "5"; frameLine writes neither.
        if (input.events.empty()) {
            return fail("a frame without events");
        }
        replay.frames.push_back(std::move(input));
    }
    // Cut short: the frames up to the last whole line, which is where the game was last heard of.
    replay.frameCount = static_cast<int>(frame + 1);
    return true;
}

bool readableReplayFormat(int format)
{
    return format >= oldestReplayFormat && format <= replayFormatVersion;
}

std::string replayRefusal(const ReplayHeader& header, const std::string& gameVersion, const std::string& mapsDigest)
{
    // The format has to be judged first: parseHeader reads nothing else of an unreadable one, so
    // the comparisons below would blame fields that were never filled. An empty answer means no
    // objection.
    if (!readableReplayFormat(header.format)) {
        return "it is a replay of format " + std::to_string(header.format) + ", this game plays formats " +
               std::to_string(oldestReplayFormat) + " to " + std::to_string(replayFormatVersion);
    }
    if (header.gameVersion != gameVersion) {
        return "it was recorded by Quendrath " + header.gameVersion + ", this is " + gameVersion +
               ", whose rules may differ";
    }
    if (header.mapsDigest != mapsDigest) {
        return "it was played on other maps (digest " + header.mapsDigest + ", these are " + mapsDigest + ")";
    }
    if (header.start != "menu") {
        return "it starts from \"" + header.start + "\", which this game does not know";
    }
    return {};
}

// Mixes in one byte at a time, and the product wraps at 64 bits. Passing an earlier result as
// `digest` continues it: "a" and then "b" gives the same as "ab" in one call. A change to these
// steps changes the maps' digest, and replays recorded before would be refused.
std::uint64_t digestOf(std::string_view bytes, std::uint64_t digest)
{
    for (const char c : bytes) {
        // Through unsigned char, so a byte of 0x80 or more does not spread its sign into the upper
        // bits where char is signed.
        digest ^= static_cast<unsigned char>(c);
        digest *= 0x100000001b3ull;
    }
    return digest;
}

std::string hexDigest(std::uint64_t digest)
{
    static const char digits[] = "0123456789abcdef";
    std::string out(16, '0');
    // Fills from the right, four bits a digit, and keeps leading zeros: 0x1f becomes
    // "000000000000001f".
    for (int n = 15; n >= 0; --n) {
        out[static_cast<size_t>(n)] = digits[digest & 0xf];
        digest >>= 4;
    }
    return out;
}

// The list is taken by value, so sorting leaves the caller's order alone. Sorting by name makes
// the digest independent of the order in which the files were listed.
std::string mapsDigest(std::vector<NamedBytes> files)
{
    std::sort(files.begin(), files.end(), [](const NamedBytes& a, const NamedBytes& b) { return a.name < b.name; });
    std::uint64_t digest = digestOf("");
    for (const NamedBytes& file : files) {
        // Each name and size ends in a zero byte, so no two lists of files run together alike.
        digest = digestOf(file.name, digest);
        // The length is given because a view made from the literal alone would end at the zero
        // byte and add nothing.
        digest = digestOf(std::string_view("\0", 1), digest);
        digest = digestOf(std::to_string(file.bytes.size()), digest);
        digest = digestOf(std::string_view("\0", 1), digest);
        digest = digestOf(file.bytes, digest);
    }
    return hexDigest(digest);
}
