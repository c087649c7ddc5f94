#include "play/settings_step.h"

#include "play/bindings_step.h"
#include "play/carry_step.h"
#include "play/display_step.h"
#include "play/game.h"
#include "play/language_step.h"
#include "play/panels_load_step.h"
#include "play/slots_step.h"

void menuSettingsStep(Game& game, bool mainMenu)
{
    loadPanels(game);
    InputState& input = game.input;
    if (mainMenu) {
        drawHelpHint(game.help);
    }
    if (game.state.helpOpen || game.state.slotListOpen || game.state.importQuestionOpen || game.state.leaveQuestionOpen) {
        game.settingsPanel.gear.normal.draw();
        return;
    }
    if (!game.state.settingsOpen) {
        if (game.settingsPanel.gear.show(pointerView(input))) {
            game.state.settingsOpen = true;
            input.panelKeys.clear();
            usePress(input, Action::click);
            playClick(game.audio);
        }
        return;
    }
    // The gear closes what it opened.
    if (game.settingsPanel.gear.show(pointerView(input))) {
        game.state.settingsOpen = false;
        usePress(input, Action::click);
        playClick(game.audio);
        return;
    }
    // The key bindings page stands in the panel's place while it is open.
    if (bindingsPageStep(game)) {
        input.panelKeys.clear();
        return;
    }
    const bool wasFullscreen = game.settings.fullscreen;
    const bool wasWholeNumber = game.settings.wholeNumberScaling;
    const int entryKeyed = applyPanelKeys(game.settingsPanel, game.settings, input.panelKeys);
    input.panelKeys.clear();
    if (entryKeyed == keysEntry) {
        // Enter on the Keys entry opens the page as a press on it does.
        game.bindingsPage.open = true;
        game.bindingsPage.capturingAction = -1;
        playClick(game.audio);
    } else if (entryKeyed != noEntry) {
        playClick(game.audio);
        if (entryKeyed == exportEntry) {
            exportFromMenu(game);
        } else {
            importFromMenu(game);
        }
    }
    carryEntriesUnderPanel(game);
    if (!game.state.settingsOpen) {
        return;  // the question an import asks stands in the panel's place
    }
    bool acted = false;
    const PanelResult result =
        showSettingsPanel(game.settingsPanel, game.settings, pointerView(input), input.of(Action::click).held, acted);
    if (acted) {
        usePress(input, Action::click);
        playClick(game.audio);
    }
    // The window follows the two display rows at once, as it follows F11; the frame's picture
    // is drawn at 800 x 600 whatever the window does, and the present shows it at the new fit.
    if (game.settings.fullscreen != wasFullscreen) {
        applyFullscreen(game);
    }
    if (game.settings.wholeNumberScaling != wasWholeNumber) {
        applyScaling(game);
    }
    // A language picked in the panel shows from the next frame on, pictures and all.
    if (game.settings.language != game.hud.language) {
        applyLanguage(game, game.settings.language);
    }
    if (result == PanelResult::close) {
        game.state.settingsOpen = false;
    } else {
        drawSaveFolder(game);
    }
}
