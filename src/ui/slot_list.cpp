/*
 * Shows the save slots as a list of rows and turns clicks and keys into a SlotAction that the
 * caller carries out; nothing here reads or writes a save. loadSlotList comes first, for the
 * pictures and the panel's place, then fillSlotList at each opening builds the rows from the
 * summaries. From there showSlotList draws and handles the mouse, and pressSlotRow decides what a
 * press means for the mouse and for Esc. `confirming` switches them all between the list and the
 * overwrite question, and `focused` counts rows in the one and answers in the other.
 */
#include "ui/slot_list.h"

#include <SDL.h>
#include <locale.h>
#ifndef _WIN32
#include <langinfo.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/local_time.h"
#include "ui/quest_texts.h"

namespace {

constexpr int rowInset = 20;   // the highlight's left edge from the panel's
constexpr int rowsTop = 58;    // the first row's top from the panel's
constexpr int rowPitch = 62;
constexpr int textInset = 14;  // a row's texts from the highlight's left edge
constexpr int markRoom = 22;   // the autosave's name stands right of its mark
// Yes and No stand below the last slot's row (the panel's 290th pixel row): the press that asks
// the question lands on a row, and a second, quick one there must find no Yes under it.
constexpr int buttonsTop = 252;
// With three player slots this is 58 + 3 * 62 = 244, below 252. Counting the player's slots is
// enough, because only Save opens the question and it lists no others.
static_assert(buttonsTop > rowsTop + playerSlotCount * rowPitch);
constexpr int questionTop = 120;  // the question's texts, from the panel's top: name, question, detail

constexpr int noLeft = 100;
constexpr int yesLeft = 260;
constexpr Uint8 damagedAlpha = 120;  // a damaged row's texts, faded: it cannot be pressed

// Keeps the last two digits, with a leading zero: 7 gives "07". Meant for values that are not
// negative.
std::string twoDigits(int value)
{
    return std::string(1, static_cast<char>('0' + value / 10 % 10)) + static_cast<char>('0' + value % 10);
}

bool isUsable(const SlotSummary& summary)
{
    return summary.state == SlotSummary::State::used;
}

}  // namespace

void SlotList::moveFocus(int delta)
{
    // While the question is open only its two answers are walked; otherwise the rows and the
    // places after them.
    const int count = confirming >= 0 ? 2 : rowCount + extraPlaces;
    // An unfilled list without extra places would make the remainder below divide by zero.
    if (count <= 0) {
        return;
    }
    // The remainder of a negative number is negative in C++, hence the second round: from 0 up by
    // one with 4 places, -1 % 4 + 4 = 3, the last place.
    focused = ((focused + delta) % count + count) % count;
}

TimeConventions conventionsOf(const char* dateFormat, const char* timeFormat)
{
    TimeConventions conventions;
    if (dateFormat != nullptr) {
        // Only the order of the two fields matters: "%m/%d/%Y" puts the month first, "%d.%m.%Y"
        // the day. A format that lacks either one keeps the day first.
        const char* month = std::strstr(dateFormat, "%m");
        const char* day = std::strstr(dateFormat, "%d");
        // %e is the day of the month padded with a space, which some locales use in place of %d.
        if (day == nullptr) {
            day = std::strstr(dateFormat, "%e");
        }
        conventions.monthFirst = month != nullptr && day != nullptr && month < day;
    }
    if (timeFormat != nullptr) {
        conventions.twelveHour = std::strstr(timeFormat, "%I") != nullptr || std::strstr(timeFormat, "%r") != nullptr ||
                                 std::strstr(timeFormat, "%l") != nullptr;
    }
    return conventions;
}

TimeConventions playerTimeConventions()
{
    TimeConventions conventions;
    // With no locale chosen (C, POSIX) the player has said nothing: the day first and 24
    // hours, as both of the game's languages write a date, not the C locale's American order.
    const char* chosen = nullptr;
    // The order in which POSIX looks the time locale up: the first that is set and not empty
    // decides, so LANG counts only when the other two say nothing.
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0') {
            chosen = value;
            break;
        }
    }
    // The prefix "C." catches spellings such as C.UTF-8, which are the C locale with an encoding.
    if (chosen == nullptr || std::strcmp(chosen, "C") == 0 || std::strcmp(chosen, "POSIX") == 0 ||
        std::strncmp(chosen, "C.", 2) == 0) {
        return conventions;
    }
