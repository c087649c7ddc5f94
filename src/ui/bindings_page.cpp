/*
 * Draws the page where keys are bound to actions, and changes the bindings. A press on a key
 * place, handled while the page is drawn, stores that place in capturingAction and capturingPlace;
 * the next key then goes to captureKey, which binds it there and sets capturingAction back to -1.
 * Drawing and hit tests share the same area functions, so what is lit is what can be pressed.
 * loadBindingsPage must run before the areas are used, since they copy the sizes and positions it
 * sets.
 */
#include "ui/bindings_page.h"

#include "ui/carry_entries.h"
#include "ui/key_names.h"
#include "ui/settings_panel.h"

namespace {

// The page's texts: Russian in cp1251, English in ASCII, as every text the game draws.
struct PageTexts {
    const char* entry;
    const char* title;
    // Indexed by the value of KeyAction, so both languages must list their texts in the enum's
    // order. A text left out at the end would compile and leave a null pointer here.
    const char* actions[keyActionCount];
    const char* defaults;
    const char* footer;
    const char* cancelled;
    const char* unnamedKey;
};

constexpr PageTexts russianTexts = {
    "\xCA\xEB\xE0\xE2\xE8\xF8\xE8",  // Клавиши
    "\xCA\xEB\xE0\xE2\xE8\xF8\xE8",
    {
        "\xC8\xED\xE2\xE5\xED\xF2\xE0\xF0\xFC",                  // Инвентарь
        "\xCF\xEE\xEA\xE0\xE7 \xEF\xF3\xF2\xE8",                  // Показ пути
        "\xCF\xE0\xF3\xE7\xE0",                                    // Пауза
        "\xCF\xEE\xF0\xF2\xE0\xEB, \xE7\xE0\xED\xEE\xE2\xEE",     // Портал, заново
        "\xD1\xEF\xF0\xE0\xE2\xEA\xE0",                            // Справка
        "\xCF\xEE\xEB\xED\xFB\xE9 \xFD\xEA\xF0\xE0\xED",          // Полный экран
        "\xC1\xE5\xE7 \xE7\xE2\xF3\xEA\xE0",                      // Без звука
        "\xD1\xED\xE8\xEC\xEE\xEA \xFD\xEA\xF0\xE0\xED\xE0",  // Снимок экрана
        "\xC2\xFB\xEF\xE8\xF2\xFC \xE7\xE5\xEB\xFC\xE5",          // Выпить зелье
        "\xD8\xE0\xE3 \xE2\xE2\xE5\xF0\xF5",  // Шаг вверх
        "\xD8\xE0\xE3 \xE2\xED\xE8\xE7",  // Шаг вниз
        "\xD8\xE0\xE3 \xE2\xEB\xE5\xE2\xEE",  // Шаг влево
        "\xD8\xE0\xE3 \xE2\xEF\xF0\xE0\xE2\xEE",  // Шаг вправо
    },
    "\xCF\xEE \xF3\xEC\xEE\xEB\xF7\xE0\xED\xE8\xFE",  // По умолчанию
    "\xC2\xFB\xE1\xE5\xF0\xE8\xF2\xE5 \xEC\xE5\xF1\xF2\xEE \xE8 \xED\xE0\xE6\xEC\xE8\xF2\xE5 "
    "\xEA\xEB\xE0\xE2\xE8\xF8\xF3",  // Выберите место и нажмите клавишу
    "\xCE\xF2\xEC\xE5\xED\xE5\xED\xEE: \xEA\xEB\xE0\xE2\xE8\xF8\xE0 \xED\xE5 "
    "\xE8\xE7\xEC\xE5\xED\xE5\xED\xE0",  // Отменено: клавиша не изменена
    "\xD3 \xFD\xF2\xEE\xE9 \xEA\xEB\xE0\xE2\xE8\xF8\xE8 \xED\xE5\xF2 \xE8\xEC\xE5\xED\xE8: "
    "\xE2\xFB\xE1\xE5\xF0\xE8\xF2\xE5 \xE4\xF0\xF3\xE3\xF3\xFE",  // У этой клавиши нет имени: выберите другую
};

constexpr PageTexts englishTexts = {
    "Keys",
    "Keys",
    {"Inventory", "Route overlay", "Pause", "Warp, restart", "Help", "Full screen", "Mute", "Screenshot",
     "Drink a potion", "Walk up", "Walk down", "Walk left", "Walk right"},
    "Defaults",
    "Choose a place and press a key",
    "Cancelled: the key is unchanged",
    "This key has no name: choose another",
};

const PageTexts& pageTexts(Language language)
{
    return language == Language::english ? englishTexts : russianTexts;
}

// The sizes the pictures are drawn at, which are the sizes of the page's controls.
constexpr int pagePanelWidth = 640;
constexpr int pagePanelHeight = 480;
constexpr int highlightWidth = 248;
constexpr int highlightHeight = 30;
constexpr int closeSize = 24;

// Thirteen rows, each a place's height, and the defaults button between them and the footer.
constexpr int rowTop = 50;     // the first row's top, from the panel's
// Thirteen rows of 27 end at 50 + 351 = 401 from the panel's top. The defaults button stands 6
// lower, from 407 to 437, and the footer starts at 480 - 40 = 440, so a taller row needs all three
// moved.
constexpr int rowPitch = 27;
constexpr int labelLeft = 32;  // from the panel's left edge
// The first place ends at 210 + 200 = 410, ten pixels before the second, which ends at 620 inside
// the panel's 640.
constexpr int placeLeft[keysPerAction] = {210, 420};
constexpr int placeWidth = 200;
constexpr const char* waitingText = "...";

// Set the label's text first: the offset comes from the size of the rendered text. A label 100
// wide in an area 200 wide starts 50 pixels in; one wider than the area sticks out on both sides.
void centreIn(TextLabel& label, const Sprite& area)
{
    label.sprite.x = area.x + (area.w - label.sprite.w) / 2;
    label.sprite.y = area.y + (area.h - label.sprite.h) / 2;
}

}  // namespace

