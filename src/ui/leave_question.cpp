/*
 * Shows the question asked before leaving with an unsaved game: a notice, the question, a hint and
 * the answers No and Yes. loadLeaveQuestion places the panel once, askLeaveQuestion then sets the
 * texts and the starting focus each time it is asked, and showLeaveQuestion runs every frame while
 * it is open, drawing it and returning what showAnswers reports.
 */
#include "ui/leave_question.h"

#include "ui/slot_list.h"

namespace {

// The slot list's panel and its question's places, so both questions read alike.
constexpr int panelWidth = 480;
constexpr int panelHeight = 340;
constexpr int failureTop = 18;  // where the list has its title, above the rule
constexpr int questionTop = 120;
constexpr int hintTop = 164;
constexpr int answersTop = 252;
constexpr int noLeft = 100;
constexpr int yesLeft = 260;

// Needs the label's text set first, since its width decides the place: 200 pixels on a panel of
// 480 start 140 from the panel's left edge.
void placeCentred(TextLabel& label, const Sprite& panel, int top)
{
    label.sprite.x = panel.x + (panel.w - label.sprite.w) / 2;
    label.sprite.y = panel.y + top;
}

}  // namespace

void loadLeaveQuestion(LeaveQuestion& question)
{
    loadSizedPicture("data/img/ui/slots_panel.png", question.panel, panelWidth, panelHeight);
    question.panel.x = slotPanelX;
    question.panel.y = slotPanelY;
    loadAnswers(question.answers, question.panel.x + noLeft, question.panel.x + yesLeft, question.panel.y + answersTop);
    question.loaded = true;
}

void askLeaveQuestion(LeaveQuestion& question, Leaving leaving, const Texts& texts, int pointerX, int pointerY)
{
    question.leaving = leaving;
    // No has the focus at first, so Yes has to be chosen on purpose.
    question.focused = answerNo;
    // Noted now so that a pointer at rest does not count as moved on the first frame.
    question.lastPointerX = pointerX;
    question.lastPointerY = pointerY;
    question.failure.setText(texts.notSavedNotice);
    question.question.setText(leaving == Leaving::quit ? texts.quitUnsavedQuestion : texts.titleUnsavedQuestion);
    question.hint.setText(texts.unsavedNoHint);
    placeCentred(question.failure, question.panel, failureTop);
    placeCentred(question.question, question.panel, questionTop);
    placeCentred(question.hint, question.panel, hintTop);
    labelAnswers(question.answers, texts);
}

void moveLeaveFocus(LeaveQuestion& question)
{
    question.focused = question.focused == answerNo ? answerYes : answerNo;
}

int showLeaveQuestion(LeaveQuestion& question, const PointerView& pointer)
{
    // Compared before the stored place is overwritten, or no movement would ever be seen.
    const bool pointerMoved = pointer.x != question.lastPointerX || pointer.y != question.lastPointerY;
    question.lastPointerX = pointer.x;
    question.lastPointerY = pointer.y;
    question.panel.draw();
    question.failure.draw();
    question.question.draw();
    question.hint.draw();
    return showAnswers(question.answers, question.focused, pointer, pointerMoved);
}
