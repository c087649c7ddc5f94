// The replay file's format: what is written reads back the same, and what is not a replay is
// refused with the line it failed on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "input/input_record.h"
#include "input/replay_file.h"

namespace {

using Kind = InputEvent::Kind;

// Builds the header most tests here share. The actions and the format number keep their defaults,
// so a header written from it lists the actions as this game numbers them.
ReplayHeader someHeader()
{
    ReplayHeader header;
    header.gameVersion = "1.0.0";
    header.mapsDigest = "0123456789abcdef";
    // The settings and slot texts hold line breaks, a blank line and even the word that opens the
    // frame list. A reader that took them line by line would leave the header too early or stumble
    // on them.
    header.settings = "[display]\nfullscreen = false\n\nkey_pause = Escape\n";
    header.slots[1] = "300 300 01 10 75 440 5 200 200 5 ";
    header.slots[0] = "a save\nwith a line break and a \"frames\" in it\n";
    return header;
}

// Input in rising frame numbers, chosen to reach the encoding's branches: neighbours (0 and 1, 61
// and 62), gaps (1 to 61, 62 to 66), several events in one frame, and pointer moves to two
// opposite corners of the 800 x 600 picture.
std::vector<ReplayFrame> someFrames()
{
    return {
        {0, {{Kind::pointer, 400, 300}}},
        {1, {{Kind::press, static_cast<int>(Action::click)}, {Kind::release, static_cast<int>(Action::click)}}},
        {61, {{Kind::pointer, 0, 599}, {Kind::pointer, 799, 0}, {Kind::repeat, static_cast<int>(Action::inventory)}}},
        {62, {{Kind::focusLost}, {Kind::focusGained}, {Kind::bindingKey, 'q', 1}, {Kind::otherKey}, {Kind::quit}}},
        // The second press of a double click (and a third), the touch controls shown and hidden.
        {66, {{Kind::press, static_cast<int>(Action::click), 2}, {Kind::touchShown, 1}, {Kind::touchShown, 0},
              {Kind::press, static_cast<int>(Action::click), 3}}},
    };
}

// Builds a replay's text as a running game would, calling the encoder once a frame in order. The
// frames must come in rising order, because the encoder keeps the last written frame and pointer
// place between calls. Without the end line the text is that of a game that stopped in the middle.
std::string written(const ReplayHeader& header, const std::vector<ReplayFrame>& frames, int frameCount, bool end = true)
{
    std::string text = formatReplayHeader(header);
    ReplayEncoder encoder;
    int frame = 0;
    for (const ReplayFrame& input : frames) {
        // Idle frames go through the encoder too: before frame 61 it is handed 2 to 60 without
        // events, and these must add nothing to the text.
        for (; frame < input.frame; ++frame) {
            text += encoder.frameLine(frame, {});
        }
        text += encoder.frameLine(input.frame, input.events);
        // The next gap starts behind this frame, so no frame is handed over twice.
        frame = input.frame + 1;
    }
    if (end) {
        text += replayEndLine(frameCount);
    }
    return text;
}

TEST(ReplayFile, whatIsWrittenReadsBackTheSame)
{
    // The count of 100 is larger than the last frame with input, 66, so it can only come back from
    // the end line.
    const std::string text = written(someHeader(), someFrames(), 100);
    Replay replay;
    std::string failure;
    ASSERT_TRUE(parseReplay(text, replay, failure)) << failure;
    EXPECT_EQ(replay.header, someHeader());
    EXPECT_EQ(replay.frames, someFrames());
    EXPECT_EQ(replay.frameCount, 100);
    EXPECT_TRUE(replay.ended);
    // Frames without input cost no line, and the pointer's moves are written as moves.
    EXPECT_NE(text.find("\n60 m-400,299 m799,-599 r0\n"), std::string::npos) << text;
    // The frame right after the last line's is written without its number.
    const std::string click = std::to_string(static_cast<int>(Action::click));
    // Frame 0 needs no number either, since counting starts just before it, and its pointer place
    // is written in full as a move from 0,0. The single click carries no count.
    EXPECT_NE(text.find("frames\nm400,300\np" + click + " u" + click + "\n60 "), std::string::npos) << text;
    // Frame 66 is 4 after 62. A count is written from the second press on, so the double click
    // reads ",2" and the third press ",3".
    EXPECT_NE(text.find("\n4 p" + click + ",2 t1 t0 p" + click + ",3\n"), std::string::npos) << text;
}

// A replay of the oldest format still read has none of the later events and reads as it did.
TEST(ReplayFile, theOldestFormatReadIsStillPlayed)
{
    // The numbers in the events point into the list on the actions line, so p0 and u0 are the
    // click whatever its number is in this game. The leading 1 is the distance from just before
    // frame 0, which makes this frame 0.
    const std::string text = "quendrath replay " + std::to_string(oldestReplayFormat) + "\ngame 1\nmaps 0\nactions click pause\nframes\n1 p0 u0\nend 3\n";
    Replay replay;
    std::string failure;
    ASSERT_TRUE(parseReplay(text, replay, failure)) << failure;
    // Reading a replay and agreeing to play it are separate steps; an empty refusal means it may
    // be played.
    EXPECT_EQ(replayRefusal(replay.header, "1", "0"), "");
    ASSERT_EQ(replay.frames.size(), 1u);
    EXPECT_EQ(replay.frames[0].events,
              (std::vector<InputEvent>{{Kind::press, static_cast<int>(Action::click)},
                                       {Kind::release, static_cast<int>(Action::click)}}));
}

TEST(ReplayFile, aReplayCutShortPlaysToItsLastWholeLine)
{
    std::string text = written(someHeader(), someFrames(), 100, false);
    text += "5 p7";  // the line being written when the game stopped
    Replay replay;
    std::string failure;
    ASSERT_TRUE(parseReplay(text, replay, failure)) << failure;
    EXPECT_FALSE(replay.ended);
    EXPECT_EQ(replay.frames.size(), someFrames().size());
    // Without an end line the count is the last whole line's frame plus one, 66 + 1. Had the
    // broken line been kept, its frame would be 66 + 5 = 71 and the count 72.
    EXPECT_EQ(replay.frameCount, 67);
}

TEST(ReplayFile, whatIsNoReplayIsRefusedByItsLine)
{
    // A valid header up to and including its "frames" line. Cases that append to it fail in the
    // frame lines and nowhere earlier.
    const std::string head = formatReplayHeader(someHeader());
    // The first line after "frames", and the one after it.
    const std::string frameLine = std::to_string(std::count(head.begin(), head.end(), '\n') + 1);
    // Both line numbers are counted from the text, because the line breaks inside the settings and
    // the slots count as lines too. Changing the shared header therefore does not upset the
    // expected messages.
    const std::string nextLine = std::to_string(std::count(head.begin(), head.end(), '\n') + 2);
    // Each case gives a text and a part of the message it must bring; the line number is included
    // only in some. The bounds are tried just outside: 800 for a pointer whose x ends at 799, 10 -
    // 11 = -1 for a move, and 1 and 256 for a click count that runs from 2 to 255.
    struct Case {
        const char* name;
        std::string text;
        std::string says;
    } cases[] = {
        {"another file", "300 300 01 10 75 440 5 200 200 5 \n", "not a Quendrath replay"},
        {"empty", "", "not a Quendrath replay"},
        {"no version", "quendrath replay x\n", "line 1: the format's number"},
        {"cut in the header", head.substr(0, head.find("slot 1")), "ends in its header"},
        {"a settings text longer than the file", "quendrath replay 2\ngame 1\nmaps 0\nsettings 900\nabc\n",
         "line 4: the settings are cut short"},
        {"no maps", "quendrath replay 2\ngame 1\nframes\n", "line 3: the header names no game version, maps or actions"},
        {"an action unknown here", "quendrath replay 2\ngame 1\nmaps 0\nactions click jump\nframes\n",
         "line 4: an action this game does not know: jump"},
        {"an unknown header line", "quendrath replay 2\ncolour red\n", "line 2: a header line"},
        {"no such slot", "quendrath replay 2\nslot 6 1\nx\n", "line 2: no such slot"},
        {"an action out of range", head + "1 p" + std::to_string(actionCount) + "\n", "line " + frameLine + ": no such action"},
        {"a negative action", head + "1 u-1\n", "no such action"},
        {"the pointer off the picture", head + "1 m800,0\n", "the pointer leaves the picture"},
        {"the pointer moved off it", head + "1 m10,10\n1 m-11,0\n", "line " + nextLine + ": the pointer leaves the picture"},
        {"a frame twice", head + "1 p1\n0 u1\n", "line " + nextLine + ": a frame that does not read"},
        {"a frame without events", head + "3\n", "a frame without events"},
        {"two blanks", head + "1 p1  u1\n", "an event that does not read"},
        {"a blank at the end", head + "p1 \n", "an event that does not read"},
        {"a blank at the start", head + " p1\n", "an event that does not read"},
        {"a number run into an event", head + "2p1\n", "a frame that does not read"},
        {"an unknown event", head + "1 z\n", "an event that does not read"},
        {"a key with a bad Alt", head + "1 k97,2\n", "a key that does not read"},
        {"a number too large", head + "99999999999999999999 p1\n", "a frame that does not read"},
        {"an end before the last frame", head + "5 p1\nend 3\n", "the frame count"},
        {"more after the end", head + "end 3\n1 p1\n", "more after the end"},
        {"a count of one click", head + "1 p1,1\n", "a count of clicks that does not read"},
        {"a count past a byte's", head + "1 p1,256\n", "a count of clicks that does not read"},
        {"a count without a number", head + "1 p1,\n", "a count of clicks that does not read"},
        {"a count on a release", head + "1 u1,2\n", "no such action"},
        {"a count on no action", head + "1 p" + std::to_string(actionCount) + ",2\n", "no such action"},
        {"touch controls neither shown nor hidden", head + "1 t2\n", "an event that does not read"},
        {"touch controls unsaid", head + "1 t\n", "an event that does not read"},
        {"a key of no action with a number", head + "1 o1\n", "an event that does not read"},
    };
    for (const Case& one : cases) {
        // Fresh objects for each case, so that a message left from the case before cannot satisfy
        // the search below.
        Replay replay;
        std::string failure;
        EXPECT_FALSE(parseReplay(one.text, replay, failure)) << one.name;
        EXPECT_NE(failure.find(one.says), std::string::npos) << one.name << ": " << failure;
    }
}

TEST(ReplayFile, actionsAreReadByTheNamesTheReplayGivesThem)
{
    // A game that numbered its actions otherwise: its 0 is the left button, its 1 the pause.
    const std::string text = "quendrath replay 2\ngame 1\nmaps 0\nactions click pause\nframes\n1 p0 u1\nend 1\n";
    // The events must come back as this game's own action numbers, translated through the names,
    // or a replay would press other actions once the enumeration is reordered.
    Replay replay;
    std::string failure;
    ASSERT_TRUE(parseReplay(text, replay, failure)) << failure;
    ASSERT_EQ(replay.frames.size(), 1u);
    EXPECT_EQ(replay.frames[0].events,
              (std::vector<InputEvent>{{Kind::press, static_cast<int>(Action::click)},
                                       {Kind::release, static_cast<int>(Action::pause)}}));
    Replay shorter;
    // The limit for an action number is the length of the replay's own list, not the number of
    // actions this game has: with one name listed, 1 is already out of range.
    EXPECT_FALSE(parseReplay("quendrath replay 2\ngame 1\nmaps 0\nactions click\nframes\n1 p1\n", shorter, failure));
    EXPECT_NE(failure.find("no such action"), std::string::npos) << failure;
}

// The size of a long game's replay, by the encoder the recorder uses. Fifteen minutes of a
// pointer that moves in every single frame (the most a mouse can make of a replay) and a click
// every second and a half; docs/performance.md quotes what it prints.
TEST(ReplayFile, fifteenMinutesOfARestlessPointerStayAFewHundredKiB)
{
    // 54000 frames, at 60 a second.
    constexpr int frames = 15 * 60 * 60;
    ReplayEncoder encoder;
    std::string text = formatReplayHeader(someHeader());
    const size_t header = text.size();
    // A fixed seed gives the same pointer path on each run, so the size measured below is
    // repeatable and cannot fail by chance.
    unsigned seed = 12345;
    // A small linear congruential generator; unsigned arithmetic makes its overflow well defined.
    // The low 16 bits are dropped because they repeat after short periods in such a generator. The
    // range must be above zero.
    const auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
    };
    int x = 400;
    int y = 300;
    for (int frame = 0; frame < frames; ++frame) {
        std::vector<InputEvent> events;
        // Each axis moves by -12 to 12. The clamp is needed because the reader refuses a pointer
        // that leaves the picture.
        x = std::clamp(x + next(25) - 12, 0, 799);
        y = std::clamp(y + next(25) - 12, 0, 599);
        events.push_back({Kind::pointer, x, y});
        // 90 frames are a second and a half, and the button is held for six of them.
        if (frame % 90 == 0) {
            events.push_back({Kind::press, static_cast<int>(Action::click)});
        } else if (frame % 90 == 6) {
            events.push_back({Kind::release, static_cast<int>(Action::click)});
        }
        text += encoder.frameLine(frame, events);
    }
    text += replayEndLine(frames);
    std::printf("15 minutes, the pointer moving in every frame: %zu bytes (%zu KiB), %.1f bytes a frame\n",
                text.size(), text.size() / 1024, static_cast<double>(text.size() - header) / frames);
    // The limit allows about 7.6 bytes a frame. A line such as "m-12,-12" takes 9 with its line
    // break, but most moves are shorter, and consecutive frames carry no number.
    EXPECT_LT(text.size(), 400u * 1024);
    Replay replay;
    std::string failure;
    ASSERT_TRUE(parseReplay(text, replay, failure)) << failure;
    EXPECT_EQ(replay.frames.size(), static_cast<size_t>(frames));
    // The place is the sum of all 54000 moves, so one move lost or misread anywhere would show
    // here.
    EXPECT_EQ(replay.frames.back().events.front(), (InputEvent{Kind::pointer, x, y}));
}

