#include "play/language_step.h"

#include <SDL.h>

#include "gfx/sdl_handles.h"
#include "play/game.h"
#include "play/play_pictures.h"
#include "ui/key_names.h"
#include "ui/texts.h"

namespace {

// A worded picture swapped in place: the corner stays, the size comes from the new picture
// (the content checks hold it equal to the old one's), and the replaced texture is destroyed,
// since the only copy of it is this sprite. A picture that cannot be loaded leaves the old
// one showing.
void replacePicture(Sprite& sprite, Language language, const char* fileName)
{
    Sprite loaded;
    loadTexture(wordedPicturePath(language, fileName), loaded);
    if (loaded.texture == nullptr) {
        return;
    }
    const TextureHandle replaced(sprite.texture);
    sprite.texture = loaded.texture;
    sprite.w = loaded.w;
    sprite.h = loaded.h;
}

}  // namespace

void applyLanguage(Game& game, Language language)
{
    MainMenu& menu = game.menu;
    replacePicture(menu.newGameButton.normal, language, "button_ng_n.png");
    replacePicture(menu.loadButton.normal, language, "button_load_n.png");
    replacePicture(menu.saveButton.normal, language, "button_save_n.png");
    replacePicture(menu.exitButton.normal, language, "button_exit_n.png");
    if (menu.slotPicturesLoaded) {
        replacePicture(menu.resumeButton.normal, language, "button_resume_n.png");
        replacePicture(menu.titleButton.normal, language, "button_title_n.png");
        replacePicture(menu.loadButtonOff, language, "button_load_off.png");
    }
    // Play's pictures not made yet are made in the language of their moment.
    if (playPieceMade(game, PlayPiece::inventory)) {
        replacePicture(game.hud.inventoryPanel, language, "inv.png");
    }
    if (playPieceMade(game, PlayPiece::gameOver)) {
        replacePicture(game.gameOverPicture, language, "game_over.png");
    }
    const Texts& texts = textsFor(language);
    // The panels' labels exist once the panel is made, in the language of that moment; each is
    // made on its own, the settings panel, the help and the volume plate in any order.
    if (game.settingsPanel.loaded) {
        labelSettingsPanel(game.settingsPanel, texts);
    }
    if (game.help.loaded) {
        labelHelpOverlay(game.help, texts, game.settings.keys);
    }
    if (game.volumeIndicator.loaded) {
        labelVolumeIndicator(game.volumeIndicator, texts);
    }
    game.hud.language = language;
    game.settings.language = language;
    nameBoundKeys(game);
}

void nameBoundKeys(Game& game)
{
    const Language language = game.hud.language;
    const KeyBindings& keys = game.settings.keys;
    // On a touchscreen the prompt and the hint's line are tapped (play/touch_step.h).
    const Texts& texts = textsFor(language);
    if (playPieceMade(game, PlayPiece::marker)) {
        game.warpPrompt.setText(game.touch.shown ? std::string(texts.tapPortalPrompt) : warpPromptText(language, keys));
    }
    if (playPieceMade(game, PlayPiece::gameOver)) {
        TextLabel& hint = game.gameOverHint;
        hint.setText(game.touch.shown ? std::string(texts.tapToStartAgain) : gameOverHintText(language, keys));
        hint.sprite.x = 400 - hint.sprite.w / 2;
        hint.sprite.y = gameOverHintY;
    }
    SettingsPanel& panel = game.settingsPanel;
    if (panel.loaded) {
        panel.footer2.setText(panelFooterText(language, keys));
        panel.footer2.sprite.x = panel.panel.x + (panel.panel.w - panel.footer2.sprite.w) / 2;
    }
    HelpOverlay& help = game.help;
    if (help.hintLoaded) {
        help.hint.setText(helpHintText(language, keys));
        help.hint.sprite.x = help.hintPlate.x + (help.hintPlate.w - help.hint.sprite.w) / 2;
    }
    if (game.volumeIndicator.loaded) {
        game.volumeIndicator.muted.setText(mutedIndicatorText(language, keys));
    }
    SlotList& list = game.slotList;
    if (list.panel.w > 0) {
        list.footer.setText(slotsFooterText(language, keys));
        list.footer.sprite.x = list.panel.x + (list.panel.w - list.footer.sprite.w) / 2;
    }
}
