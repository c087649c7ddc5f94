#pragma once
#include "gfx/text_label.h"
#include "input/input_record.h"
#include "ui/button.h"
#include "ui/texts.h"

// The two answers of a question the game asks, No and Yes side by side, No on the left and
// focused first, so that a stray Enter never says yes. The slot list's "write over this save?"
// and the question of leaving a game whose autosave failed both answer with them.
struct Answers {
    Button no;
    Button yes;
    TextLabel noLabel;
    TextLabel yesLabel;
};

inline constexpr int answerNo = 0;
inline constexpr int answerYes = 1;

// The buttons' pictures (a stand-in of their size when one cannot be read), their tops at y.
void loadAnswers(Answers& answers, int noX, int yesX, int y);
// Their words, in the game's language, centred on them.
void labelAnswers(Answers& answers, const Texts& texts);

// Draws both, the `focused` one lit; a pointer that moved onto one (`pointerMoved`) focuses it.
// The answer whose button the live press began on, or -1: a press that began before the
// question was shown, or elsewhere, answers nothing.
int showAnswers(const Answers& answers, int& focused, const PointerView& pointer, bool pointerMoved);
