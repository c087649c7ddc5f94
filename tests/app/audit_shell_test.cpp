// The order in which start-up reads its files, seen from outside: every file the game opens
// under data/ is recorded by the kernel while the real start-up runs.
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>

#include "support/game_fixture.h"

namespace fs = std::filesystem;

namespace {

// A private copy of the content tree, so that no other test process opening the same files
// can slip events into the record.
class StartupOpenOrder : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        previous = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "quendrath-open-order-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        ASSERT_NE(mkdtemp(buffer.data()), nullptr);
        root = buffer.data();
        const fs::path source = fs::path(QUENDRATH_SOURCE_DIR) / "data";
        for (const char* folder : {"img", "ttf", "audio", "map"}) {
            fs::create_directories(root / "data" / folder);
            fs::copy(source / folder, root / "data" / folder, fs::copy_options::recursive);
        }
        fs::create_directory(root / "data" / "save");

        watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watcher, 0);
        for (const auto& entry : fs::recursive_directory_iterator(root / "data")) {
            if (entry.is_directory()) {
                const int wd = inotify_add_watch(watcher, entry.path().c_str(), IN_OPEN);
                ASSERT_GE(wd, 0);
                folders[wd] = fs::relative(entry.path(), root).string();
            }
        }
        fs::current_path(root);
    }

    void TearDown() override
    {
        GameFixture::TearDown();
        if (watcher >= 0) {
            close(watcher);
        }
        std::error_code ignored;
        fs::current_path(previous, ignored);
        fs::remove_all(root, ignored);
    }

    // The files opened since the watch began, in order; a file opened twice in a row counts once.
    std::vector<std::string> opened()
    {
        std::vector<std::string> names;
        std::array<char, 65536> buffer{};
        for (;;) {
            const ssize_t length = read(watcher, buffer.data(), buffer.size());
            if (length <= 0) {
                break;
            }
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                if ((event->mask & IN_ISDIR) == 0 && event->len > 0) {
                    const std::string name = folders[event->wd] + "/" + event->name;
                    if (names.empty() || names.back() != name) {
                        names.push_back(name);
                    }
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return names;
    }

    fs::path previous;
    fs::path root;
    int watcher = -1;
    std::map<int, std::string> folders;
};

void addNumbered(std::vector<std::string>& names, const std::string& prefix, int count)
{
    for (int n = 1; n <= count; ++n) {
        names.push_back(prefix + std::to_string(n) + ".png");
    }
}

// Start-up reads what the title's first frame shows and no more; the first frame reads what it
// adds (the Load button's pictures, the gear, the help's hint and the font of its labels), and
// not one picture of play.
// Play's pictures follow in the frames after, each file once, in the order of their pieces; the
// game-over picture is not among them (the screen that shows it reads it).
TEST_F(StartupOpenOrder, ReadsEveryFileInTheOrderOfItsStartupStepAndBlock)
{
    startGame();
    const std::vector<std::string> atStart = {
        "data/img/cursor.png", "data/img/icon.png", "data/img/cursor_attack.png", "data/img/cursor_noway.png",
        "data/audio/Sorvaline.ogg", "data/audio/sfx_button.wav", "data/img/bg_menu.png", "data/img/logo.png",
        "data/img/button_hover.png", "data/img/button_ng_n.png", "data/img/button_load_n.png",
        "data/img/button_save_n.png", "data/img/button_exit_n.png",
    };
    EXPECT_EQ(opened(), atStart);

    frame();
    const std::vector<std::string> firstFrame = opened();
    const std::vector<std::string> firstFrameExpected = {
        "data/img/button_resume_n.png", "data/img/button_title_n.png", "data/img/button_load_off.png",
        "data/img/ui/gear_n.png",       "data/img/ui/gear_hover.png",  "data/img/ui/hint_plate.png",
        "data/ttf/LC.ttf"};
    EXPECT_EQ(firstFrame, firstFrameExpected);

    std::vector<std::string> play;
    addNumbered(play, "data/img/texture/", 14);
    play.push_back("data/map/map01.txt");
    addNumbered(play, "data/img/player_anim/down/player_down_", 8);
    addNumbered(play, "data/img/player_anim/up/player_up_", 8);
    addNumbered(play, "data/img/player_anim/left/player_left_", 10);
    addNumbered(play, "data/img/player_anim/right/player_right_", 10);
    play.push_back("data/img/sign.png");
    addNumbered(play, "data/img/dark_elf_anim/dark_elf_", 8);
    for (const char* name :
         {"data/img/warp_anim/01.png", "data/img/warp_anim/02.png",
          "data/img/warp_anim/03.png", "data/img/warp_anim/04.png", "data/img/warp_anim/05.png",
          "data/img/warp_anim/06.png", "data/img/interface.png", "data/img/lifebar_bg.png", "data/img/lifebar.png",
          "data/img/inv.png", "data/img/cell.png"}) {
        play.push_back(name);
    }
    // What the hero finds, after the inventory that shows it.
    for (const char* name : {"data/img/items/potion.png", "data/img/items/seal_left.png", "data/img/items/seal_right.png",
                             "data/img/items/door_sealed.png", "data/img/items/door_open.png",
                             "data/img/items/glint.png"}) {
        play.push_back(name);
    }

    // The title waits: the panels and the sounds of play come first, then play's pictures.
    std::vector<std::string> later;
    for (int n = 0; n < 30; ++n) {
        frame();
        const std::vector<std::string> more = opened();
        later.insert(later.end(), more.begin(), more.end());
    }
    std::vector<std::string> playOpened;
    std::copy_if(later.begin(), later.end(), std::back_inserter(playOpened), [&](const std::string& name) {
        return std::find(play.begin(), play.end(), name) != play.end();
    });
    EXPECT_EQ(playOpened, play);
    // Nothing of play came before the last of the panels.
    const auto panel = std::find(later.begin(), later.end(), "data/img/ui/settings_panel.png");
    ASSERT_NE(panel, later.end());
    EXPECT_EQ(std::find_first_of(later.begin(), panel, play.begin(), play.end()), panel);
}

}  // namespace
