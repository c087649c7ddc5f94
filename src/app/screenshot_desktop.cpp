// A screenshot on the desktop: a PNG file in the player's pictures folder.
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "app/screenshot.h"
#include "core/regular_file.h"
#include "platform/file_edge.h"
#include "platform/pictures_folder.h"

// Saves the picture as a PNG in the player's screenshot folder and hands back the path to show.
// The text of the user-dirs file, left empty when it cannot be read, goes to screenshotFolder,
// which names the folder. That folder has to exist before a file name is chosen in it and the
// picture is written. The first step that fails fills `failure` and ends the call, so `shown`
// changes only on success.
bool keepScreenshot(SDL_Surface* picture, std::string& shown, std::string& failure)
{
    std::string userDirs;
    std::string why;
    if (const std::string path = userDirsPath(); !path.empty()) {
        readRegularFile(path, 64 * 1024, userDirs, why);  // none is the usual case: no warning
    }
    const std::string folder = screenshotFolder(userDirs);
    if (folder.empty()) {
        failure = "no folder to keep it in (HOME names none)";
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(pathFromText(folder), error);
    if (error) {
        failure = "cannot make " + folder + ": " + error.message();
        return false;
    }
    const std::string path = textFromPath(pathFromText(folder) / pathFromText(screenshotFileName(folder)));
    if (IMG_SavePNG(picture, path.c_str()) != 0) {
        failure = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    shown = path;
    const char* home = std::getenv("HOME");
    // The slash added after HOME keeps a sibling folder from matching: with HOME=/home/me,
    // /home/me/a.png is shown as ~/a.png, while /home/me2/a.png stays whole.
    if (home != nullptr && home[0] == '/' && path.rfind(std::string(home) + "/", 0) == 0) {
        shown = "~" + path.substr(std::string(home).size());
    }
    return true;
}
