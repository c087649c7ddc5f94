#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "ui/carry_entries.h"
#include "ui/question_box.h"

struct Game;

// Saves a player carries to another browser or machine (save/save_bundle.h): Export and Import
// under the settings panel and beside the Load list, the question before an import.

// Where the entry that asked for an import stood: the menu the question goes back to.
enum class CarryPlace { none, settingsPanel, loadList };

struct Carry {
    CarryEntries entries;
    QuestionBox question;  // open while GameState::importQuestionOpen
    CarryPlace askedFrom = CarryPlace::none;
    std::string fileName;  // the file the question is about, and its text
    std::string fileText;
    int pressesBeforeQuestion = 0;  // the left presses begun before it was asked
};

// Export: the three slots and the autosave as they are in the game's save folder, in one file's
// text. A slot that is empty, or cannot be read (a warning line names it), is left out.
std::string exportSaves(const Game& game);

// Import: the file's saves take the place of the slots and the autosave, each written as Save
// writes a slot, and a slot the file has none for is emptied, so the game holds what the
// exported one held. A file that is not a whole file of saves, or one of whose saves names a
// map the game cannot read, is refused whole and nothing is touched (a slot that cannot be
// written, the disk full, stops it there: the slots before it hold the file's saves); either
// way the notice says what came of it, and one warning line says why.
bool importSaves(Game& game, std::string_view text);

// The Export entry: the saves handed to the platform (a file beside the saves on the desktop,
// a download in the browser), and a notice naming the file; nothing when no slot holds a save.
void exportFromMenu(Game& game);

// The Import entry: the platform finds the file (the newest export beside the saves on the
// desktop; the browser's file picker, whose file comes back through offerImport).
void importFromMenu(Game& game);

// A file chosen for import, its name (UTF-8) and its bytes: a damaged one, or one of no save,
// is refused at once with a notice and a warning line; a whole one is held and the question
// asked over the menu that asked for it, which closes until the answer.
void offerImport(Game& game, const std::string& name, std::string_view text);

// Every frame after the modes: the open question, drawn over the menus, answered by a press
// on Yes or No or by the keys; Yes imports the held file. Then the menu that asked opens again
// (the Load list read anew).
void importQuestionStep(Game& game);

// Where an entry stands under the settings panel and beside the Load list.
Sprite carryEntryUnderPanel(const Game& game, CarryEntry entry);
Sprite carryEntryUnderList(const Game& game, CarryEntry entry);

// Under the open settings panel, right of the Keys entry: Export and Import, lit while the
// panel's walk stands on them (exportEntry, importEntry).
void carryEntriesUnderPanel(Game& game);

// Right of the open Load list: Export and Import, reached by its walk after the last row
// (`focused` 0 or 1, or none); the entry under a pointer that moved, for the walk to follow.
void carryEntriesUnderList(Game& game, std::optional<CarryEntry> focused, std::optional<CarryEntry>& hovered);