#ifdef _WIN32
    // Windows keeps its formats elsewhere (GetLocaleInfoEx); until that edge asks them, the
    // day first on 24 hours.
    return conventions;
#else
    // The empty name makes newlocale read the same variables itself; `chosen` only decided whether
    // to ask. The process's own locale is left as it was, which setlocale would change.
    locale_t locale = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
    // Fails when the variables name a locale that is not installed; the defaults then stand.
    if (locale == static_cast<locale_t>(nullptr)) {
        return conventions;
    }
    // The format strings belong to `locale`, so they are read before it is freed. The result holds
    // two flags and no pointer into them.
    conventions = conventionsOf(nl_langinfo_l(D_FMT, locale), nl_langinfo_l(T_FMT, locale));
    freelocale(locale);
    return conventions;
#endif
}

std::string formatTimeWritten(const std::tm& when, const Texts& texts, const TimeConventions& conventions)
{
    const std::string day = std::to_string(when.tm_mday);
    // The remainder keeps any month inside the table: tm_mon counts from 0, so 11 is the last
    // name, and -1 would also give 11.
    const std::string month = texts.months[(when.tm_mon % 12 + 12) % 12];
    const std::string year = std::to_string(when.tm_year + 1900);
    const std::string date = conventions.monthFirst ? month + " " + day + ", " + year : day + " " + month + " " + year;
    std::string clock;
    if (conventions.twelveHour) {
        // Midnight and noon both read 12: hour 0 gives "12:05 AM", 12 gives "12:05 PM", and 19
        // gives 7 PM.
        const int hour = when.tm_hour % 12 == 0 ? 12 : when.tm_hour % 12;
        clock = std::to_string(hour) + ":" + twoDigits(when.tm_min) + (when.tm_hour < 12 ? " AM" : " PM");
    } else {
        clock = twoDigits(when.tm_hour) + ":" + twoDigits(when.tm_min);
    }
    return date + ", " + clock;
}

std::string mapDisplayName(const std::string& code, const Texts& texts)
{
    // The order has to match texts.mapNames, since the index found here picks the name. Codes are
    // compared whole, so "1" is not "01".
    const char* shipped[] = {"01", "02", "03"};
    for (int n = 0; n < 3; ++n) {
        if (code == shipped[n]) {
            return texts.mapNames[n];
        }
    }
    return texts.otherMapName + code;
}

std::string slotDetail(const SlotSummary& summary, const Texts& texts, const TimeConventions& conventions)
{
    // Empty and damaged slots return before the map, hit points and time are read; only a used
    // slot gets that far.
    switch (summary.state) {
    case SlotSummary::State::empty:
        return texts.emptySlot;
    case SlotSummary::State::damaged:
        return texts.damagedSlot;
    case SlotSummary::State::used:
        break;
    }
    const std::tm local = localTime(summary.written);
    return mapDisplayName(summary.data.mapCode, texts) + ", " + texts.hitPointsPrefix +
           std::to_string(summary.data.heroHitPoints) + "/10, " + formatTimeWritten(local, texts, conventions);
}

void loadSlotList(SlotList& list)
{
    // Every control keeps the size of its layout, so a missing picture gets a stand-in of that
    // size and the list still works.
    for (int more = 0; more <= autosaveGenerations; ++more) {
        Sprite& panel = list.panels[more];
        // The larger pictures are numbered by the rows they hold, 5 and 6, and each is one
        // rowPitch taller than the one before: 340, 402, 464.
        loadSizedPicture(more == 0 ? "data/img/ui/slots_panel.png"
                                   : numberedFileName("data/img/ui/slots_panel_", playerSlotCount + 1 + more),
                         panel, 480, 340 + more * rowPitch);
        panel.x = slotPanelX;
        panel.y = slotPanelY;
    }
    // Gives the cross and the answers something to be measured from. They are placed once and
    // still fit each opening, because the panels share their corner and width and differ only in
    // height.
    list.panel = list.panels[0];
    loadSizedPicture("data/img/ui/slot_highlight.png", list.rowHighlight, 440, 56, StandIn::glow);
    loadSizedPicture("data/img/ui/autosave_mark.png", list.autosaveMark, 16, 16);
    list.close = pictureButton("data/img/ui/close_n.png", "data/img/ui/close_hover.png",
                               list.panel.x + list.panel.w - 36, list.panel.y + 12, 24, 24);
    loadAnswers(list.answers, list.panel.x + noLeft, list.panel.x + yesLeft, list.panel.y + buttonsTop);
    list.loaded = true;
}

