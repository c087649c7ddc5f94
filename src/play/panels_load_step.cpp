#include "play/panels_load_step.h"

#include <algorithm>

#include "play/game.h"

namespace {

// One more piece of what the first frame left unbuilt, in the order a player meets them; the
// panel comes last, so that once it is loaded every piece is, as the language and key steps
// expect. False once there is nothing left.
bool buildNextPiece(Game& game, const Texts& texts)
{
    if (!game.audio.playSoundsLoaded) {
        loadPlaySounds(game.audio, game.settings.soundVolume);
    } else if (!game.help.loaded) {
        loadHelpOverlay(game.help, texts, game.settings.keys);
    } else if (!game.volumeIndicator.loaded) {
        loadVolumeIndicator(game.volumeIndicator, texts);
    } else if (!game.settingsPanel.loaded) {
        loadSettingsPanel(game.settingsPanel, texts);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void loadPanels(Game& game)
{
    SettingsPanel& panel = game.settingsPanel;
    if (panel.loaded) {
        return;
    }
    const Texts& texts = textsFor(game.hud.language);
    if (!panel.gearLoaded) {
        loadSettingsGear(panel);
        loadHelpHint(game.help, texts, game.settings.keys);
        // The levels a change is told against are the first frame's, whenever the
        // indicator itself is made.
        game.volumeIndicator.lastMusic = game.settings.musicVolume;
        game.volumeIndicator.lastSound = game.settings.soundVolume;
        game.volumeIndicator.lastMuted = game.state.muted;
    }
    const auto& actions = game.input.actions;
    const bool pressed = std::any_of(actions.begin(), actions.end(), [](const ActionState& a) { return a.pressed; });
    if (pressed || !game.state.inTitle() || game.state.settingsOpen || game.state.helpOpen || game.state.slotListOpen) {
        while (buildNextPiece(game, texts)) {
        }
    }
}

void loadPanelsAhead(Game& game)
{
    SettingsPanel& panel = game.settingsPanel;
    if (panel.loaded || !panel.gearLoaded) {
        return;
    }
    if (panel.framesSinceGear++ > 0) {
        buildNextPiece(game, textsFor(game.hud.language));
    }
}
