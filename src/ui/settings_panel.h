#pragma once
#include <vector>

#include "gfx/sprite.h"
#include "gfx/text_label.h"
#include "input/input_record.h"
#include "settings/settings.h"
#include "ui/button.h"
#include "ui/texts.h"

// The rows of the settings panel, top to bottom. The language and difficulty rows show their
// value's name where the switches show their box; any change of one flips between its two
// values.
enum class SettingsRow {
    fullscreen,
    wholeNumberScaling,
    musicVolume,
    soundVolume,
    language,
    silentInBackground,
    difficulty,
    renderer
};
inline constexpr int settingsRowCount = 8;

// The gear that opens the panel from the main menu and the pause menu, in the top right corner
// where neither menu has anything, and the panel itself under it, right of the menus' buttons
// (x 290..510), which stay where they are and can still be pressed.
struct SettingsPanel {
    bool loaded = false;
    bool gearLoaded = false;
    int framesSinceGear = 0;  // counted by the frames' ends, for what is built ahead
    Button gear;
    Button close;
    Sprite panel;
    Sprite rowHighlight;   // a switch's row
    Sprite tallHighlight;  // a volume's row: its label over its track
    Sprite checkOff;
    Sprite checkOn;
    Sprite track;
    Sprite fill;
    Sprite knob;
    TextLabel title;
    TextLabel rowLabels[settingsRowCount];
    TextLabel footer;
    TextLabel footer2;
    TextLabel languageValue;
    TextLabel difficultyValue;
    const char* difficultyNames[2] = {"", ""};  // Normal, Gentle, in the panel's language
    TextLabel rendererValue;
    TextLabel rendererLine;  // under the renderer row: why this run draws as it does
    const Texts* texts = nullptr;  // the panel's language, for the texts it sets as it draws
    RendererPick running;          // the path this run took, which a changed setting leaves
    RendererChoice settingAtStart = RendererChoice::automatic;
    int selected = 0;  // the row the arrow keys work on, or keysEntry
    int dragged = -1;  // the volume row whose knob follows the held button, if any
};

inline constexpr int gearX = 760;
inline constexpr int gearY = 8;
inline constexpr int volumeStep = 8;
inline constexpr int panelX = 520;
inline constexpr int panelY = 48;
// The size of settings_panel.png, for what is placed beside the panel before it loads.
inline constexpr int panelWidth = 272;
inline constexpr int panelHeight = 430;

// The gear alone, for the first frame that shows it; then the panel's pictures and labels,
// once, before the panel first opens.
void loadSettingsGear(SettingsPanel& panel);
void loadSettingsPanel(SettingsPanel& panel, const Texts& texts);
// The labels alone, rendered again in these texts and placed for their new widths.
void labelSettingsPanel(SettingsPanel& panel, const Texts& texts);

// Changes one row: a switch flips whatever the direction, a volume moves by volumeStep toward
// `direction` (-1 or +1) and stops at silent and at full scale, the renderer steps through
// auto, GPU and software in `direction`, round.
void changeSetting(Settings& settings, SettingsRow row, int direction);

// Where a row lies in the window (its highlight's rectangle), and a volume row's track.
Sprite rowArea(const SettingsPanel& panel, SettingsRow row);
Sprite trackArea(const SettingsPanel& panel, SettingsRow row);

// The volume a press at window column x on a row's track stands for: the track's first pixel
// is silent, its last full scale.
int volumeAtTrack(const SettingsPanel& panel, int x);

// What a frame of the open panel did.
enum class PanelResult { open, close };

// The keyboard's walk goes on past the last row to the three entries under the panel: Keys,
// Export and Import.
inline constexpr int keysEntry = settingsRowCount;
inline constexpr int exportEntry = settingsRowCount + 1;
inline constexpr int importEntry = settingsRowCount + 2;
inline constexpr int noEntry = -1;

// The keys the events gave (arrows, Enter) in order: up and down pick a row or an entry, left
// and right change a row or go from one entry to the next, Enter flips a switch. The entry
// Enter pressed (keysEntry, exportEntry, importEntry), or noEntry.
int applyPanelKeys(SettingsPanel& panel, Settings& settings, const std::vector<Action>& keys);

// Draws the open panel for these settings and acts on a press: a switch's row flips it, a
// track sets the volume under the pointer and, while the button stays `held`, follows the
// pointer wherever it goes (a drag), the cross closes the panel. A press acts once: the
// caller clears it when `acted` comes back true.
PanelResult showSettingsPanel(SettingsPanel& panel, Settings& settings, const PointerView& pointer, bool held,
                              bool& acted);
