// Bytes as a replay file, read as the game reads one before it plays it. The reader must refuse
// or accept without reading past the text, every press it accepts must be one of the game's
// actions, every pointer it accepts on the picture, the frames in order and inside the count, and
// what it accepts, written again by the game's own writer, must read back the same.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "input/input_record.h"
#include "input/replay_file.h"

#define HARNESS __attribute__((no_sanitize("coverage")))

namespace {

HARNESS void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "replay reader: %s\n", what);
        std::abort();
    }
}

HARNESS void checkFrames(const Replay& replay)
{
    int last = -1;
    for (const ReplayFrame& frame : replay.frames) {
        check(frame.frame > last, "frames out of order");
        check(frame.frame < replay.frameCount, "a frame past the count");
        check(!frame.events.empty(), "a frame without events");
        last = frame.frame;
        for (const InputEvent& event : frame.events) {
            switch (event.kind) {
            case InputEvent::Kind::press:
            case InputEvent::Kind::repeat:
            case InputEvent::Kind::release:
                check(event.a >= 0 && event.a < actionCount, "an action outside the game's");
                check(event.b == 0 || (event.kind == InputEvent::Kind::press && event.b >= 2 && event.b <= 255),
                      "a count of clicks on no press");
                break;
            case InputEvent::Kind::touchShown:
                check(event.a == 0 || event.a == 1, "touch controls neither shown nor hidden");
                break;
            case InputEvent::Kind::pointer:
                check(event.a >= 0 && event.a < 800 && event.b >= 0 && event.b < 600, "a pointer off the picture");
                break;
            default:
                break;
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Replay replay;
    std::string failure;
    if (!parseReplay(text, replay, failure)) {
        check(!failure.empty(), "a refusal without a reason");
        return 0;
    }
    if (!readableReplayFormat(replay.header.format)) {
        return 0;
    }
    checkFrames(replay);
    // The game's writer gives the same frames back (its own action order, its own numbering).
    std::string again = formatReplayHeader(replay.header);
    ReplayEncoder encoder;
    for (const ReplayFrame& frame : replay.frames) {
        again += encoder.frameLine(frame.frame, frame.events);
    }
    again += replayEndLine(replay.frameCount);
    Replay reread;
    check(parseReplay(again, reread, failure), "the game's own writing does not read back");
    check(reread.frames == replay.frames, "the frames read back otherwise");
    check(reread.frameCount == replay.frameCount, "the count reads back otherwise");
    check(reread.header == replay.header, "the header reads back otherwise");
    return 0;
}
