/*
 * Lays out, draws and works the settings panel, a column of rows that each stand for one field of
 * the caller's Settings. loadSettingsPanel has to run before the panel is drawn: it fixes the
 * place and size from which the rows, texts and cross are measured. After that the mouse goes
 * through showSettingsPanel and the keys through applyPanelKeys. Both write straight into the
 * Settings they are handed and share `selected`, so a click also moves the row the arrows work on.
 * Flips and steps are left to changeSetting, while a press or drag on a volume becomes a value in
 * volumeAtTrack.
 */
#include "ui/settings_panel.h"


#include <algorithm>


namespace {

constexpr int rowInset = 12;  // the highlight's left edge from the panel's
// Each row's top from the panel's: switches take 30 pixels, volumes 52 (label over track); the
// renderer row has its line of why under it.
constexpr int rowTops[settingsRowCount] = {52, 84, 116, 170, 224, 256, 288, 320};
// The renderer row's top, 320, plus 32: if that row moves in rowTops, this has to move with it.
constexpr int rendererLineTop = 352;
constexpr int trackLeft = 56;  // from the panel's left edge
constexpr int trackTop = 30;   // from a volume row's top

// The sizes the pictures are drawn at, which are the sizes of the controls.
constexpr int gearSize = 32;
constexpr int closeSize = 24;
constexpr int rowWidth = 248;
constexpr int switchRowHeight = 30;
constexpr int volumeRowHeight = 52;
constexpr int checkSize = 20;
constexpr int trackWidth = 160;
constexpr int trackHeight = 12;
constexpr int fillHeight = 4;
constexpr int knobWidth = 10;
constexpr int knobHeight = 20;

// The rows that show a value's name instead of a box.
bool isNamedValue(SettingsRow row)
{
    return row == SettingsRow::language || row == SettingsRow::difficulty || row == SettingsRow::renderer;
}

// True for everything but the volumes, so for the named values too. Code that means a box must
// rule those out first, as changeSetting and showSettingsPanel do; rowArea and the Enter key rely
// on the wide meaning.
bool isSwitch(SettingsRow row)
{
    return row != SettingsRow::musicVolume && row != SettingsRow::soundVolume;
}

Language otherLanguage(Language language)
{
    return language == Language::russian ? Language::english : Language::russian;
}

// Gives a reference into `settings`, so one call serves for reading and for flipping. A row
// without a case of its own lands on silentInBackground: a named value passed here would change
// that switch, and a new switch needs its own case.
bool& switchOf(Settings& settings, SettingsRow row)
{
    switch (row) {
    case SettingsRow::fullscreen: return settings.fullscreen;
    case SettingsRow::wholeNumberScaling: return settings.wholeNumberScaling;
    default: return settings.silentInBackground;
    }
}

int& volumeOf(Settings& settings, SettingsRow row)
{
    return row == SettingsRow::musicVolume ? settings.musicVolume : settings.soundVolume;
}

int rowY(const SettingsPanel& panel, int row)
{
    return panel.panel.y + rowTops[row];
}

// The renderer's value, and under it why this run draws as it does; once the setting no
// longer asks for what this run took, that the change waits for the next start.
void drawRendererValue(SettingsPanel& panel, const Settings& settings, int y)
{
    // Null until labelSettingsPanel has run, and without it there is no text to choose from.
    if (panel.texts == nullptr) {
        return;
    }
    const Texts& texts = *panel.texts;
    // Compared with the setting this run began with, not with the path it took: automatic that
    // ended in software still counts as unchanged, and stepping away and back brings the reason
    // line back.
    const bool asRunning = settings.renderer == panel.settingAtStart;
    TextLabel& value = panel.rendererValue;
    // The name that tells which path automatic took fits only a run that asked for automatic.
    // After any other start `running.software` is the outcome of a different choice, so the plain
    // name is shown.
    if (settings.renderer == RendererChoice::automatic && panel.running.asked == RendererChoice::automatic) {
        value.setText(texts.rendererAutoNames[panel.running.software ? 1 : 0]);
    } else {
        value.setText(texts.rendererNames[static_cast<int>(settings.renderer)]);
    }
    // Right-aligned, so it has to follow setText, which decides the width. The text ends 12 + 10 =
    // 22 pixels short of the panel's right edge.
    value.sprite.x = panel.panel.x + panel.panel.w - rowInset - 10 - value.sprite.w;
    value.sprite.y = y + (30 - value.sprite.h) / 2;
    value.draw();
    TextLabel& line = panel.rendererLine;
    line.setText(asRunning ? texts.rendererReasons[static_cast<int>(panel.running.reason)] : texts.rendererNextStart);
    line.sprite.x = panel.panel.x + panel.panel.w - rowInset - 10 - line.sprite.w;
    line.sprite.y = panel.panel.y + rendererLineTop;
    line.draw();
}

}  // namespace

