#pragma once
#include <SDL_events.h>

#include <optional>
#include <vector>

#include "gfx/screen.h"
#include "input/input_record.h"
#include "input/replay_file.h"
#include "play/game_state.h"

struct Game;

// The event table: one event of the queue noted in the input record, and what a press does to
// the mode flags at once, in the order the events came. The `playing` it tests is the flag as
// the previous frame left it: no event changes it. Keys reach it through the player's
// bindings, matched by key code, not scan code; a held key's repeats press only the arrows
// again (a slider, a walk through a menu), never a key that switches or answers something.
//
// Pointer positions come in window coordinates and are kept in game pixels, through `pointer`
// (the picture's place in the window). Motion over the black bars is clamped to the picture's
// nearest edge; a press over them is ignored (a release never is, so no press is left hanging).
// Losing the input focus during play opens the pause menu, as the pause key does; getting it
// back changes nothing. Returns the action a key pressed, if any.
// Every change it makes to the input record is also added to `noted`, when given, as the
// recorder keeps it.
std::optional<Action> applyEvent(const SDL_Event& event, GameState& state, InputState& input,
                                 const PointerMap& pointer = {}, const KeyBindings& bindings = {},
                                 std::vector<InputEvent>* noted = nullptr);

// One change of the input record, as applyEvent makes it from an event or a replay gives it
// back: the same flags change either way. A key of the bindings page is applyBindingKey's.
void applyInputEvent(const InputEvent& event, GameState& state, InputState& input);

// One change of the recording given back by a replay: a key of the bindings page, the touch
// controls shown or hidden, or any other change of the input record (applyInputEvent).
void applyRecordedEvent(Game& game, const InputEvent& event);

// A key the key bindings page took, given again by a replay; true when the page took it.
bool applyBindingKey(Game& game, SDL_Keycode key, bool alt);

// A press or release of an action, from a key, a button or a controller: noted in the record and,
// for a press, acted on (the inventory, the pause menu, the help, the panel's rows...). `clicks`
// is the system's count of a left press (2 for the second of a double click).
void applyAction(Action action, bool down, bool repeat, GameState& state, InputState& input, int clicks = 1);

// Drains the whole queue, in arrival order, at the top of a frame, into the frame's input
// record: the mouse, the keys through the player's bindings, the controllers' buttons as the
// actions they stand for. The key bindings page takes the keys it waits for first. While a
// replay plays, its frame's input comes in their place (app/replay.h). Full-screen
// switches and window size changes act on the window and the presentation at once, so the
// events after them in the queue are mapped to the picture where it now is.
void pollEvents(Game& game);

// Whether a key of the keyboard is the game's rather than the browser's (the page lets the
// browser have every other one: F5, F12, Ctrl+R, Alt+Left...): a key bound to one of the game's
// actions, or one of the fixed keys of the menus and the panel (the arrows, Enter, F2), with
// neither Ctrl nor the system key held, since those combinations are the browser's own; with
// Alt, only the game's own Alt chords (Alt+Enter); and while the key bindings page waits for a
// key, any key without Ctrl or the system key. A release is the game's when its press would be.
bool gameTakesKey(const Game& game, const SDL_Keysym& key);
