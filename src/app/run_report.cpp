/*
 * Gathers the facts of a run that help explain a problem, and tells the player why a start failed.
 * The log has to be opened first, as the later facts go into it through logFact. Driver, window
 * and folder facts come in a second step, when there is a window to ask about. A failed start is
 * reported on up to three channels and then closes the log.
 */
#include "app/run_report.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "core/run_log.h"
#include "core/warning.h"
#include "gfx/renderer.h"
#include "platform/file_edge.h"
#include "platform/program_folder.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

std::string workingFolder()
{
    // With an error_code the call does not throw: if the folder cannot be read, the path comes
    // back empty.
    std::error_code ignored;
    return textFromPath(std::filesystem::current_path(ignored));
}

bool noOneReadsStandardError()
{
#ifdef _WIN32
    return true;
#else
    const char* launcher = std::getenv("QUENDRATH_LAUNCHER");
    // Both must hold, so a run without the launcher's variable gets no message box even when its
    // output is piped.
    return launcher != nullptr && launcher[0] != '\0' && isatty(STDERR_FILENO) == 0;
#endif
}

}  // namespace

void startRunLog(const char* version)
{
    std::string failure;
    const std::string path = runLogPath();
    // No path means no log and no warning; only a failed open warns.
    if (path.empty()) {
        return;
    }
    if (!openRunLog(path, failure)) {
        warn("no log of this run: " + failure);
        return;
    }
    char started[32] = "";
    const std::time_t now = std::time(nullptr);
    // If the local time cannot be had, the text stays empty and the line ends after "started".
    if (const std::tm* local = std::localtime(&now)) {
        std::strftime(started, sizeof started, "%Y-%m-%d %H:%M:%S", local);
    }
    SDL_version linked{};
    SDL_GetVersion(&linked);
    logFact(std::string("Quendrath ") + version + ", started " + started);
    logFact(std::string("platform: ") + SDL_GetPlatform() + ", SDL " + std::to_string(linked.major) + "." +
            std::to_string(linked.minor) + "." + std::to_string(linked.patch));
    logFact("program folder: " + programFolder());
    logFact("content folder: " + workingFolder());
    logFact("log: " + path);
}

void logStartFacts(const Game& game)
{
    SDL_RendererInfo renderer{};
    const bool named = gRenderer != nullptr && SDL_GetRendererInfo(gRenderer, &renderer) == 0;
    int width = 0, height = 0;
    SDL_GetWindowSize(game.window, &width, &height);
    const char* video = SDL_GetCurrentVideoDriver();
    const char* audio = SDL_GetCurrentAudioDriver();
    logFact(std::string("video driver: ") + (video != nullptr ? video : "none") +
            ", renderer: " + (named ? renderer.name : "none") + ", window " + std::to_string(width) + " x " +
            std::to_string(height));
    // A driver can be named while the mixer has no open device; Mix_QuerySpec then returns 0.
    logFact(std::string("audio driver: ") + (audio != nullptr && Mix_QuerySpec(nullptr, nullptr, nullptr) != 0
                                                 ? audio
                                                 : "none (playing silent)"));
    // A relative folder such as "saves" is joined to the working folder.
    const std::filesystem::path saves = pathFromText(game.saveFolder);
    logFact("save folder: " +
            (saves.is_absolute() ? game.saveFolder : textFromPath(pathFromText(workingFolder()) / saves)));
    logFact("settings file: " + (game.settingsFile.path.empty() ? std::string("none") : game.settingsFile.path));
}

void reportStartFailure(const std::string& reason)
{
    // Written before the message box, which blocks until dismissed.
    std::fprintf(stderr, "quendrath: %s\n", reason.c_str());
    logFact("cannot start: " + reason);
    if (noOneReadsStandardError()) {
        const std::string log = runLogPath();
        const std::string text =
            "Quendrath cannot start:\n\n" + reason + (log.empty() ? std::string() : "\n\nThe log: " + log);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quendrath", text.c_str(), nullptr);
    }
    closeRunLog();
}