void loadSettingsGear(SettingsPanel& panel)
{
    // The gear can be loaded well before the panel; loadSettingsPanel calls here again and must
    // not load it twice.
    if (panel.gearLoaded) {
        return;
    }
    panel.gear = pictureButton("data/img/ui/gear_n.png", "data/img/ui/gear_hover.png", gearX, gearY, gearSize, gearSize);
    panel.gearLoaded = true;
}

void loadSettingsPanel(SettingsPanel& panel, const Texts& texts)
{
    loadSettingsGear(panel);
    loadSizedPicture("data/img/ui/settings_panel.png", panel.panel, panelWidth, panelHeight);
    // The place comes before the cross and the labels, which are measured from it: the cross lands
    // at 520 + 272 - 36 = 756 and 48 + 12 = 60.
    panel.panel.x = panelX;
    panel.panel.y = panelY;
    panel.close = pictureButton("data/img/ui/close_n.png", "data/img/ui/close_hover.png",
                                panel.panel.x + panel.panel.w - 36, panel.panel.y + 12, closeSize, closeSize);
    loadSizedPicture("data/img/ui/row_highlight.png", panel.rowHighlight, rowWidth, switchRowHeight, StandIn::glow);
    loadSizedPicture("data/img/ui/row_highlight_tall.png", panel.tallHighlight, rowWidth, volumeRowHeight,
                     StandIn::glow);
    loadSizedPicture("data/img/ui/check_off.png", panel.checkOff, checkSize, checkSize);
    loadSizedPicture("data/img/ui/check_on.png", panel.checkOn, checkSize, checkSize, StandIn::glow);
    loadSizedPicture("data/img/ui/slider_track.png", panel.track, trackWidth, trackHeight);
    loadSizedPicture("data/img/ui/slider_fill.png", panel.fill, trackWidth - 8, fillHeight, StandIn::glow);
    loadSizedPicture("data/img/ui/slider_knob.png", panel.knob, knobWidth, knobHeight);
    labelSettingsPanel(panel, texts);
    panel.loaded = true;
}

void labelSettingsPanel(SettingsPanel& panel, const Texts& texts)
{
    panel.title.setText(texts.settingsTitle);
    panel.title.sprite.x = panel.panel.x + (panel.panel.w - panel.title.sprite.w) / 2;
    panel.title.sprite.y = panel.panel.y + 18;
    // In the order of SettingsRow, since the loop's index picks the text, the label and the row's
    // top alike.
    const char* rows[settingsRowCount] = {texts.fullscreenRow, texts.wholeScalingRow, texts.musicRow,
                                          texts.soundRow,      texts.languageRow,     texts.silentRow,
                                          texts.difficultyRow, texts.rendererRow};
    for (int row = 0; row < settingsRowCount; ++row) {
        TextLabel& label = panel.rowLabels[row];
        label.setText(rows[row]);
        label.sprite.x = panel.panel.x + rowInset + 10;
        // Centred in the first 30 pixels on volume rows as well, which is the strip above their
        // track.
        label.sprite.y = rowY(panel, row) + (30 - label.sprite.h) / 2;
    }
    // Set here and not while drawing, so after the language row changes the old name stays until
    // this function runs again with the new texts.
    panel.languageValue.setText(texts.languageName);
    const int languageRow = static_cast<int>(SettingsRow::language);
    panel.languageValue.sprite.x = panel.panel.x + panel.panel.w - rowInset - 10 - panel.languageValue.sprite.w;
    panel.languageValue.sprite.y = rowY(panel, languageRow) + (30 - panel.languageValue.sprite.h) / 2;
    // Kept as a pointer that drawRendererValue reads on each frame: the texts must outlive the
    // panel's use of them.
    panel.texts = &texts;
    panel.difficultyNames[0] = texts.difficultyNormal;
    panel.difficultyNames[1] = texts.difficultyGentle;
    panel.footer.setText(texts.settingsFooter);
    panel.footer.sprite.x = panel.panel.x + (panel.panel.w - panel.footer.sprite.w) / 2;
    panel.footer.sprite.y = panel.panel.y + panel.panel.h - 54;
    panel.footer2.setText(texts.settingsFooter2);
    panel.footer2.sprite.x = panel.panel.x + (panel.panel.w - panel.footer2.sprite.w) / 2;
    panel.footer2.sprite.y = panel.panel.y + panel.panel.h - 34;
}

