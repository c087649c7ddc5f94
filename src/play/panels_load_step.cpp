#include "play/panels_load_step.h"

#include <algorithm>

#include "play/game.h"
#include "play/play_pictures.h"

namespace {

// One more piece of what the first frame left unbuilt, in the order a player meets them.
// False once there is nothing left.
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

bool panelsMade(const Game& game)
{
    return game.audio.playSoundsLoaded && game.help.loaded && game.volumeIndicator.loaded &&
           game.settingsPanel.loaded;
}

void loadPanels(Game& game)
{
    SettingsPanel& panel = game.settingsPanel;
    if (panelsMade(game)) {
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
    const GameState& state = game.state;
    const auto& actions = game.input.actions;
    const bool pressed = std::any_of(actions.begin(), actions.end(), [](const ActionState& a) { return a.pressed; });
    // The small ones go with any press and with play: a sound of play may be heard, and a change
    // of the levels told, in the frame of any press. The help and the panel, the dear ones, only
    // in the frame that shows them, so that the press that starts play does not make them too.
    bool& madeNow = game.playPictures.madeAtOnceThisFrame;
    if (pressed || !state.inTitle() || state.settingsOpen || state.helpOpen || state.slotListOpen) {
        if (!game.audio.playSoundsLoaded) {
            loadPlaySounds(game.audio, game.settings.soundVolume);
            madeNow = true;
        }
        if (!game.volumeIndicator.loaded) {
            loadVolumeIndicator(game.volumeIndicator, texts);
            madeNow = true;
        }
    }
    if (state.helpOpen && !game.help.loaded) {
        loadHelpOverlay(game.help, texts, game.settings.keys);
        madeNow = true;
    }
    if (state.settingsOpen && !panel.loaded) {
        loadSettingsPanel(panel, texts);
        madeNow = true;
    }
}

void loadPanelsAhead(Game& game)
{
    SettingsPanel& panel = game.settingsPanel;
    if (!panel.gearLoaded || panel.framesSinceGear++ == 0) {
        return;
    }
    // Not in a frame that made something for its own use: it has had its share.
    if (game.playPictures.madeAtOnceThisFrame) {
        return;
    }
    if (!buildNextPiece(game, textsFor(game.hud.language))) {
        makePlayPictureAhead(game);
    }
}
