#pragma once
#include <string>
#include <vector>

#include "gfx/sprite.h"
#include "gfx/text_label.h"
#include "input/input_record.h"
#include "ui/button.h"
#include "ui/texts.h"

// A question that waits for Yes or No in the middle of the window, over whatever menu asked
// it: a title, four lines and the two buttons. No has the focus first, so a stray Enter
// never says yes.
struct QuestionBox {
    bool loaded = false;
    Sprite panel;
    Button yes;
    Button no;
    TextLabel title;
    TextLabel lines[4];
    TextLabel yesLabel;
    TextLabel noLabel;
    int focused = 0;  // 0 No, 1 Yes
    // Where the pointer stood on the box's last frame: only a pointer that moves takes the
    // focus, so a mouse resting over a button does not hold it against the keys.
    int lastPointerX = -2;
    int lastPointerY = -2;
};

inline constexpr int questionBoxWidth = 440;
inline constexpr int questionBoxHeight = 224;

// Pictures, once.
void loadQuestionBox(QuestionBox& box);

// The question's texts (in the font's bytes; `utf8Line` says which of the four lines is
// UTF-8, as a file's name is, or -1; an empty line shows nothing), No focused; the pointer where it rests now takes the
// focus only once it moves.
void askQuestion(QuestionBox& box, const Texts& texts, const std::string& title, const std::string (&lines)[4],
                 int utf8Line, int pointerX, int pointerY);

enum class Answer { none, yes, no };

// The keys of this frame in order: the arrows move between No and Yes, Enter answers the
// focused one, the pause key answers No.
Answer applyQuestionKeys(QuestionBox& box, const std::vector<Action>& keys);

// Draws the box and answers a press that began on Yes or No.
Answer showQuestionBox(QuestionBox& box, const PointerView& pointer);

// Where the buttons lie, for the tests and the pointer.
Sprite questionButtonArea(const QuestionBox& box, Answer answer);
