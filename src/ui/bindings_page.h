#pragma once
#include <string>

#include "gfx/sprite.h"
#include "gfx/text_label.h"
#include "ui/button.h"
#include "input/input_record.h"
#include "input/key_bindings.h"
#include "ui/texts.h"

// What the page says in its last line instead of how it is used, after a key while a place
// waited: that Esc left the place as it was, or that the key pressed cannot be bound.
enum class CaptureNotice { none, cancelled, unnamedKey };

// The page of the settings panel that lists every keyboard action with its two key places:
// choose a place and press a key to bind it; "defaults" brings back the default keys. It is
// opened from an entry under the settings panel and stands over the menu in its place.
struct BindingsPage {
    bool loaded = false;
    bool open = false;
    int capturingAction = -1;  // the place waiting for a key, if any
    int capturingPlace = 0;
    CaptureNotice notice = CaptureNotice::none;  // until the next place is chosen
    Language language = Language::russian;  // of the labels as rendered

    Sprite panel;
    Sprite highlight;
    Sprite entryPlate;
    Button close;
    TextLabel entry;
    TextLabel title;
    TextLabel defaults;
    TextLabel footer;
    TextLabel noticeLabel;
    TextLabel actionLabels[keyActionCount];
    TextLabel keyLabels[keyActionCount][keysPerAction];
};

// Pictures (the first time) and labels in a language; again whenever the language changes.
void loadBindingsPage(BindingsPage& page, Language language);
// The page's parchment, for the frame that first opens it: the help's panel's picture when it
// has been made, else read.
void loadBindingsPanel(BindingsPage& page, const Sprite& parchment);

// Where the parts are in the window.
Sprite entryArea(const BindingsPage& page);
Sprite keyPlaceArea(const BindingsPage& page, KeyAction action, int place);
Sprite defaultsArea(const BindingsPage& page);

// The entry under the settings panel: drawn, lit while hovered or while the keyboard's walk
// stands on it (`focused`), and true when pressed.
bool showBindingsEntry(const BindingsPage& page, const PointerView& pointer, bool focused = false);

enum class PageResult { open, close };

// Draws the open page for these bindings and acts on a press that began on one of its parts: a
// key place starts waiting for a key (pressed again, or a press elsewhere, it stops), defaults
// restores the default keys, the cross goes back to the panel. `acted` is true when the press
// was used.
PageResult showBindingsPage(BindingsPage& page, KeyBindings& bindings, const PointerView& pointer, bool& acted);

// A key pressed while a place waits: a modifier alone is waited past (it makes a chord with
// the key after it); Esc stops waiting and leaves the place as it was, and the page says so; a
// key SDL has no name for (a dead key of some layouts) is refused with a notice and the place
// waits on, since a key without a name could be neither shown nor kept in the settings file; a
// reserved key stops waiting; any other key is bound with the swap rule. False when the key
// was only a modifier and the place still waits.
bool captureKey(BindingsPage& page, KeyBindings& bindings, const KeyChord& chord);

// What a label shows of a key name: SDL names keys in UTF-8, the font draws cp1251, so the
// Cyrillic letters of a Russian keyboard are turned into their cp1251 bytes and anything else
// beyond ASCII into '?'.
std::string keyNameForFont(const std::string& utf8);
