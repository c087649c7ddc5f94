#pragma once
#include <optional>
#include <string>

#include "gfx/animation.h"
#include "gfx/renderer_choice.h"
#include "gfx/screen.h"
#include "gfx/sprite.h"
#include "gfx/text_label.h"
#include "hero/hero.h"
#include "hero/route_search.h"
#include "input/input_record.h"
#include "input/replay_file.h"
#include "monsters/monster.h"
#include "play/audio.h"
#include "play/carry_step.h"
#include "play/feedback_step.h"
#include "play/game_state.h"
#include "play/gamepad_step.h"
#include "play/play_pictures.h"
#include "play/quest_step.h"
#include "quest/quest.h"
#include "settings/settings_file.h"
#include "ui/bindings_page.h"
#include "ui/cursors.h"
#include "ui/help_overlay.h"
#include "ui/hud.h"
#include "ui/leave_question.h"
#include "ui/main_menu.h"
#include "ui/menu_focus.h"
#include "ui/notice.h"
#include "ui/settings_panel.h"
#include "ui/slot_list.h"
#include "ui/story_card.h"
#include "ui/touch_controls.h"
#include "ui/volume_indicator.h"
#include "world/world.h"

struct SDL_Window;

// Where the game-over hint's text begins, under the picture's title and rule.
inline constexpr int gameOverHintY = 324;

// The hero's cell and the pointer's cell of the latest route request. Until the first request
// there is none, and the two cells count as different.
struct LastClick {
    bool made = false;
    Cell heroCell;
    Cell pointerCell;

    bool sameCell() const { return made && heroCell == pointerCell; }
};

// Everything the frame loop owns. Start-up builds it, runFrame runs one frame on it, shutdown
// ends it (app/lifecycle.h); main and the frame tests drive the same three functions. The
// frame steps of play/ take it whole and hand each subsystem what it needs.
struct Game {
    GameState state;
    InputState input;
    SDL_Window* window = nullptr;
    RendererPick rendererPick;  // the path start-up took to the screen, and why
    bool verbose = false;       // --verbose: start-up says what it chose on stderr
    Screen screen;
    Cursors cursors;
    Audio audio;
    Settings settings;  // what the player chose; start-up reads it, every change writes it
    SettingsFile settingsFile;
    Gamepad gamepad;

    PlayPicturesMade playPictures;  // made on first need or ahead (play/play_pictures.h)
    World world;
    Hero hero;
    Sprite destinationMarker;
    int markerX = 0;  // markerPoint: the marker's corner for route walks
    int markerY = 0;
    bool markerPlaced = false;
    std::string route;  // the stored route string, the latest search result; the hero follows it
    int routedPress = 0;  // the left press (its pressCount) the latest route was searched for
    LastClick lastClick;
    bool keyWalking = false;  // the hero walks a step the walk keys asked for (play/key_walk.h)
    RouteSearch routeSearch;

    Animation warpAnimation;
    TextLabel warpPrompt;
    // The prompt's light outline, so its black letters read on dark ground too.
    TextLabel warpPromptEdge = labelInColour(0xcb, 0xdb, 0xfc);
    Monster elfA;
    Monster elfB;
    Quest quest;  // what the hero carries and took, the door, the ending's figures
    QuestView questView;
    StoryCard storyCard;  // the ending's
    // New game's, over the field above the HUD, the frozen world's dimming under it.
    StoryCard introCard = unveiledStoryCard(360, hudTop / 2);
    Feedback feedback;  // flashes, a fall's fade and the portal's veil: drawing only
    MainMenu menu;
    MenuFocus mainMenuFocus;   // the keyboard's walk through New game, Load, Exit
    MenuFocus pauseMenuFocus;  // and through Resume, Main menu, Load, Save, Exit
    MenuFocus gameOverFocus;   // and to Load on the game-over screen
    Hud hud;
    Notice notice;  // what the latest Save came to, for a moment
    bool saveBeingKept = false;      // a Save written; its notice waits for the browser's store
    bool autosaveBeingKept = false;  // an autosave written; only the browser's refusal is told
    Sprite gameOverPicture;
    // How to start again, naming the bound key: light letters edged in the veil's night blue.
    TextLabel gameOverHint = labelInColour(0xcb, 0xdb, 0xfc);
    TextLabel gameOverHintEdge = labelInColour(0x22, 0x20, 0x34);
    SettingsPanel settingsPanel;
    BindingsPage bindingsPage;
    HelpOverlay help;
    VolumeIndicator volumeIndicator;
    TouchControls touch;  // a touchscreen's pause, help, inventory and portal, after a touch

    // Where the slots and the autosave live, relative to the working directory like data/.
    std::string saveFolder = defaultSaveFolder;
    SlotList slotList;
    Carry carry;  // Export and Import, and the question before an import
    LeaveQuestion leaveQuestion;  // over the pause menu, when leaving would lose the game
    TextLabel saveFolderLabel;  // under the settings panel
    bool autosavedOnLeaving = false;  // the run's last autosave is written once
    // What this game's autosave may write over without keeping it as an older one: the text of
    // its own last autosave, or of the save it was loaded from; none for a new game.
    std::optional<std::string> ownAutosave;
    bool screenshotAsked = false;  // the screenshot key, this frame: taken before the present
    ReplaySession replay;  // recording this run, or playing a replay in the player's place
};
