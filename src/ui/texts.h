#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/language.h"
#include "gfx/renderer_choice.h"
#include "input/key_bindings.h"

// One line of the controls overlay: the keys, and what they do. A line of a keyboard action
// shows the keys the action is bound to; `keys` is how the default keys read, and what the
// line shows when it is not an action's (the mouse, F2, the panel's arrows).
struct HelpLine {
    const char* keys;
    const char* action;
    std::optional<KeyAction> boundTo;
};

// Every text the game draws, in one language. Texts are single-byte strings handed unchanged
// to the font's Latin-1 call: Russian in cp1251 (the font shows U+00C0.. as А..я), English in
// plain ASCII, which the font keeps as it is. Only ASCII and the Cyrillic letters: the font
// has no dashes or quotes of cp1251's upper half.
struct Texts {
    const char* hitPointsPrefix;  // the HUD's left label, before "7/10"
    const char* mapPrefix;        // the HUD's right label, before the map code
    const char* warpPrompt;       // over the hero standing on a warp cell

    // The settings panel: its title, a label for each row, two lines of keys at the bottom,
    // and the name of this language as its own speakers write it (the language row's value).
    const char* settingsTitle;
    const char* fullscreenRow;
    const char* wholeScalingRow;
    const char* musicRow;
    const char* soundRow;
    const char* languageRow;
    const char* silentRow;
    const char* settingsFooter;
    const char* settingsFooter2;
    const char* languageName;

    // The main menu's hint, the volume plate, the controls overlay.
    const char* helpHint;
    const char* musicIndicator;
    const char* soundIndicator;
    const char* mutedIndicator;
    const char* helpTitle;
    // How the overlay writes keys it is given (each named by ui/key_names.h): between two keys
    // of one line, and what follows the help's and the pause's keys at the bottom ("F1 or Esc:
    // close").
    const char* keysOr;
    const char* closeSuffix;
    // The pause menu's Save: what the notice says afterwards.
    const char* savedNotice;
    const char* notSavedNotice;
    // A settings change the file could not take: it holds for this run, and is tried again.
    const char* settingsNotKeptNotice;
    std::span<const HelpLine> helpLines;  // every control of the game, mouse and keys

    // The slot list of Save and Load, its confirmation, and what Load and the autosave say.
    const char* loadTitle;
    const char* saveTitle;
    const char* autosaveName;
    const char* olderAutosaveNames[2];  // the autosave's generations, the newer first
    const char* slotName;        // before the slot's number: "Slot 2"
    const char* emptySlot;
    const char* damagedSlot;
    const char* overwriteQuestion;
    const char* yes;
    const char* no;
    // Exit's and Main menu's question when the autosave of the game left could not be written,
    // under the failure's own words (notSavedNotice), and what No does.
    const char* quitUnsavedQuestion;
    const char* titleUnsavedQuestion;
    const char* unsavedNoHint;
    const char* slotsFooter;
    const char* noSavesNotice;     // Load pressed while no slot holds a save
    const char* notLoadedNotice;   // a save whose map cannot be read
    const char* savesFolder;       // the settings panel's line before the save folder
    const char* savesInBrowser;    // in place of the folder, where the browser keeps them
    const char* importedNotice;    // Import took a file of saves
    const char* notImportedNotice; // or refused it
    const char* mapNames[3];       // maps 01, 02 and 03
    const char* otherMapName;      // any other map: "Map 04"
    const char* months[12];        // short names, as a date writes them after the day

    // The pieces of the texts that name a bound key (ui/key_names.h puts them together):
    // "Press " and the key, " to start again" after it on the game-over screen, what follows
    // the help's key in the main menu's hint, what comes before the mute key on the volume
    // plate. With the default keys they make warpPrompt, helpHint and mutedIndicator above.
    const char* pressKey;
    const char* toStartAgain;
    const char* helpHintSuffix;
    const char* mutedPrefix;
    // The settings panel's difficulty row and the names of its two values.
    const char* difficultyRow;
    const char* difficultyNormal;
    const char* difficultyGentle;
    // The settings panel's renderer row: its label, the setting's values (auto, GPU, software),
    // auto's value with the path it took this run (GPU, software), and the line under the row:
    // why this run draws the way it does, or that a changed setting waits for the next start.
    const char* rendererRow;
    const char* rendererNames[3];
    const char* rendererAutoNames[2];
    const char* rendererReasons[rendererReasonCount];
    const char* rendererNextStart;
    // With the touch controls shown the portal's prompt and the hint after a defeat are tapped,
    // not pressed (play/touch_step.h), and say so in place of the key.
    const char* tapPortalPrompt;
    const char* tapToStartAgain;
    Language language;  // whose texts these are
};

const Texts& textsFor(Language language);

// Where a picture that carries words lives: Russian ones in data/img/ with every other picture,
// the others in a folder named by their code, under the same file names.
std::string wordedPicturePath(Language language, const std::string& fileName);
