#pragma once
#include "gfx/sprite.h"
#include "gfx/text_label.h"
#include "input/input_record.h"
#include "ui/question.h"
#include "ui/texts.h"

// Where the pause menu leaves the game for: the end of the run (Exit) or the title (Main menu).
enum class Leaving { quit, toTitle };

// The question Exit and Main menu ask when the autosave of the game being left could not be
// written: the failure, "quit without saving?" (or "go to the main menu..."), and what No
// does, on the slot list's panel, answered with the overwrite question's No and Yes at the
// same place (below where any of the pause menu's buttons stand).
struct LeaveQuestion {
    bool loaded = false;
    Sprite panel;
    Answers answers;
    TextLabel failure;
    TextLabel question;
    TextLabel hint;
    Leaving leaving = Leaving::quit;
    // The autosave is written and a browser is still storing it: leaving waits for its answer.
    bool waitingForStore = false;
    int focused = answerNo;
    // Only a pointer that moves takes the focus from the keys, as in the slot list.
    int lastPointerX = -2;
    int lastPointerY = -2;
};

// Pictures, once, on the first frame that asks.
void loadLeaveQuestion(LeaveQuestion& question);
// Asks anew about leaving for `leaving`: its texts rendered, No focused.
void askLeaveQuestion(LeaveQuestion& question, Leaving leaving, const Texts& texts, int pointerX, int pointerY);
// The keyboard's or the pad's walk: any arrow goes to the other answer.
void moveLeaveFocus(LeaveQuestion& question);
// Draws the open question; the answer a live press began on, or -1.
int showLeaveQuestion(LeaveQuestion& question, const PointerView& pointer);