void changeSetting(Settings& settings, SettingsRow row, int direction)
{
    // The three named rows have to return before the isSwitch test below, which is true for them
    // too and would flip silentInBackground through switchOf.
    if (row == SettingsRow::language) {
        settings.language = otherLanguage(settings.language);
        return;
    }
    if (row == SettingsRow::difficulty) {
        settings.difficulty = settings.difficulty == Difficulty::normal ? Difficulty::gentle : Difficulty::normal;
        return;
    }
    if (row == SettingsRow::renderer) {
        const int choice = static_cast<int>(settings.renderer);
        // Adding 2 steps back by one without a negative remainder: from 0, left gives 2; from 2,
        // right gives 3 % 3 = 0. The 2 and the 3 both depend on there being three choices.
        settings.renderer = static_cast<RendererChoice>((choice + (direction < 0 ? 2 : 1)) % 3);
        return;
    }
    if (isSwitch(row)) {
        bool& value = switchOf(settings, row);
        value = !value;
        return;
    }
    int& volume = volumeOf(settings, row);
    // A drag can leave a volume that is no multiple of the step, so the last step may be cut
    // short: 5 turned down gives -3, held at 0.
    volume = std::clamp(volume + (direction < 0 ? -volumeStep : volumeStep), 0, maxVolume);
}

// The same rectangle is drawn as the highlight and tested for hover and press, so the two cannot
// drift apart. Its size is that of the loaded highlight picture.
Sprite rowArea(const SettingsPanel& panel, SettingsRow row)
{
    Sprite area = isSwitch(row) ? panel.rowHighlight : panel.tallHighlight;
    area.x = panel.panel.x + rowInset;
    area.y = rowY(panel, static_cast<int>(row));
    return area;
}

Sprite trackArea(const SettingsPanel& panel, SettingsRow row)
{
    Sprite track = panel.track;
    track.x = panel.panel.x + trackLeft;
    track.y = rowY(panel, static_cast<int>(row)) + trackTop;
    return track;
}

int volumeAtTrack(const SettingsPanel& panel, int x)
{
    const int left = panel.panel.x + trackLeft;
    // The distance from the first pixel to the last, 159 for a track of 160; at least 1, so that a
    // track without width does not divide by zero.
    const int last = std::max(1, panel.track.w - 1);
    const int offset = std::clamp(x - left, 0, last);
    // Half the divisor is added to round to the nearest volume. Offset 0 gives 79 / 159 = 0, and
    // offset 159 gives (159 * maxVolume + 79) / 159, which is maxVolume exactly.
    return (offset * maxVolume + last / 2) / last;
}

int applyPanelKeys(SettingsPanel& panel, Settings& settings, const std::vector<Action>& keys)
{
    constexpr int places = importEntry + 1;  // the rows and the three entries
    int entryPressed = noEntry;
    for (const Action key : keys) {
        // On an entry (8 to 10) this names no row. The branch below takes each key but up and down
        // there, and those two do not use it.
        const auto row = static_cast<SettingsRow>(panel.selected);
        if (panel.selected >= keysEntry && key != Action::up && key != Action::down) {
            if (key == Action::confirm) {
                // The remaining keys are still worked through, so a later Enter on an entry in the
                // same batch replaces this one.
                entryPressed = panel.selected;
            } else if (key == Action::left || key == Action::right) {
                const int step = key == Action::left ? 2 : 1;  // round the three
                // From Keys (8), left gives 8 + (0 + 2) % 3 = 10, Import; from Import, right comes
                // back to 8.
                panel.selected = keysEntry + (panel.selected - keysEntry + step) % 3;
            }
            continue;
        }
        switch (key) {
        case Action::up:
            // `places` is added before the remainder so that it stays positive: up from row 0
            // gives 10 % 11 = 10, the Import entry.
            panel.selected = (panel.selected + places - 1) % places;
            break;
        case Action::down:
            panel.selected = (panel.selected + 1) % places;
            break;
        case Action::left:
            changeSetting(settings, row, -1);
            break;
        case Action::right:
            changeSetting(settings, row, +1);
            break;
        case Action::confirm:
            // Passes the named values too, so Enter steps them forward; on a volume it does
            // nothing.
            if (isSwitch(row)) {
                changeSetting(settings, row, +1);
            }
            break;
        default:
            break;
        }
    }
    return entryPressed;
}