// The pictures come before the labels because entryArea and defaultsArea take their sizes from
// them. The key labels are not set here: showBindingsPage sets them as it draws, since the
// bindings can change at any time.
void loadBindingsPage(BindingsPage& page, Language language)
{
    const PageTexts& texts = pageTexts(language);
    // The pictures are the same in every language: loaded once, kept for the run. A language
    // switch only renders the labels anew.
    if (!page.loaded) {
        // The page's parchment is the help's: read when the page first opens (loadBindingsPanel),
        // where the help has most often read it already.
        page.panel.w = pagePanelWidth;
        page.panel.h = pagePanelHeight;
        // Centred on 400, 300, so the 640 by 480 panel has its corner at 80, 60; the rows, the
        // title and the cross are placed from that corner.
        page.panel.x = 400 - page.panel.w / 2;
        page.panel.y = 300 - page.panel.h / 2;
        loadSizedPicture("data/img/ui/row_highlight.png", page.highlight, highlightWidth, highlightHeight,
                         StandIn::glow);
        loadSizedPicture("data/img/ui/entry_plate.png", page.entryPlate, entryPlateWidth, entryPlateHeight);
        loadSizedPicture("data/img/ui/close_n.png", page.close.normal, closeSize, closeSize);
        loadSizedPicture("data/img/ui/close_hover.png", page.close.hover, closeSize, closeSize, StandIn::glow);
        page.close.moveTo(page.panel.x + page.panel.w - 36, page.panel.y + 12);
    }
    page.entry.setText(texts.entry);
    centreIn(page.entry, entryArea(page));
    page.title.setText(texts.title);
    page.title.sprite.x = 400 - page.title.sprite.w / 2;
    page.title.sprite.y = page.panel.y + 18;
    for (int a = 0; a < keyActionCount; ++a) {
        TextLabel& label = page.actionLabels[a];
        label.setText(texts.actions[a]);
        label.sprite.x = page.panel.x + labelLeft;
        label.sprite.y = page.panel.y + rowTop + a * rowPitch + (rowPitch - label.sprite.h) / 2;
    }
    page.defaults.setText(texts.defaults);
    centreIn(page.defaults, defaultsArea(page));
    page.footer.setText(texts.footer);
    page.footer.sprite.x = 400 - page.footer.sprite.w / 2;
    page.footer.sprite.y = page.panel.y + page.panel.h - 40;
    page.notice = CaptureNotice::none;
    page.language = language;
    page.loaded = true;
}

