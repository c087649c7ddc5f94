#include "play/overlays_step.h"

#include "play/bindings_step.h"
#include "play/game.h"
#include "play/language_step.h"
#include "play/panels_load_step.h"
#include "play/save_step.h"
#include "play/sound_levels_step.h"

void overlaysStep(Game& game)
{
    loadPanels(game);
    loadPanelsAhead(game);
    nameBoundKeys(game);
    // The panel lives in the menus only: leaving them (New game, Save) closes it.
    if (game.state.settingsOpen && !game.state.inTitle() && !(game.state.playing() && game.state.paused)) {
        game.state.settingsOpen = false;
    }
    if (!game.state.settingsOpen) {
        game.input.panelKeys.clear();
        closeBindingsPage(game);
    }
    endMenuFrame(game.mainMenuFocus);
    endMenuFrame(game.pauseMenuFocus);
    endMenuFrame(game.gameOverFocus);
    applySoundLevels(game);
    // Over play and the menus alike: a settings change the file did not take is said in the
    // menu it was made in.
    noticeWhatWasStored(game);
    game.notice.drawFrame();
    if (game.state.helpOpen) {
        if (game.state.gameOver()) {
            game.state.helpOpen = false;
        } else {
            // Keys bound on the bindings page (or read from the file) show the next time the
            // help is drawn.
            if (game.help.shownKeys != game.settings.keys) {
                labelHelpOverlay(game.help, textsFor(game.hud.language), game.settings.keys);
            }
            drawHelpOverlay(game.help);
            usePress(game.input, Action::click);
        }
    }
    // Until it is made, the levels it would compare with are not taken yet (a change of the
    // player's is a press, which makes it at once).
    if (!game.volumeIndicator.loaded) {
        return;
    }
    noteVolumes(game.volumeIndicator, game.settings.musicVolume, game.settings.soundVolume, game.state.muted);
    stepVolumeIndicator(game.volumeIndicator, game.settings.musicVolume, game.settings.soundVolume,
                        game.state.muted);
}
