#pragma once
#include <string>
#include <vector>

#include "gfx/sprite.h"
#include "gfx/text_label.h"
#include "input/key_bindings.h"
#include "ui/texts.h"

// The controls overlay F1 opens, and the main menu's one-line hint that it exists. Its labels
// are rendered when the pictures load and again when the language or the key bindings change,
// not every frame.
struct HelpOverlay {
    bool loaded = false;
    bool hintLoaded = false;  // the menu's hint, which the first frame shows
    Sprite panel;
    TextLabel title;
    std::vector<TextLabel> keys;
    std::vector<TextLabel> actions;
    TextLabel footer;
    Sprite hintPlate;
    TextLabel hint;
    KeyBindings shownKeys;  // the bindings the labels were written for
};

void loadHelpOverlay(HelpOverlay& help, const Texts& texts, const KeyBindings& bindings);
// The hint's plate and label alone, for the first frame; loadHelpOverlay makes the rest.
void loadHelpHint(HelpOverlay& help, const Texts& texts, const KeyBindings& bindings);
// The labels alone, rendered again in these texts for these keys and placed for their new
// widths.
void labelHelpOverlay(HelpOverlay& help, const Texts& texts, const KeyBindings& bindings);

// What a line says for its keys: an action's keys as they are bound ("Tab or I", each named
// by shownKeyName), or the
// table's own words for a line of no action.
std::string helpLineKeys(const HelpLine& line, const Texts& texts, const KeyBindings& bindings);
// The bottom line: the help's and the pause's first keys, then what they do.
std::string helpFooterText(const Texts& texts, const KeyBindings& bindings);
void drawHelpOverlay(const HelpOverlay& help);
// The hint plate in the main menu's top left corner, where the menu draws nothing.
void drawHelpHint(const HelpOverlay& help);