// Call it after loadBindingsPage, which gives the panel its size and place: borrowing the help's
// picture sets the texture alone. Once there is a texture, further calls do nothing.
void loadBindingsPanel(BindingsPage& page, const Sprite& parchment)
{
    if (page.panel.texture != nullptr) {
        return;
    }
    if (parchment.texture != nullptr) {
        page.panel.texture = parchment.texture;
    } else {
        loadSizedPicture("data/img/ui/help_panel.png", page.panel, pagePanelWidth, pagePanelHeight);
    }
}

Sprite entryArea(const BindingsPage& page)
{
    Sprite area = page.entryPlate;
    // The first of the three entries under the panel: Keys, Export, Import.
    area.x = panelX;
    area.y = panelY + panelHeight + 8;
    return area;
}

// The result is a copy of the highlight, so it serves both as the hit area and as the glow to draw
// there. For the action of value 2 and place 1, x is 80 + 420 = 500 and y is 60 + 50 + 2 * 27 =
// 164. The height equals the row pitch, so neighbouring rows touch without overlapping.
Sprite keyPlaceArea(const BindingsPage& page, KeyAction action, int place)
{
    Sprite area = page.highlight;
    area.x = page.panel.x + placeLeft[place];
    area.y = page.panel.y + rowTop + static_cast<int>(action) * rowPitch;
    area.w = placeWidth;
    area.h = rowPitch;
    return area;
}

Sprite defaultsArea(const BindingsPage& page)
{
    Sprite area = page.highlight;
    area.x = 400 - area.w / 2;
    area.y = page.panel.y + rowTop + keyActionCount * rowPitch + 6;
    return area;
}

bool showBindingsEntry(const BindingsPage& page, const PointerView& pointer, bool focused)
{
    const Sprite area = entryArea(page);
    area.draw();
    const bool hovered = pointInside(area, pointer.x, pointer.y);
    if (hovered || focused) {
        // A copy is stretched to the plate, because the page's own highlight must keep the size
        // that defaultsArea relies on.
        Sprite glow = page.highlight;
        glow.x = area.x;
        glow.y = area.y;
        glow.w = area.w;
        glow.h = area.h;
        glow.draw();
    }
    page.entry.draw();
    return pointer.pressBeganIn(area);
}

