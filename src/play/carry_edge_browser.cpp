// The browser's saves to carry: a download, and the browser's file picker. The page
// (web/index.html) does both, once the browser counts the player's latest press as a
// gesture, as it requires for a file picker.
#include <emscripten.h>

#include "play/carry_edge.h"
#include "play/game.h"

namespace {

EM_JS(int, offerSavesToPage, (const char* text, const char* name), {
    if (!Module["offerSaves"]) {
        return 0;
    }
    Module["offerSaves"](UTF8ToString(text), UTF8ToString(name));
    return 1;
});

EM_JS(void, askPageForSavesFile, (), {
    if (Module["chooseSavesFile"]) {
        Module["chooseSavesFile"]();
    }
});

}  // namespace

bool deliverExport(const Game&, const std::string& name, const std::string& text, std::string& failure)
{
    if (offerSavesToPage(text.c_str(), name.c_str()) == 0) {
        failure = "the page offers no downloads";
        return false;
    }
    return true;
}

void chooseImportFile(Game&)
{
    askPageForSavesFile();
}