Sprite slotRowArea(const SlotList& list, int row)
{
    Sprite area = list.rowHighlight;
    // Before the highlight is loaded the layout's own size stands in, so a row can still be hit.
    if (area.w == 0) {
        area.w = 440;
        area.h = 56;
    }
    area.x = list.panel.x + rowInset;
    // Row 2 begins at 110 + 58 + 2 * 62 = 292 in the window. Rows are 56 tall on a pitch of 62, so
    // the gap of 6 belongs to no row.
    area.y = list.panel.y + rowsTop + row * rowPitch;
    return area;
}

void fillSlotList(SlotList& list, SlotListMode mode, const SlotSummary (&summaries)[slotRowCapacity],
                  const Texts& texts, const TimeConventions& conventions)
{
    list.mode = mode;
    // A question left open at the last closing must not come back over new rows.
    list.confirming = -1;
    list.focused = 0;
    list.rowCount = 0;
    // Row and slot numbers differ by mode: row 0 is the autosave in Load but slot 1 in Save. Code
    // that acts on a slot has to take it from SlotRow::slot.
    for (int slot = mode == SlotListMode::load ? autosaveSlot : 1; slot < slotCount; ++slot) {
        // Save writes the player's slots only; an older autosave shows only while it is there.
        if (slot >= firstGenerationSlot &&
            (mode == SlotListMode::save || summaries[slot].state == SlotSummary::State::empty)) {
            continue;
        }
        SlotRow& row = list.rows[list.rowCount];
        row.slot = slot;
        row.summary = summaries[slot];
        // A game that reached the ending says so beside its name.
        const std::string finished = row.summary.state == SlotSummary::State::used && row.summary.ended
                                         ? std::string(" (") + questTextsFor(texts.language).finishedMark + ")"
                                         : std::string();
        // The player's slots are the only ones named by their number; the older autosaves take
        // their names by age, starting from firstGenerationSlot.
        const std::string name = slot == autosaveSlot          ? std::string(texts.autosaveName)
                                 : slot >= firstGenerationSlot ? std::string(texts.olderAutosaveNames[slot - firstGenerationSlot])
                                                               : texts.slotName + std::to_string(slot);
        row.name.setText(name + finished);
        row.detail.setText(slotDetail(row.summary, texts, conventions));
        // `list.panel` may still be the last opening's here. That does no harm, since rows are
        // placed from the corner, which the panels share.
        const Sprite area = slotRowArea(list, list.rowCount);
        row.name.sprite.x = area.x + textInset + (isAutosave(slot) ? markRoom : 0);
        row.name.sprite.y = area.y + 6;
        row.detail.sprite.x = area.x + textInset;
        row.detail.sprite.y = area.y + 29;
        // Set after setText, as the fading belongs to the text's texture and lasts for each later
        // draw, in the question as well.
        const Uint8 alpha = row.summary.state == SlotSummary::State::damaged ? damagedAlpha : 255;
        for (TextLabel* label : {&row.name, &row.detail}) {
            if (label->sprite.texture != nullptr) {
                SDL_SetTextureAlphaMod(label->sprite.texture, alpha);
            }
        }
        list.rowCount += 1;
    }
    // The panel grows by the older autosaves' rows, downwards: every other row keeps its place.
    list.panel = list.panels[std::clamp(list.rowCount - (playerSlotCount + 1), 0, autosaveGenerations)];
    list.title.setText(mode == SlotListMode::load ? texts.loadTitle : texts.saveTitle);
    list.title.sprite.x = list.panel.x + (list.panel.w - list.title.sprite.w) / 2;
    list.title.sprite.y = list.panel.y + 18;
    list.footer.setText(texts.slotsFooter);
    list.footer.sprite.x = list.panel.x + (list.panel.w - list.footer.sprite.w) / 2;
    list.footer.sprite.y = list.panel.y + list.panel.h - 30;
    list.question.setText(texts.overwriteQuestion);
    list.question.sprite.x = list.panel.x + (list.panel.w - list.question.sprite.w) / 2;
    list.question.sprite.y = list.panel.y + questionTop;
    labelAnswers(list.answers, texts);
}

