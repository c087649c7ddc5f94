#pragma once
#include <string>

struct Game;

// Where the saves a player carries go and come from, by platform. The desktop has no file
// dialog of its own: Export writes its file into the save folder the settings panel names, and
// Import takes the newest export found there. The browser has no folder a player could open:
// Export is a download, Import the browser's file picker.

// The file of saves under `name`: true when it is kept (written whole beside the saves; handed
// to the browser as a download), false with the reason.
bool deliverExport(const Game& game, const std::string& name, const std::string& text, std::string& failure);

// Asks for the file to import: on the desktop the newest export beside the saves is read and
// offered at once (offerImport), or the notice says there is none; in the browser the page
// opens its file picker, and the file chosen comes back later through offerImport.
void chooseImportFile(Game& game);
