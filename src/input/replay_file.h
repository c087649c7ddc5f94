#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A replay: how a run began, then what reached the input record in each frame. The game's rules
// count frames and read nothing else, so the start and the input of every frame decide a whole
// game; played back through the same frame function, a replay ends where the game ended.
//
// The file is text, so a player can attach it to a report and an engineer can read it:
//
//   quendrath replay 3          the format
//   game 1.0.0                  the version that recorded it
//   maps 3f2a...                the digest of data/map/ it was played on
//   start menu                  the run began in the main menu
//   actions inventory ...       the actions' names, in the order the frames number them
//   settings 311                then that many bytes: the settings the run began with
//   slot 1 40                   then 40 bytes: save01.txt as it was (one line a file present)
//   frames
//   12 m400,300                 12 frames after the last line's (the first: after frame -1)
//   m3,-1                       the next frame (a moving pointer's lines need no number)
//   3 p13 u13                   a press of the left button and its release, in that order
//   5 p13,2 u13                 the second press of a double click, and its release
//   end 5400                    the frames recorded; missing after a crash
//
// An event is a letter and its numbers (actions by their place in the header's list): p<action> a press, r<action> a key repeat, u<action> a
// release, m<dx>,<dy> the pointer moved by that many game pixels, f the window lost the focus,
// g it got it back, q the run was asked to end, k<key>,<alt> a key the key bindings page took,
// o a key of no action went down (what closes the intro card and the ending as "any key"),
// p<action>,<clicks> a press the system counted as the second (third...) of quick clicks in one
// place, t1 and t0 the touch controls shown by a finger and hidden by a key or the mouse.
// Frames without input take no line: a game that stands still costs nothing.

// 2: a key of no action is recorded ("o"), and New game is followed by the intro card, which a
// replay of format 1 never closes: one of those is refused, not played astray.
// 3: a double click's second press keeps its count, and the touch controls their showing.
inline constexpr int replayFormatVersion = 3;
// Format 2 is format 3 without those two: read alike, its double clicks read as single clicks
// and its taps as clicks, as that game recorded them.
inline constexpr int oldestReplayFormat = 2;
bool readableReplayFormat(int format);

// One change of the input record, in the order it came within its frame.
struct InputEvent {
    enum class Kind : unsigned char {
        press, repeat, release, pointer, focusLost, focusGained, quit, bindingKey, otherKey, touchShown,
    };
    Kind kind = Kind::press;
    int a = 0;  // the action; the pointer's x; the key; 1 when the touch controls show, 0 when hidden
    // The pointer's y; 1 when the key came with Alt; for a press, the system's count of quick
    // clicks when it is 2 or more (0 otherwise: a press of its own).
    int b = 0;

    bool operator==(const InputEvent&) const = default;
};

// The events of one frame that had any.
struct ReplayFrame {
    int frame = 0;  // counted from 0, the run's first frame
    std::vector<InputEvent> events;

    bool operator==(const ReplayFrame&) const = default;
};

// The autosave, the three slots and the autosave's two older generations: index 0 is
// autosave.txt, 1 to 3 save01.txt to save03.txt, 4 and 5 autosave1.txt and autosave2.txt.
inline constexpr int replaySlotCount = 6;

struct ReplayHeader {
    int format = replayFormatVersion;
    std::string gameVersion;
    std::string mapsDigest;  // mapsDigest() of the map files, in hex
    std::string start = "menu";
    // The game's actions as the frames number them; written in the game's own order, read
    // back as the game's numbers. Not compared: only what it maps to matters.
    std::vector<int> actions;
    std::string settings;    // the settings file's text of the run's settings
    // What each slot's file held when the run began; none when there was no file to read.
    std::array<std::optional<std::string>, replaySlotCount> slots;

    bool operator==(const ReplayHeader& other) const
    {
        return format == other.format && gameVersion == other.gameVersion && mapsDigest == other.mapsDigest &&
               start == other.start && settings == other.settings && slots == other.slots;
    }
};

struct Replay {
    ReplayHeader header;
    std::vector<ReplayFrame> frames;  // in frame order, each frame once
    int frameCount = 0;  // the "end" line's; after a crash, one past the last frame with input
    bool ended = false;  // the file had its "end" line
};

// The header and the "frames" line.
std::string formatReplayHeader(const ReplayHeader& header);

// Turns frames into their lines as they come; the recorder keeps one for a run.
struct ReplayEncoder {
    int lastFrame = -1;  // of the last line written
    int pointerX = 0;    // where the last pointer event left the pointer (it starts at 0, 0)
    int pointerY = 0;

    // The line of a frame (with its line break), or nothing for a frame without input.
    // Pointer events carry absolute game pixels here; the line holds the moves between them.
    std::string frameLine(int frame, const std::vector<InputEvent>& events);
};

std::string replayEndLine(int frameCount);

// Reads a whole replay. False with a one-line reason (naming the line) for anything that is
// not one; a replay cut short after its frames began (a crash) reads up to its last whole line.
bool parseReplay(std::string_view text, Replay& replay, std::string& failure);

// Whether this game may play the replay: same format, same version, same maps. Empty when it
// may, else the reason, in the words a player who sent the file can act on.
std::string replayRefusal(const ReplayHeader& header, const std::string& gameVersion, const std::string& mapsDigest);

// 64-bit FNV-1a: the digest of the maps and of a final state, short enough to compare by eye.
std::uint64_t digestOf(std::string_view bytes, std::uint64_t digest = 0xcbf29ce484222325ull);
std::string hexDigest(std::uint64_t digest);

// The digest of the map files: each name and its bytes, in the order of the names.
struct NamedBytes {
    std::string name;
    std::string bytes;
};
std::string mapsDigest(std::vector<NamedBytes> files);

// What a run does with replays, kept in the game's record: nothing, record its input, or play
// a replay's in place of the player's. Recording and playback are driven from app/ at the top
// and the bottom of each frame; no frame step looks at this.
struct ReplaySession {
    enum class Mode { off, recording, playing };
    Mode mode = Mode::off;
    std::vector<InputEvent> frameEvents;  // this frame's, while recording, as they came
    int frame = 0;                        // frames run since start-up

    // Recording: the file, and the lines not written to it yet.
    std::string path;
    std::FILE* file = nullptr;
    ReplayEncoder encoder;
    std::string pending;
    int flushedFrame = 0;

    // Playback.
    Replay replay;
    size_t nextFrame = 0;    // the first of replay.frames not played yet
    int speed = 1;           // frames a shown picture stands for; 0: as fast as it goes
    bool showThisFrame = true;
    std::uint64_t lastShownTicks = 0;  // at the fastest speed, when a picture was last shown
    bool checking = false;   // --check: played to its end and no further, nobody takes over
    bool offerOpen = false;  // a key or a click asked to take over: the replay stands still
    std::string playerSaveFolder;  // where the saves go once the player takes over
    std::string scratchFolder;     // the replay's own slots while it plays
};
