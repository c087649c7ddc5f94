#pragma once
#include <ctime>
#include <string>

#include "gfx/sprite.h"
#include "gfx/text_label.h"
#include "input/input_record.h"
#include "save/save_file.h"
#include "ui/button.h"
#include "ui/question.h"
#include "ui/texts.h"

// The small list that Save (pause menu) and Load (main menu, game over) open: one row a slot,
// each with its name and what it holds. Load offers the autosave first, marked as such, then
// the player's slots, then the older autosaves that are there, at the bottom, each marked as
// the autosave is; Save offers only the player's three slots. Saving over a used slot asks
// first.
enum class SlotListMode { load, save };

struct SlotRow {
    int slot = 1;  // autosaveSlot, 1..playerSlotCount, or a generation of the autosave
    SlotSummary summary;
    TextLabel name;    // "Autosave", "Slot 2", "Earlier autosave"
    TextLabel detail;  // map, hit points and time written; or empty, or damaged
};

inline constexpr int slotRowCapacity = slotCount;

struct SlotList {
    bool loaded = false;
    Sprite panel;  // the one this opening shows: as tall as its rows need
    Sprite panels[autosaveGenerations + 1];  // for four rows, five and six
    Sprite rowHighlight;
    Sprite autosaveMark;  // the little clock beside the autosave's name
    Button close;
    Answers answers;  // of the overwrite question
    TextLabel title;
    TextLabel footer;
    TextLabel question;
    SlotListMode mode = SlotListMode::load;
    SlotRow rows[slotRowCapacity];
    int rowCount = 0;
    // The row the keyboard or the gamepad works on, drawn as hovered; the mouse moves it too.
    int focused = 0;
    // Where the pointer stood on the list's last frame: only a pointer that moves takes the
    // focus, so a mouse resting over a row does not hold it against the keys.
    int lastPointerX = -2;
    int lastPointerY = -2;
    // The row whose overwrite waits for Yes or No, or -1 while the list shows.
    int confirming = -1;
    // Places under the rows that the walk goes on to (Load's Export and Import), focused as
    // rowCount and on.
    int extraPlaces = 0;

    // Focus one row up or down, round the ends. In the confirmation it moves between No and
    // Yes (No first, so that a stray Enter never writes over a save).
    void moveFocus(int delta);
};

// What a press on the list came to. `stay`: the press did something inside the list (opened
// or answered the confirmation); `refused`: a slot Load cannot take; `close`: out of the list.
struct SlotAction {
    enum class Kind { none, stay, chosen, refused, close };
    Kind kind = Kind::none;
    int slot = 0;  // for chosen and refused
};

// How the player's locale writes a date and a time: day or month first, 24 or 12 hours.
struct TimeConventions {
    bool monthFirst = false;
    bool twelveHour = false;
};

// What a locale's date and time formats (nl_langinfo's D_FMT and T_FMT) say of the two.
TimeConventions conventionsOf(const char* dateFormat, const char* timeFormat);

// The locale of the environment (LC_ALL, LC_TIME, LANG), asked each time a list opens; the day
// first on 24 hours when none is chosen (C, POSIX) or it cannot be read.
TimeConventions playerTimeConventions();

// "19 Dec 2026, 07:10" or, month first and on a 12-hour clock, "Dec 19, 2026, 7:10 PM"; the
// month's name in the game's language.
std::string formatTimeWritten(const std::tm& when, const Texts& texts, const TimeConventions& conventions);

// "Village edge" for the maps the game ships, "Map 04" for any other.
std::string mapDisplayName(const std::string& code, const Texts& texts);

// What a row's second line says.
std::string slotDetail(const SlotSummary& summary, const Texts& texts, const TimeConventions& conventions);

// Pictures, once, on the first frame that opens a list.
void loadSlotList(SlotList& list);
// Opens the list on these summaries (index = slot: autosave, 1..3, then the autosave's
// generations) and renders its texts.
void fillSlotList(SlotList& list, SlotListMode mode, const SlotSummary (&summaries)[slotRowCapacity],
                  const Texts& texts, const TimeConventions& conventions);

// The press of a row (a click, or Enter on the focused row): in Load a used slot is chosen and
// a damaged or empty one refused; in Save an empty slot is chosen and a used or damaged one
// asks first. In the confirmation the focused row 0 is No, 1 is Yes.
SlotAction pressSlotRow(SlotList& list, int row);
// Esc: from the confirmation back to the list, from the list out.
SlotAction backOutOfSlotList(SlotList& list);

// Draws the open list and acts on a press that began on a row, Yes, No or the cross; the caller
// uses the press up when the action is not none.
SlotAction showSlotList(SlotList& list, const PointerView& pointer);

// Where row n lies (its highlight's rectangle), for the tests and the pointer.
Sprite slotRowArea(const SlotList& list, int row);

inline constexpr int slotPanelX = 160;
inline constexpr int slotPanelY = 110;