PanelResult showSettingsPanel(SettingsPanel& panel, Settings& settings, const PointerView& pointer, bool held,
                              bool& acted)
{
    acted = false;
    // Ahead of the rows, so that a released button ends the drag before a row reads the pointer.
    if (!held) {
        panel.dragged = -1;
    }
    panel.panel.draw();
    panel.title.draw();
    for (int row = 0; row < settingsRowCount; ++row) {
        const auto which = static_cast<SettingsRow>(row);
        const int y = rowY(panel, row);
        const Sprite highlight = rowArea(panel, which);
        const bool hovered = pointInside(highlight, pointer.x, pointer.y);
        const bool pressed = pointer.pressBeganIn(highlight);
        if (row == panel.selected || hovered) {
            highlight.draw();
        }
        panel.rowLabels[row].draw();
        // Has to come before the isSwitch test, which these rows would pass as well and then get a
        // box.
        if (isNamedValue(which)) {
            if (which == SettingsRow::difficulty) {
                TextLabel& value = panel.difficultyValue;
                // Set on each frame, so a change by key or mouse shows without labelling the panel
                // again.
                value.setText(panel.difficultyNames[settings.difficulty == Difficulty::gentle ? 1 : 0]);
                value.sprite.x = panel.panel.x + panel.panel.w - rowInset - 10 - value.sprite.w;
                value.sprite.y = y + (30 - value.sprite.h) / 2;
                value.draw();
            } else if (which == SettingsRow::renderer) {
                drawRendererValue(panel, settings, y);
            } else {
                panel.languageValue.draw();
            }
            if (pressed) {
                // The old value is already drawn, so the new one shows with the next frame; the
                // switches below work the same way.
                changeSetting(settings, which, +1);
                panel.selected = row;
                acted = true;
            }
            continue;
        }
        if (isSwitch(which)) {
            Sprite box = switchOf(settings, which) ? panel.checkOn : panel.checkOff;
            box.x = panel.panel.x + panel.panel.w - rowInset - 10 - box.w;
            box.y = y + (30 - box.h) / 2;
            box.draw();
            if (pressed) {
                changeSetting(settings, which, +1);
                panel.selected = row;
                acted = true;
            }
            continue;
        }
        const Sprite track = trackArea(panel, which);
        if (pressed) {
            // Written before the track is drawn, so the knob moves in this same frame. The whole
            // row takes the press, label included: left of the track gives silence, right of it
            // full scale.
            volumeOf(settings, which) = volumeAtTrack(panel, pointer.x);
            panel.selected = row;
            // Later frames follow this row without setting `acted`, since a drag uses up no press.
            // They skip a negative pointer column, which volumeAtTrack would turn into silence.
            panel.dragged = row;
            acted = true;
        } else if (panel.dragged == row && pointer.x >= 0) {
            // Off the row too: the knob follows the pointer's column until the button is let go.
            volumeOf(settings, which) = volumeAtTrack(panel, pointer.x);
        }
        const int volume = volumeOf(settings, which);
        track.draw();
        Sprite fill = panel.fill;
        fill.x = track.x + 4;
        fill.y = track.y + 4;
        // Multiplied before dividing, to keep the fraction: the width runs from 0 to 152 pixels,
        // inside margins of 4.
        fill.w = (track.w - 8) * volume / maxVolume;
        fill.draw();
        Sprite knob = panel.knob;
        // The knob's middle runs over the same 159 steps that volumeAtTrack measures, so it
        // settles at the pressed column, give or take rounding. At volume 0 the knob begins 5
        // pixels left of the track.
        knob.x = track.x + (track.w - 1) * volume / maxVolume - knob.w / 2;
        knob.y = track.y + (track.h - knob.h) / 2;
        knob.draw();
    }
    panel.footer.draw();
    panel.footer2.draw();
    // Comes after the rows, and closing undoes nothing: what was changed in `settings` stays.
    if (panel.close.show(pointer)) {
        acted = true;
        return PanelResult::close;
    }
    return PanelResult::open;
}
