#pragma once
#include <string>

#include "input/replay_file.h"
#include "play/game.h"

// Recording a run's input into a replay and playing one back through the same frame function.
// The format is input/replay_file.h's; this is the edge: files, the frame's hooks, the check.

// The version the rules are those of: a replay of another is refused.
std::string gameVersion();

// The digest of data/map/ under the working folder, as a replay's header names it.
std::string currentMapsDigest();

// Where a run's replay goes when the command line names none: replays/ in the player's folder
// ($XDG_STATE_HOME/quendrath/replays, ~/.local/state/quendrath/replays by default;
// %APPDATA%\Quendrath\replays on Windows). Empty where there is none (no HOME; the browser).
std::string replayFolder();
// A new file name there, by the date and time the run began (_2, _3 after a name taken in
// the same second), so that the order of the names is the order of the runs.
std::string newReplayPath(const std::string& folder);
// Leaves the newest `keep` replays of the folder and removes the older ones.
void removeOldReplays(const std::string& folder, int keep);
inline constexpr int replaysKept = 5;

// After start-up, before the first frame: the header (the version, the maps, the settings the
// run began with, the slots as they are) goes to `path`, the frames follow as they are run. False
// with a one-line reason when the file cannot be made; the game then plays unrecorded.
bool startRecording(Game& game, const std::string& path, std::string& failure);

// Every frame after its events and the stick (runFrame): the frame's input is added to the
// replay, and the file is brought up to date about once a second, so a crash loses little.
void recordFrame(Game& game);

// Shutdown: the last frames and the end line written, the file closed.
void finishRecording(Game& game);

// Reads a replay file and checks that this game may play it. False with the reason in a line
// fit for a player ("... cannot be played: it was played on other maps ...").
bool readReplay(const std::string& path, Replay& replay, std::string& failure);

// Before start-up: the game will play `replay` in the player's place. The replay's slots are
// laid into a folder of its own, which its saves go to as well, so the player's slots are never
// touched, and the run's settings come from the replay (the display's own stay the player's).
// `speed` is how many frames each shown picture stands for (1, 2, 4; 0 as fast as it goes).
bool preparePlayback(Game& game, Replay replay, int speed, std::string& failure);

// Start-up, after the settings file is read: a replay's settings replace the player's where
// they change play, and nothing is written to the file while it plays or after.
void takeReplaySettings(Game& game);

// In place of the queue's events, while a replay plays: the window's own events (a close, a
// resize, a key or a click that offers to take over), then the replay's input for this frame.
void playReplayFrame(Game& game);

// Whether this frame's picture is shown (at 2x, 4x and faster some are skipped).
bool replayShowsFrame(const Game& game);

// Over the finished picture while a replay plays: where its pointer is, and a line saying it
// plays (or, once a key or a click came, how to take over).
void drawReplayOverlay(Game& game);

// While the offer to take over stands, the loop calls this instead of a frame: the picture
// stands still, Enter or a click takes over, Esc (or any other key) watches on.
bool replayOfferOpen(const Game& game);
void holdReplayOffer(Game& game);

// The player plays on from this very frame: the replay's held presses are let go, saves go to
// the player's own folder again.
void takeOverReplay(Game& game);

// The state a replay ends in, one fact a line (map, hero, elves, what a save would hold, the
// frames run), and last the digest of the lines above it.
std::string finalStateText(const Game& game);

// Whether a --check has played its replay's last frame: nothing more is played.
bool replayCheckEnded(const Game& game);

// --replay FILE --check: the replay played to its last frame and no further, then its final
// state printed on standard output (app/loop.h's runReplayCheck). Headless it runs on SDL's dummy drivers as fast as it
// goes; otherwise in the window at `speed`. 0 when it played to its end, 1 when it could not.
int checkReplay(const std::string& path, bool headless, int speed);