TEST(ReplayFile, onlyTheSameFormatVersionAndMapsArePlayed)
{
    const ReplayHeader header = someHeader();
    EXPECT_EQ(replayRefusal(header, "1.0.0", "0123456789abcdef"), "");
    EXPECT_NE(replayRefusal(header, "1.0.1", "0123456789abcdef").find("recorded by Quendrath 1.0.0, this is 1.0.1"),
              std::string::npos);
    // The version matches here, so the maps alone bring the refusal.
    EXPECT_NE(replayRefusal(header, "1.0.0", "fedcba9876543210").find("other maps"), std::string::npos);
    ReplayHeader later = header;
    later.format = replayFormatVersion + 1;
    const std::string laterName = "format " + std::to_string(replayFormatVersion + 1);
    EXPECT_NE(replayRefusal(later, "1.0.0", "0123456789abcdef").find(laterName), std::string::npos);
    // A later format, or one before the oldest read (before New game's intro card), is refused
    // by its first line, whatever follows it.
    for (const int format : {replayFormatVersion + 1, oldestReplayFormat - 1}) {
        Replay replay;
        std::string failure;
        // The reading must succeed although the second line is nonsense. Only then does the caller
        // get a header whose format number the refusal can name, instead of a complaint about a
        // line.
        ASSERT_TRUE(parseReplay("quendrath replay " + std::to_string(format) + "\nwhatever comes next\n", replay, failure))
            << failure;
        EXPECT_NE(replayRefusal(replay.header, "1.0.0", "0123456789abcdef"), "") << format;
    }
}

