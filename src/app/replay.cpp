#include "app/replay.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

#include "app/events.h"
#include "app/lifecycle.h"
#include "app/loop.h"
#include "app/screenshot.h"
#include "core/player_files.h"
#include "core/regular_file.h"
#include "core/warning.h"
#include "gfx/renderer.h"
#include "platform/file_edge.h"
#include "play/display_step.h"
#include "play/save_step.h"
#include "settings/settings.h"
#include "ui/cursors.h"

#ifndef QUENDRATH_VERSION
#define QUENDRATH_VERSION "unknown"
#endif

namespace fs = std::filesystem;

namespace {

constexpr const char* replaySuffix = ".qreplay";
// A map file is a few KiB, a save a few dozen bytes; the limits only keep a planted file from
// being read whole.
constexpr size_t mapFileLimit = 1 << 20;
constexpr size_t slotFileLimit = 64 * 1024;
constexpr size_t replayFileLimit = 256u << 20;
// About a second of frames between writes of the file: a crash loses no more than that.
constexpr int framesBetweenWrites = 60;

// What a crash says, made ready while nothing is wrong: a signal handler may only write it.
char crashLine[1024] = "";

extern "C" void onCrash(int signalNumber)
{
    std::fputs(crashLine, stderr);
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

void nameReplayOnCrash(const std::string& path)
{
    const std::string line = "quendrath: the game stopped; its replay up to the last second is " + path + "\n";
    std::snprintf(crashLine, sizeof crashLine, "%s", line.c_str());
    std::signal(SIGSEGV, onCrash);
    std::signal(SIGABRT, onCrash);
    std::signal(SIGFPE, onCrash);
    std::signal(SIGILL, onCrash);
}

void forgetCrashLine()
{
    crashLine[0] = '\0';
    std::signal(SIGSEGV, SIG_DFL);
    std::signal(SIGABRT, SIG_DFL);
    std::signal(SIGFPE, SIG_DFL);
    std::signal(SIGILL, SIG_DFL);
}

bool writePending(ReplaySession& session)
{
    if (session.file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(session.pending.data(), 1, session.pending.size(), session.file) ==
                             session.pending.size() &&
                         std::fflush(session.file) == 0;
    session.pending.clear();
    if (!written) {
        warn("the replay " + session.path + " could not be written on; this game is no longer recorded");
        std::fclose(session.file);
        session.file = nullptr;
        session.mode = ReplaySession::Mode::off;
        forgetCrashLine();
    }
    return written;
}

// The player's own display settings stay theirs while a replay plays: they change no rule.
Settings replaySettings(const Settings& player, const std::string& text)
{
    Settings settings = parseSettings(text, "the replay's settings").settings;
    settings.fullscreen = player.fullscreen;
    settings.wholeNumberScaling = player.wholeNumberScaling;
    settings.musicVolume = player.musicVolume;
    settings.soundVolume = player.soundVolume;
    settings.silentInBackground = player.silentInBackground;
    return settings;
}

// A folder of the replay's own for its slots, under the system's temporary folder.
std::string makeScratchFolder(std::string& failure)
{
    std::error_code error;
    const fs::path base = fs::temp_directory_path(error);
    if (error) {
        failure = "no temporary folder for the replay's saves: " + error.message();
        return {};
    }
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const fs::path folder =
            base / ("quendrath-replay-" + std::to_string(static_cast<long long>(std::time(nullptr))) + "-" +
                    std::to_string(attempt));
        if (fs::create_directory(folder, error)) {
            return textFromPath(folder);
        }
        if (error) {
            break;
        }
    }
    failure = "cannot make a folder for the replay's saves in " + textFromPath(base) +
              (error ? ": " + error.message() : std::string());
    return {};
}

void removeScratchFolder(ReplaySession& session)
{
    if (!session.scratchFolder.empty()) {
        std::error_code ignored;
        fs::remove_all(pathFromText(session.scratchFolder), ignored);
        session.scratchFolder.clear();
    }
}

// The cursor picture at the replay's pointer, as the player saw the system's own there.
void drawReplayPointer(const Game& game)
{
    SDL_Surface* picture = game.cursors.defaultPicture;
    if (picture == nullptr) {
        return;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(gRenderer, picture);
    if (texture == nullptr) {
        return;
    }
    const SDL_Rect where{game.input.mouseX, game.input.mouseY, picture->w, picture->h};
    SDL_RenderCopy(gRenderer, texture, nullptr, &where);
    SDL_DestroyTexture(texture);
}

// The line over the replay, on the notice's plate at the top of the picture.
TextLabel& replayLine()
{
    static TextLabel label;  // black on the plate, as the notice writes
    return label;
}

std::string replayLineText(const Game& game)
{
    const bool english = game.settings.language == Language::english;
    const ReplaySession& session = game.replay;
    if (session.offerOpen) {
        return english ? "Enter or click: play on from here. Esc: watch on"
                       // "Enter или щелчок: играть отсюда. Esc: смотреть дальше"
                       : "Enter \xe8\xeb\xe8 \xf9\xe5\xeb\xf7\xee\xea: \xe8\xe3\xf0\xe0\xf2\xfc \xee\xf2\xf1\xfe\xe4\xe0. "
                         "Esc: \xf1\xec\xee\xf2\xf0\xe5\xf2\xfc \xe4\xe0\xeb\xfc\xf8\xe5";
    }
    const std::string speed = session.speed == 0 ? "max" : std::to_string(session.speed) + "x";
    const std::string frames = std::to_string(session.frame) + "/" + std::to_string(session.replay.frameCount);
    return english ? "Replay " + speed + ", frame " + frames + ". A key or a click takes over"
                   // "Повтор ..., кадр ...: клавиша или щелчок, чтобы играть"
                   : "\xcf\xee\xe2\xf2\xee\xf0 " + speed + ", \xea\xe0\xe4\xf0 " + frames +
                         ". \xca\xeb\xe0\xe2\xe8\xf8\xe0 \xe8\xeb\xe8 \xf9\xe5\xeb\xf7\xee\xea: \xe8\xe3\xf0\xe0\xf2\xfc";
}

// The picture of the frame the offer to take over came in, while it stands.
SDL_Texture*& heldPicture()
{
    static SDL_Texture* picture = nullptr;
    return picture;
}

void dropHeldPicture()
{
    if (heldPicture() != nullptr) {
        SDL_DestroyTexture(heldPicture());
        heldPicture() = nullptr;
    }
}

void drawReplayLine(Game& game)
{
    TextLabel& label = replayLine();
    label.setText(replayLineText(game));
    drawLabelPlate(label, (pictureWidth - labelPlateWidth(label)) / 2, 6);
}

// The window's own events while a replay plays: a close ends the run, a resize moves the
// picture, the first key or click of the player opens the offer to take over (not in a check,
// which plays to the end).
void viewerEvents(Game& game)
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            game.state.running = false;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                measureScreen(game.screen, game.window);
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat != 0 || game.replay.checking) {
                break;
            }
            if (actionOfKey(game.settings.keys, event.key.keysym.sym, (event.key.keysym.mod & KMOD_ALT) != 0) ==
                Action::screenshot) {
                game.screenshotAsked = true;  // of the replay as it plays, not an offer to take over
                break;
            }
            if (game.replay.offerOpen) {
                if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
                    takeOverReplay(game);
                } else {
                    game.replay.offerOpen = false;
                    dropHeldPicture();
                }
            } else {
                game.replay.offerOpen = true;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (game.replay.checking) {
                break;  // a check plays to the end, whoever clicks
            }
            if (game.replay.offerOpen) {
                takeOverReplay(game);
            } else {
                game.replay.offerOpen = true;
            }
            break;
        default:
            break;
        }
    }
}

}  // namespace

