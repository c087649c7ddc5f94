#pragma once

// Whether what the game wrote will still be there next time. On the desktop a file is kept
// once it is written and synced (the writers do both), so every write is kept at once. In a
// browser the player's folders live in the page's memory and in the browser's own store
// (IndexedDB): a write lasts only once the store has been brought up to date, which the browser
// does in its own time and may refuse (storage full, a private window).
enum class Keeping {
    kept,     // everything written so far lasts
    pending,  // the browser is still storing it
    refused,  // the browser did not store it; a warning line has said why
};

// Called after every successful write of the save or the settings: what was written is to be
// kept. Writes made while the browser is still storing go in a round of their own after it.
void keepWrites();

// What became of the writes so far: pending until the browser has stored the last of them.
Keeping writesKept();

// Whether the player's files live in a browser's store for the page, which no player can open
// as a folder (the settings panel names the store instead of a path).
bool keptInBrowser();