TEST(ReplayFile, theMapsDigestChangesWithAnyByteAndNotWithTheOrderOfListing)
{
    const std::string digest = mapsDigest({{"map01.txt", "25 17\n1 0 0"}, {"map02.txt", "25 17\n2 0 0"}});
    // The same two files listed the other way round.
    EXPECT_EQ(mapsDigest({{"map02.txt", "25 17\n2 0 0"}, {"map01.txt", "25 17\n1 0 0"}}), digest);
    EXPECT_NE(mapsDigest({{"map01.txt", "25 17\n1 0 1"}, {"map02.txt", "25 17\n2 0 0"}}), digest);
    EXPECT_NE(mapsDigest({{"map01.txt", "25 17\n1 0 0"}}), digest);
    // Bytes moved from one file's end to the next one's start are another set of maps.
    EXPECT_NE(mapsDigest({{"map01.txt", "25 17\n1 0 0\n"}, {"map02.txt", "5 17\n2 0 0"}}),
              mapsDigest({{"map01.txt", "25 17\n1 0 0\n2"}, {"map02.txt", "5 17\n2 0 0"}}));
    // Fixed results pin the hash itself. The comparisons above would also hold with another hash,
    // but then the digests stored in existing replays would no longer match the same maps.
    EXPECT_EQ(hexDigest(digestOf("")), "cbf29ce484222325");
    EXPECT_EQ(hexDigest(digestOf("a")), "af63dc4c8601ec8c");
}

}  // namespace