std::string gameVersion()
{
    return QUENDRATH_VERSION;
}

std::string currentMapsDigest()
{
    std::vector<NamedBytes> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator("data/map", error)) {
        std::error_code ignored;
        if (!entry.is_regular_file(ignored)) {
            continue;
        }
        NamedBytes file;
        file.name = textFromPath(entry.path().filename());
        std::string why;
        if (readRegularFile(textFromPath(entry.path()), mapFileLimit, file.bytes, why) != FileRefusal::none) {
            file.bytes = "unreadable: " + why;
        }
        files.push_back(std::move(file));
    }
    return mapsDigest(std::move(files));
}

std::string replayFolder()
{
    return statePath("replays");
}

std::string newReplayPath(const std::string& folder)
{
    return textFromPath(pathFromText(folder) / pathFromText(freeStampedName(folder, "replay-", replaySuffix)));
}

void removeOldReplays(const std::string& folder, int keep)
{
    std::vector<fs::path> replays;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(pathFromText(folder), error)) {
        const std::string name = textFromPath(entry.path().filename());
        std::error_code ignored;
        if (name.rfind("replay-", 0) == 0 && entry.path().extension() == replaySuffix && entry.is_regular_file(ignored)) {
            replays.push_back(entry.path());
        }
    }
    // The names begin with the date and time: their order is the order they were made in.
    std::sort(replays.begin(), replays.end());
    for (size_t n = 0; n + static_cast<size_t>(keep) < replays.size(); ++n) {
        std::error_code ignored;
        fs::remove(replays[n], ignored);
    }
}

