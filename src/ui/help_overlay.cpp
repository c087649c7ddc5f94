/*
 * Builds and draws the controls overlay and the small hint plate that points to it.
 * loadHelpOverlay places the pictures first, then labelHelpOverlay writes the texts and places
 * them relative to those pictures, so the labels can be made again alone after a change of
 * language or keys. The draw functions only show what was prepared and work nothing out.
 */
#include "ui/help_overlay.h"

#include <SDL_keyboard.h>

#include "ui/key_names.h"

namespace {

constexpr int lineTop = 66;
constexpr int linePitch = 26;
constexpr int keysColumn = 36;
constexpr int actionsColumn = 236;

}  // namespace

void loadHelpOverlay(HelpOverlay& help, const Texts& texts, const KeyBindings& bindings)
{
    loadSizedPicture("data/img/ui/help_panel.png", help.panel, 640, 480);
    // Centred on the point (400, 300): a panel of 640 by 480 gets its corner at (80, 60).
    help.panel.x = 400 - help.panel.w / 2;
    help.panel.y = 300 - help.panel.h / 2;
    loadSizedPicture("data/img/ui/hint_plate.png", help.hintPlate, 176, 28);
    help.hintPlate.x = 8;
    help.hintPlate.y = 8;
    labelHelpOverlay(help, texts, bindings);
    help.loaded = true;
}

std::string helpLineKeys(const HelpLine& line, const Texts& texts, const KeyBindings& bindings)
{
    // A line bound to no action carries its own fixed words.
    if (!line.boundTo) {
        return line.keys;
    }
    std::string text;
    for (const KeyChord& chord : bindings.of(*line.boundTo)) {
        // Unused slots are passed over, and the joining word goes in only once a name is there, so
        // one bound key reads plainly in whichever slot it stands.
        if (chord.empty()) {
            continue;
        }
        if (!text.empty()) {
            text += texts.keysOr;
        }
        text += shownKeyName(chord, texts.language);
    }
    return text;
}

std::string helpFooterText(const Texts& texts, const KeyBindings& bindings)
{
    return shownKeyName(bindings.of(KeyAction::help)[0], texts.language) + texts.keysOr +
           shownKeyName(bindings.of(KeyAction::pause)[0], texts.language) + texts.closeSuffix;
}

void labelHelpOverlay(HelpOverlay& help, const Texts& texts, const KeyBindings& bindings)
{
    help.shownKeys = bindings;
    help.title.setText(texts.helpTitle);
    help.title.sprite.x = 400 - help.title.sprite.w / 2;
    help.title.sprite.y = help.panel.y + 18;
    const int count = static_cast<int>(texts.helpLines.size());
    // Both lists get the same length here, which lets drawHelpOverlay walk them with one index.
    help.keys.resize(static_cast<size_t>(count));
    help.actions.resize(static_cast<size_t>(count));
    for (int n = 0; n < count; ++n) {
        TextLabel& keys = help.keys[static_cast<size_t>(n)];
        TextLabel& action = help.actions[static_cast<size_t>(n)];
        keys.setText(helpLineKeys(texts.helpLines[static_cast<size_t>(n)], texts, bindings));
        action.setText(texts.helpLines[static_cast<size_t>(n)].action);
        keys.sprite.x = help.panel.x + keysColumn;
        action.sprite.x = help.panel.x + actionsColumn;
        // Key and action share a row: with the panel's top at 60, row 0 lies at 126 and row 3 at
        // 204.
        keys.sprite.y = action.sprite.y = help.panel.y + lineTop + n * linePitch;
    }
    help.footer.setText(helpFooterText(texts, bindings));
    // Placed only after setText, because the centring needs the width of the new text.
    help.footer.sprite.x = 400 - help.footer.sprite.w / 2;
    help.footer.sprite.y = help.panel.y + help.panel.h - 40;
    help.hint.setText(helpHintText(texts.language, bindings));
    help.hint.sprite.x = help.hintPlate.x + (help.hintPlate.w - help.hint.sprite.w) / 2;
    help.hint.sprite.y = help.hintPlate.y + (help.hintPlate.h - help.hint.sprite.h) / 2;
}

void drawHelpOverlay(const HelpOverlay& help)
{
    help.panel.draw();
    help.title.draw();
    for (size_t n = 0; n < help.keys.size(); ++n) {
        help.keys[n].draw();
        help.actions[n].draw();
    }
    help.footer.draw();
}

void drawHelpHint(const HelpOverlay& help)
{
    help.hintPlate.draw();
    help.hint.draw();
}