// Tries the places first, then defaults, the cross and the rest of the panel; pressUsed keeps a
// press that one part took from acting on the next. It does not change page.open, so the caller
// has to act on PageResult::close.
PageResult showBindingsPage(BindingsPage& page, KeyBindings& bindings, const PointerView& pointer, bool& acted)
{
    acted = false;
    page.panel.draw();
    page.title.draw();
    bool pressUsed = false;
    for (int a = 0; a < keyActionCount; ++a) {
        const auto action = static_cast<KeyAction>(a);
        page.actionLabels[a].draw();
        for (int place = 0; place < keysPerAction; ++place) {
            const Sprite area = keyPlaceArea(page, action, place);
            const bool hovered = pointInside(area, pointer.x, pointer.y);
            const bool waiting = page.capturingAction == a && page.capturingPlace == place;
            if (pointer.pressBeganIn(area) && !pressUsed) {
                pressUsed = true;
                page.notice = CaptureNotice::none;
                if (waiting) {
                    page.capturingAction = -1;
                } else {
                    page.capturingAction = a;
                    page.capturingPlace = place;
                }
            }
            // Worked out again after the press, so a place chosen in this call already shows the
            // dots and one given up already shows its key.
            const bool waitingNow = page.capturingAction == a && page.capturingPlace == place;
            if (hovered || waitingNow) {
                area.draw();
            }
            // An empty second place shows nothing (a label of no text would be rendered anew
            // every frame).
            const std::string text =
                waitingNow ? waitingText : shownKeyName(bindings.of(action)[static_cast<size_t>(place)], page.language);
            if (!text.empty()) {
                TextLabel& label = page.keyLabels[a][place];
                label.setText(text);
                centreIn(label, area);
                label.draw();
            }
        }
    }
    const Sprite defaults = defaultsArea(page);
    const bool onDefaults = pointInside(defaults, pointer.x, pointer.y);
    if (onDefaults) {
        defaults.draw();
    }
    page.defaults.draw();
    if (page.notice == CaptureNotice::none) {
        page.footer.draw();
    } else {
        const PageTexts& texts = pageTexts(page.language);
        page.noticeLabel.setText(page.notice == CaptureNotice::cancelled ? texts.cancelled : texts.unnamedKey);
        page.noticeLabel.sprite.x = 400 - page.noticeLabel.sprite.w / 2;
        page.noticeLabel.sprite.y = page.footer.sprite.y;
        page.noticeLabel.draw();
    }
    if (pointer.pressBeganIn(defaults) && !pressUsed) {
        // The rows above are already drawn with the old keys; the default ones show from the next
        // call.
        bindings = KeyBindings{};
        page.capturingAction = -1;
        pressUsed = true;
    }
    // The cross lies inside the panel, so it is asked before the panel-wide test below, which
    // would count the same press as one beside the places.
    if (page.close.show(pointer)) {
        page.capturingAction = -1;
        acted = true;
        return PageResult::close;
    }
    if (!pressUsed && pointer.pressBeganIn(page.panel)) {
        // A press on the page beside its places stops the waiting.
        page.capturingAction = -1;
        pressUsed = true;
    }
    acted = pressUsed;
    return PageResult::open;
}

// True means the key was used up, not that the waiting is over: after a key without a name
// capturingAction stays set, and the next key is tried for the same place.
bool captureKey(BindingsPage& page, KeyBindings& bindings, const KeyChord& chord)
{
    if (modifierKey(chord.key)) {
        return false;
    }
    if (chord.key == SDLK_ESCAPE) {
        page.capturingAction = -1;
        page.notice = CaptureNotice::cancelled;
        return true;
    }
    if (keyChordName(KeyChord{chord.key}).empty()) {
        page.notice = CaptureNotice::unnamedKey;
        return true;
    }
    page.notice = CaptureNotice::none;
    // With no place waiting capturingAction is -1, which must not be cast to a KeyAction.
    if (page.capturingAction >= 0) {
        bindKey(bindings, static_cast<KeyAction>(page.capturingAction), page.capturingPlace, chord);
    }
    page.capturingAction = -1;
    return true;
}

// Goes through the text by lead byte, putting out one byte for each character it recognises. Every
// pass moves on by at least one byte, so the loop also ends on broken UTF-8.
std::string keyNameForFont(const std::string& utf8)
{
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            i += 1;
            continue;
        }
        if ((lead & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            const unsigned code = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            // The bytes D0 AF give 0x42F (Я), which becomes 0x42F - 0x410 + 0xC0 = 0xDF. The
            // letters from А to я run in the same order in Unicode and cp1251, so one offset
            // serves them all; Ё and ё lie outside that run in both and need their own case.
            if (code >= 0x410 && code <= 0x44F) {
                out += static_cast<char>(code - 0x410 + 0xC0);
            } else if (code == 0x401 || code == 0x451) {
                out += static_cast<char>(code == 0x401 ? 0xA8 : 0xB8);  // Ё, ё
            } else {
                out += '?';
            }
            i += 2;
            continue;
        }
        // Reached by longer sequences, stray continuation bytes and a two-byte lead that ends the
        // text. Skipping the continuation bytes makes a three-byte character such as E2 82 AC one
        // '?' instead of three.
        out += '?';
        i += 1;
        while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) {
            i += 1;
        }
    }
    return out;
}
