/*
 * Lays out and runs a modal Yes or No question. askQuestion loads the pictures if needed, sets and
 * places the texts and resets the focus; after that, applyQuestionKeys and showQuestionBox handle
 * keys and pointer for a frame. Both change the same focus and return Answer::none while the
 * question is open. Neither closes the box, so acting on an answer is up to the caller.
 */
#include "ui/question_box.h"

#include <vector>

namespace {

constexpr int boxX = 400 - questionBoxWidth / 2;
constexpr int boxY = 170;
constexpr int titleTop = 16;
constexpr int lineTops[4] = {58, 82, 106, 130};
constexpr int buttonsTop = 172;
// Offsets from the panel's left edge: No covers 80 to 200 and Yes 240 to 360, which leaves 80 free
// on either side of the 440 wide box.
constexpr int noLeft = 80;
constexpr int yesLeft = 240;
constexpr int answerWidth = 120;
constexpr int answerHeight = 36;
// A line wider than the box (a long file name) keeps its start and its end.
constexpr int lineRoom = questionBoxWidth - 32;

// A negative top centres the label vertically as well; otherwise top is the distance from the
// sprite's upper edge.
void centre(TextLabel& label, const Sprite& on, int top)
{
    label.sprite.x = on.x + (on.w - label.sprite.w) / 2;
    label.sprite.y = top < 0 ? on.y + (on.h - label.sprite.h) / 2 : on.y + top;
}

// The text, or its start and its end around "..." when it is wider than the box, cut between
// two characters (a UTF-8 name's too).
void setFitting(TextLabel& label, const std::string& text, TextCoding coding)
{
    label.setText(text, coding);
    std::vector<size_t> starts;  // where each character begins
    for (size_t at = 0; at < text.size(); ++at) {
        // In UTF-8 the bytes of the form 10xxxxxx continue a character, so they are not recorded
        // as places to cut. In other codings each byte is a character.
        if (coding != TextCoding::utf8 || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
            starts.push_back(at);
        }
    }
    size_t head = starts.size() / 2;  // characters kept before the dots
    size_t tail = starts.size() - head;  // and after them
    // One character goes from each side of the middle per pass: "abcdefghij" first becomes
    // "abcd...ghij". The text is rendered again each time, as its width is what ends the loop. At
    // least two characters stay at each end, so a very short text is left as it is even if too
    // wide.
    while (label.sprite.w > lineRoom && head > 2 && tail > 2) {
        --head;
        --tail;
        label.setText(text.substr(0, starts[head]) + "..." + text.substr(starts[starts.size() - tail]), coding);
    }
}

}  // namespace

void loadQuestionBox(QuestionBox& box)
{
    // askQuestion calls this for every question; the flag keeps the pictures from being read
    // again.
    if (box.loaded) {
        return;
    }
    loadSizedPicture("data/img/ui/question_panel.png", box.panel, questionBoxWidth, questionBoxHeight);
    box.panel.x = boxX;
    box.panel.y = boxY;
    box.no = pictureButton("data/img/ui/small_button.png", "data/img/ui/small_button_hover.png", boxX + noLeft,
                           boxY + buttonsTop, answerWidth, answerHeight);
    box.yes = pictureButton("data/img/ui/small_button.png", "data/img/ui/small_button_hover.png", boxX + yesLeft,
                            boxY + buttonsTop, answerWidth, answerHeight);
    box.loaded = true;
}

void askQuestion(QuestionBox& box, const Texts& texts, const std::string& title, const std::string (&lines)[4],
                 int utf8Line, int pointerX, int pointerY)
{
    // Has to come first: the texts below are centred on the panel and the buttons, which get their
    // places here.
    loadQuestionBox(box);
    box.title.setText(title);
    centre(box.title, box.panel, titleTop);
    for (int n = 0; n < 4; ++n) {
        // With utf8Line at -1 no index matches, and the four lines are all read as cp1251.
        setFitting(box.lines[n], lines[n], n == utf8Line ? TextCoding::utf8 : TextCoding::cp1251);
        centre(box.lines[n], box.panel, lineTops[n]);
    }
    box.yesLabel.setText(texts.yes);
    centre(box.yesLabel, box.yes.normal, -1);
    box.noLabel.setText(texts.no);
    centre(box.noLabel, box.no.normal, -1);
    box.focused = 0;
    box.lastPointerX = pointerX;
    box.lastPointerY = pointerY;
}

Answer applyQuestionKeys(QuestionBox& box, const std::vector<Action>& keys)
{
    for (const Action key : keys) {
        switch (key) {
        case Action::up:
        case Action::down:
        case Action::left:
        case Action::right:
            // With two answers any arrow is a swap, so right and then Enter in one frame gives
            // Yes, while right, right, Enter gives No.
            box.focused = 1 - box.focused;
            break;
        case Action::confirm:
            // The first answer ends the walk through the keys; later ones in the same frame are
            // ignored.
            return box.focused == 1 ? Answer::yes : Answer::no;
        case Action::pause:
            return Answer::no;
        default:
            break;
        }
    }
    return Answer::none;
}

Answer showQuestionBox(QuestionBox& box, const PointerView& pointer)
{
    box.panel.draw();
    box.title.draw();
    for (const TextLabel& line : box.lines) {
        line.draw();
    }
    // Compared before the stored position is replaced below, or movement would never be seen.
    const bool pointerMoved = pointer.x != box.lastPointerX || pointer.y != box.lastPointerY;
    box.lastPointerX = pointer.x;
    box.lastPointerY = pointer.y;
    Answer answer = Answer::none;
    const Button* buttons[2] = {&box.no, &box.yes};
    const TextLabel* labels[2] = {&box.noLabel, &box.yesLabel};
    for (int n = 0; n < 2; ++n) {
        const Button& button = *buttons[n];
        if (pointerMoved && button.hovered(pointer.x, pointer.y)) {
            box.focused = n;
        }
        button.normal.draw();
        if (box.focused == n) {
            button.hover.draw();
        }
        labels[n]->draw();
        // The button pressed decides, not the focus, and the first match is kept.
        if (answer == Answer::none && pointer.pressBeganIn(button.normal)) {
            answer = n == 1 ? Answer::yes : Answer::no;
        }
    }
    return answer;
}

Sprite questionButtonArea(const QuestionBox& box, Answer answer)
{
    // Anything but yes, Answer::none included, gives No's area.
    return answer == Answer::yes ? box.yes.normal : box.no.normal;
}