// A replay lays out every file of the save folder the game it records could load.
static_assert(replaySlotCount == slotCount);

bool startRecording(Game& game, const std::string& path, std::string& failure)
{
    ReplaySession& session = game.replay;
    ReplayHeader header;
    header.gameVersion = gameVersion();
    header.mapsDigest = currentMapsDigest();
    header.settings = formatSettings(game.settings);
    for (int slot = 0; slot < replaySlotCount; ++slot) {
        std::string bytes;
        std::string why;
        if (readRegularFile(slotFilePath(game.saveFolder, slot), slotFileLimit, bytes, why) == FileRefusal::none) {
            header.slots[static_cast<size_t>(slot)] = std::move(bytes);
        }
    }
    session.file = openForWriting(path);
    if (session.file == nullptr) {
        failure = "cannot record this game's replay in " + path + ": " + std::strerror(errno);
        return false;
    }
    session.mode = ReplaySession::Mode::recording;
    session.path = path;
    session.pending = formatReplayHeader(header);
    session.frame = 0;
    session.flushedFrame = 0;
    if (!writePending(session)) {
        failure = "cannot record this game's replay in " + path;
        return false;
    }
    nameReplayOnCrash(path);
    return true;
}

void recordFrame(Game& game)
{
    ReplaySession& session = game.replay;
    if (session.mode != ReplaySession::Mode::recording) {
        return;
    }
    // The stick moves the pointer after the queue's events, as one more motion of the frame.
    int pointerX = session.encoder.pointerX;
    int pointerY = session.encoder.pointerY;
    for (const InputEvent& event : session.frameEvents) {
        if (event.kind == InputEvent::Kind::pointer) {
            pointerX = event.a;
            pointerY = event.b;
        }
    }
    if (game.input.mouseX != pointerX || game.input.mouseY != pointerY) {
        session.frameEvents.push_back(InputEvent{InputEvent::Kind::pointer, game.input.mouseX, game.input.mouseY});
    }
    session.pending += session.encoder.frameLine(session.frame, session.frameEvents);
    session.frameEvents.clear();
    session.frame += 1;
    if (session.frame - session.flushedFrame >= framesBetweenWrites) {
        session.flushedFrame = session.frame;
        writePending(session);
    }
}

void finishRecording(Game& game)
{
    ReplaySession& session = game.replay;
    if (session.mode == ReplaySession::Mode::recording && session.file != nullptr) {
        session.pending += replayEndLine(session.frame);
        writePending(session);
        if (session.file != nullptr) {
            std::fclose(session.file);
            session.file = nullptr;
        }
        forgetCrashLine();
        session.mode = ReplaySession::Mode::off;
    }
    dropHeldPicture();
    removeScratchFolder(session);
}

bool readReplay(const std::string& path, Replay& replay, std::string& failure)
{
    std::string text;
    std::string why;
    if (readRegularFile(path, replayFileLimit, text, why) != FileRefusal::none) {
        failure = "cannot read the replay " + path + ": " + why;
        return false;
    }
    if (!parseReplay(text, replay, why)) {
        failure = "the replay " + path + " cannot be played: " + why;
        return false;
    }
    const std::string refusal = replayRefusal(replay.header, gameVersion(), currentMapsDigest());
    if (!refusal.empty()) {
        failure = "the replay " + path + " cannot be played: " + refusal;
        return false;
    }
    return true;
}

