/*
 * Builds, labels and runs a pair of No and Yes buttons for whichever question owns them.
 * loadAnswers places the buttons, labelAnswers centres the words on them and so has to come after
 * it, and showAnswers draws the pair and reads the pointer. The focus belongs to the caller, which
 * passes it by reference.
 */
#include "ui/question.h"

namespace {

constexpr int answerWidth = 120;
constexpr int answerHeight = 36;

void centre(TextLabel& label, const Sprite& on)
{
    label.sprite.x = on.x + (on.w - label.sprite.w) / 2;
    label.sprite.y = on.y + (on.h - label.sprite.h) / 2;
}

}  // namespace

void loadAnswers(Answers& answers, int noX, int yesX, int y)
{
    answers.no = pictureButton("data/img/ui/small_button.png", "data/img/ui/small_button_hover.png", noX, y,
                               answerWidth, answerHeight);
    answers.yes = pictureButton("data/img/ui/small_button.png", "data/img/ui/small_button_hover.png", yesX, y,
                                answerWidth, answerHeight);
}

void labelAnswers(Answers& answers, const Texts& texts)
{
    // The text is set before centring because centring uses its rendered size.
    answers.yesLabel.setText(texts.yes);
    centre(answers.yesLabel, answers.yes.normal);
    answers.noLabel.setText(texts.no);
    centre(answers.noLabel, answers.no.normal);
}

int showAnswers(const Answers& answers, int& focused, const PointerView& pointer, bool pointerMoved)
{
    const Button* buttons[2] = {&answers.no, &answers.yes};
    const TextLabel* labels[2] = {&answers.noLabel, &answers.yesLabel};
    int answer = -1;
    // The index doubles as the answer, so the arrays' order must match answerNo = 0 and answerYes
    // = 1.
    for (int n = 0; n < 2; ++n) {
        const Button& button = *buttons[n];
        if (pointerMoved && button.hovered(pointer.x, pointer.y)) {
            focused = n;
        }
        button.normal.draw();
        if (focused == n) {
            button.hover.draw();
        }
        labels[n]->draw();
        // A press answers by where it began, whatever has the focus.
        if (answer < 0 && pointer.pressBeganIn(button.normal)) {
            answer = n;
        }
    }
    return answer;
}
