#pragma once
#include <string>

#include "input/key_bindings.h"
#include "ui/texts.h"

// How the game names a key on screen, in one way everywhere (the controls, the bindings page,
// the prompts, the footers) and in the language of the screen: the names printed on the keys
// (Esc, Enter, Tab, F1, letters), "Alt+" before a chord, and in Russian the Russian words for
// the keys that carry no print (the Space bar, the arrows, the keypad). In the font's bytes.
// settings.ini keeps SDL's own names (keyChordName); these are only for showing.
std::string shownKeyName(const KeyChord& chord, Language language);

// A key inside a sentence ("Press E to start again"): as shownKeyName, but Russian writes the
// Space bar in lower case there, as the game's "Нажмите пробел" always did.
std::string keyInSentence(const KeyChord& chord, Language language);

// The first key of an action, as a sentence names it.
std::string actionKeyInSentence(const KeyBindings& bindings, KeyAction action, Language language);

// The texts that name a bound key, put together for these bindings. With the default keys each
// is the fixed text of Texts (warpPrompt, helpHint, settingsFooter2, mutedIndicator, slotsFooter).
std::string warpPromptText(Language language, const KeyBindings& bindings);
std::string gameOverHintText(Language language, const KeyBindings& bindings);
std::string helpHintText(Language language, const KeyBindings& bindings);
std::string panelFooterText(Language language, const KeyBindings& bindings);
std::string mutedIndicatorText(Language language, const KeyBindings& bindings);
// The slot list's "Esc: back", with the pause key as bound.
std::string slotsFooterText(Language language, const KeyBindings& bindings);

// The web page's line under the game, in the game's language and in UTF-8: one "keys<TAB>what
// they do" pair a line, the keys of each action as bound ("Tab or I"), in the order a new
// player needs them.
std::string pageHelpLine(const KeyBindings& bindings, Language language);
// The same line for a touchscreen player, once the game's touch controls are shown: where
// each control stands.
std::string pageTouchHelpLine(Language language);