bool preparePlayback(Game& game, Replay replay, int speed, std::string& failure)
{
    ReplaySession& session = game.replay;
    const std::string scratch = makeScratchFolder(failure);
    if (scratch.empty()) {
        return false;
    }
    for (int slot = 0; slot < replaySlotCount; ++slot) {
        if (const auto& bytes = replay.header.slots[static_cast<size_t>(slot)]) {
            std::string why;
            if (!writeSaveFile(slotFilePath(scratch, slot), *bytes, why)) {
                failure = "cannot lay out the replay's saves in " + scratch + ": " + why;
                std::error_code ignored;
                fs::remove_all(pathFromText(scratch), ignored);
                return false;
            }
        }
    }
    session.playerSaveFolder = game.saveFolder == defaultSaveFolder ? playerFolder(defaultSaveFolder) : game.saveFolder;
    session.scratchFolder = scratch;
    game.saveFolder = scratch;
    session.replay = std::move(replay);
    session.mode = ReplaySession::Mode::playing;
    session.speed = speed;
    session.frame = 0;
    session.nextFrame = 0;
    return true;
}

void takeReplaySettings(Game& game)
{
    if (game.replay.mode != ReplaySession::Mode::playing) {
        return;
    }
    game.settings = replaySettings(game.settings, game.replay.replay.header.settings);
    // The player's file keeps the player's settings: nothing of the replay's is written.
    game.settingsFile.path.clear();
    game.settingsFile.kept = game.settings;
    game.settingsFile.seen = game.settings;
}

void playReplayFrame(Game& game)
{
    ReplaySession& session = game.replay;
    viewerEvents(game);
    if (session.mode != ReplaySession::Mode::playing) {
        return;  // the player took over in this frame's events
    }
    if (session.frame >= session.replay.frameCount) {
        takeOverReplay(game);
        return;
    }
    const std::vector<ReplayFrame>& frames = session.replay.frames;
    if (session.nextFrame < frames.size() && frames[session.nextFrame].frame == session.frame) {
        for (const InputEvent& event : frames[session.nextFrame].events) {
            if (event.kind == InputEvent::Kind::quit && !session.checking) {
                // Watched, the replay's end hands the game to the player instead of closing it.
            } else {
                applyRecordedEvent(game, event);
            }
        }
        session.nextFrame += 1;
    }
    session.frame += 1;
    session.showThisFrame = session.speed == 1 || (session.speed > 1 && session.frame % session.speed == 0);
    if (session.speed == 0) {
        // As fast as it goes, with a picture about as often as the display shows one.
        const Uint64 now = SDL_GetTicks64();
        session.showThisFrame = now - session.lastShownTicks >= 16;
        if (session.showThisFrame) {
            session.lastShownTicks = now;
        }
    }
}

bool replayShowsFrame(const Game& game)
{
    return game.replay.mode != ReplaySession::Mode::playing || game.replay.showThisFrame;
}

void drawReplayOverlay(Game& game)
{
    ReplaySession& session = game.replay;
    if (session.mode != ReplaySession::Mode::playing) {
        return;
    }
    if (session.offerOpen && heldPicture() == nullptr) {
        // The picture the offer stands over, before the line is drawn on it.
        drawReplayPointer(game);
        const SurfaceHandle picture = readPicture();
        heldPicture() = picture ? SDL_CreateTextureFromSurface(gRenderer, picture.get()) : nullptr;
        session.showThisFrame = true;
    }
    if (!session.showThisFrame) {
        return;
    }
    drawReplayPointer(game);
    drawReplayLine(game);
}

bool replayOfferOpen(const Game& game)
{
    return game.replay.mode == ReplaySession::Mode::playing && game.replay.offerOpen;
}

void holdReplayOffer(Game& game)
{
    viewerEvents(game);
    if (!replayOfferOpen(game)) {
        return;
    }
    // The frame the offer came in stands still under the line.
    beginPicture(game.screen);
    SDL_RenderClear(gRenderer);
    if (heldPicture() != nullptr) {
        SDL_RenderCopy(gRenderer, heldPicture(), nullptr, nullptr);
    }
    drawReplayLine(game);
    presentFrame(game);
}