SlotAction pressSlotRow(SlotList& list, int row)
{
    // While the question is open, `row` is an answer, not a row of the list. Whatever is not Yes
    // counts as No, so a stray number cannot overwrite a save.
    if (list.confirming >= 0) {
        const int slot = list.rows[list.confirming].slot;
        if (row == answerYes) {
            list.confirming = -1;
            return {SlotAction::Kind::chosen, slot};
        }
        // No: back to the list, on the row that asked.
        list.focused = list.confirming;
        list.confirming = -1;
        return {SlotAction::Kind::stay, slot};
    }
    // The extra places land here too, being focused from rowCount on; the empty action leaves them
    // to the caller.
    if (row < 0 || row >= list.rowCount) {
        return {};
    }
    const SlotRow& pressed = list.rows[row];
    list.focused = row;
    if (list.mode == SlotListMode::load) {
        if (isUsable(pressed.summary)) {
            return {SlotAction::Kind::chosen, pressed.slot};
        }
        return {SlotAction::Kind::refused, pressed.slot};
    }
    // Nothing to lose, so no question. A damaged slot does ask, like a used one.
    if (pressed.summary.state == SlotSummary::State::empty) {
        return {SlotAction::Kind::chosen, pressed.slot};
    }
    list.confirming = row;
    // `focused` now counts the answers, so the row's number has to be replaced; `confirming` keeps
    // it for the way back.
    list.focused = 0;  // No
    return {SlotAction::Kind::stay, pressed.slot};
}

SlotAction backOutOfSlotList(SlotList& list)
{
    if (list.confirming >= 0) {
        // Answers No through the usual path, which also returns the focus to the row that asked.
        return pressSlotRow(list, 0);
    }
    return {SlotAction::Kind::close, 0};
}

SlotAction showSlotList(SlotList& list, const PointerView& pointer)
{
    list.panel.draw();
    list.title.draw();
    list.footer.draw();
    // Compared before the new position is stored, or it would never differ. The starting -2 makes
    // the first frame count as a move, so a row already under the pointer takes the focus.
    const bool pointerMoved = pointer.x != list.lastPointerX || pointer.y != list.lastPointerY;
    list.lastPointerX = pointer.x;
    list.lastPointerY = pointer.y;
    SlotAction action;
    if (list.confirming >= 0) {
        list.question.draw();
        const SlotRow& row = list.rows[list.confirming];
        // Copies of the row's sprites, so that centring them here leaves the row's own places
        // alone for when the list returns.
        Sprite detail = row.detail.sprite;
        detail.x = list.panel.x + (list.panel.w - detail.w) / 2;
        detail.y = list.panel.y + questionTop + 44;
        Sprite name = row.name.sprite;
        name.x = list.panel.x + (list.panel.w - name.w) / 2;
        name.y = list.panel.y + questionTop - 30;
        name.draw();
        detail.draw();
        const int answer = showAnswers(list.answers, list.focused, pointer, pointerMoved);
        if (answer >= 0) {
            action = pressSlotRow(list, answer);
        }
    } else {
        for (int n = 0; n < list.rowCount; ++n) {
            const SlotRow& row = list.rows[n];
            const Sprite area = slotRowArea(list, n);
            const bool hovered = pointInside(area, pointer.x, pointer.y);
            if (hovered && pointerMoved) {
                list.focused = n;
            }
            if (list.focused == n) {
                area.draw();
            }
            if (isAutosave(row.slot)) {
                Sprite mark = list.autosaveMark;
                mark.x = area.x + textInset;
                mark.y = area.y + 7;
                mark.draw();
            }
            row.name.draw();
            row.detail.draw();
            // A press that opens the question still lets the remaining rows be drawn; the question
            // itself shows from the next frame.
            if (pointer.pressBeganIn(area) && action.kind == SlotAction::Kind::none) {
                action = pressSlotRow(list, n);
            }
        }
    }
    // The cross is called first, so it runs on each frame, but a row or an answer that already
    // took the press goes before it.
    if (list.close.show(pointer) && action.kind == SlotAction::Kind::none) {
        action = {SlotAction::Kind::close, 0};
        // Closing from the question drops it, and the slot is left unwritten.
        list.confirming = -1;
    }
    return action;
}