void takeOverReplay(Game& game)
{
    ReplaySession& session = game.replay;
    if (session.mode != ReplaySession::Mode::playing) {
        return;
    }
    session.mode = ReplaySession::Mode::off;
    session.offerOpen = false;
    dropHeldPicture();
    // The replay's fingers leave the keys and the button: the player's own come next.
    for (int action = 0; action < actionCount; ++action) {
        if (game.input.actions[static_cast<size_t>(action)].held) {
            applyInputEvent(InputEvent{InputEvent::Kind::release, action}, game.state, game.input);
        }
    }
    // The player who takes over plays: an intro card the replay stood on goes with it.
    game.state.introOpen = false;
    game.state.introDismissed = false;
    if (!session.playerSaveFolder.empty()) {
        game.saveFolder = session.playerSaveFolder;
    }
    // The system's pointer goes to where the replay's stood, so the player picks it up there;
    // the motion that comes back from the move is the game's own, not the player's.
    if (game.window != nullptr) {
        const SDL_Point point = fromPicture(game.screen.pointer, game.input.mouseX, game.input.mouseY);
        SDL_WarpMouseInWindow(game.window, point.x, point.y);
        game.gamepad.warps.push_back(PointerWarp{point.x, point.y, game.gamepad.frame});
    }
}

std::string finalStateText(const Game& game)
{
    const GameState& state = game.state;
    const std::string mode = state.gameOver()                ? "game over"
                             : state.playing()               ? "playing"
                             : state.mode == Mode::ending ? "ending"
                                                             : "title";
    std::string text;
    text += "frames " + std::to_string(game.replay.frame) + "\n";
    text += "mode " + mode + (state.paused ? ", paused" : "") + (state.inventoryOpen ? ", inventory" : "") +
            (state.helpOpen ? ", help" : "") + (state.settingsOpen ? ", settings" : "") +
            (state.slotListOpen ? ", slot list" : "") + (state.introOpen ? ", intro card" : "") +
            (game.touch.shown ? ", touch controls" : "") + "\n";
    text += "map " + game.world.code.text() + "\n";
    text += "hero " + std::to_string(game.hero.centreX()) + " " + std::to_string(game.hero.centreY()) + " hp " +
            std::to_string(game.hero.hitPoints) + " facing " + std::to_string(game.hero.facing) + " route \"" +
            game.route + "\" step " + std::to_string(game.hero.routeIndex) + "\n";
    const auto elf = [](const char* name, const Monster& monster) {
        return std::string("elf ") + name + " " + std::to_string(monster.x) + " " + std::to_string(monster.y) + " hp " +
               std::to_string(monster.hitPoints) + " timer " + std::to_string(monster.hitTimer) +
               (monster.chasing ? " chasing" : "") + "\n";
    };
    text += elf("A", game.elfA);
    text += elf("B", game.elfB);
    // What the hero carries, and the figures the ending shows.
    const Quest& quest = game.quest;
    std::string items;
    for (const Item item : quest.carried) {
        items += items.empty() ? "" : ", ";
        items += item == Item::potion ? "potion" : (item == Item::leftSealHalf ? "left half" : "right half");
    }
    text += "items " + (items.empty() ? std::string("none") : items) + "\n";
    text += "quest blows " + std::to_string(quest.blowsTaken) + " drunk " + std::to_string(quest.potionsDrunk) +
            " played " + playedTime(quest.framesPlayed) + " (" + std::to_string(quest.framesPlayed) + " frames) door " +
            (quest.sealOpened ? "open" : "sealed") + "\n";
    text += "save " + formatSave(captureSave(game)) + "\n";
    text += "digest " + hexDigest(digestOf(text)) + "\n";
    return text;
}

int checkReplay(const std::string& path, bool headless, int speed)
{
    Replay replay;
    std::string failure;
    if (!readReplay(path, replay, failure)) {
        std::fprintf(stderr, "quendrath: %s\n", failure.c_str());
        return 1;
    }
    if (headless) {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        speed = 0;
    }
    auto game = std::make_unique<Game>();
    if (!preparePlayback(*game, std::move(replay), speed, failure)) {
        std::fprintf(stderr, "quendrath: %s\n", failure.c_str());
        return 1;
    }
    game->replay.checking = true;
    if (!startGame(*game, failure)) {
        std::fprintf(stderr, "quendrath: %s\n", failure.c_str());
        finishRecording(*game);
        return 1;
    }
    return runReplayCheck(std::move(game), headless, speed);
}

bool replayCheckEnded(const Game& game)
{
    const ReplaySession& session = game.replay;
    return session.checking &&
           (session.mode != ReplaySession::Mode::playing || session.frame >= session.replay.frameCount);
}
