// The screenshot key: the frame's own picture in a PNG file of the pictures folder, a notice
// naming it.
#include "support/game_fixture.h"

#include <SDL_image.h>

#include "gfx/sdl_handles.h"
#include "platform/pictures_folder.h"
#include "play/game.h"

namespace fs = std::filesystem;

namespace {

// Presses the screenshot key in a running game and compares the PNG with the pixels that frame
// showed. SetUp points XDG_PICTURES_DIR into the test's own tree, so the file lands where
// screenshots() lists it. The shown pixels have to be read between the frame that handles the key
// and the next one, because the notice is drawn from then on and is not in the file. The parser
// that reads the pictures folder from the desktop's text is tested apart, with no game.
class ScreenshotFrames : public GameInOwnTree {
protected:
    void SetUp() override
    {
        GameInOwnTree::SetUp();
        pictures = tree->root() / "Pictures";
        setenv("XDG_PICTURES_DIR", pictures.string().c_str(), 1);
#ifdef _WIN32
        setenv("USERPROFILE", tree->root().string().c_str(), 1);
#endif
    }
    void TearDown() override
    {
        GameInOwnTree::TearDown();
        unsetenv("XDG_PICTURES_DIR");
    }

    std::vector<fs::path> screenshots() const
    {
        std::vector<fs::path> found;
        // With an error code a folder that cannot be opened gives the end iterator, so before the
        // first screenshot the list is empty and nothing is thrown.
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(pictures / "Quendrath", ignored)) {
            found.push_back(entry.path());
        }
        return found;
    }

    fs::path pictures;
};

TEST_F(ScreenshotFrames, F12KeepsThePictureOfItsFrameAndNamesTheFile)
{
    startGame();
    startNewGame();
    clickFrameByFrame(420, 200);
    frame(20);  // the hero on its way, the HUD under it
    keyDown(SDLK_F12);
    frame();
    const std::vector<SDL_Color> shown = pixels(SDL_Rect{0, 0, 800, 600});
    keyUp(SDLK_F12);

    const std::vector<fs::path> files = screenshots();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".png");
    // rfind with position 0 tries only the start of the name, so this is a test for the prefix.
    EXPECT_EQ(files[0].filename().string().rfind("quendrath-", 0), 0u) << files[0];
    const SurfaceHandle read{IMG_Load(files[0].string().c_str())};
    ASSERT_TRUE(read) << IMG_GetError();
    // RGBA8888 is a packed format: red is the top byte of the Uint32 on any byte order, which the
    // shifts by 24, 16 and 8 below rely on. Alpha, the low byte, is not compared.
    const SurfaceHandle picture{SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA8888, 0)};
    ASSERT_EQ(picture->w, 800);
    ASSERT_EQ(picture->h, 600);
    int differing = 0;
    for (int y = 0; y < 600; ++y) {
        // pitch counts bytes and may be more than 800 * 4, so the row is found in bytes before the
        // cast to pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < 800; ++x) {
            const SDL_Color& c = shown[static_cast<size_t>(y * 800 + x)];
            const Uint32 value = row[x];
            if (static_cast<Uint8>(value >> 24) != c.r || static_cast<Uint8>(value >> 16) != c.g ||
                static_cast<Uint8>(value >> 8) != c.b) {
                ++differing;
            }
        }
    }
    EXPECT_EQ(differing, 0) << "of the frame's pixels differ in the file";

    // From the next frame on the notice names the file; the key held down takes no second one.
    keyDown(SDLK_F12, true);
    frame();
    EXPECT_TRUE(game->notice.shown());
    EXPECT_NE(game->notice.label.renderedText.find(files[0].filename().string()), std::string::npos)
        << game->notice.label.renderedText;
    EXPECT_EQ(screenshots().size(), 1u);

    // A second press is a second file beside the first, whatever the second's time.
    keyUp(SDLK_F12);
    frame();
    keyDown(SDLK_F12);
    frame();
    EXPECT_EQ(screenshots().size(), 2u);
}

TEST(PicturesFolder, TheDesktopsOwnNameForThePicturesFolderIsRead)
{
    // folder is the answer expected for the home folder /home/zoe, which takes the place of $HOME.
    // Empty means that the text names no folder to use.
    struct Case {
        const char* name;
        const char* text;
        const char* folder;
    } cases[] = {
        {"the usual file", "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                           "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/zoe/Bilder"},
        {"an absolute folder", "XDG_PICTURES_DIR=\"/data/photos\"\n", "/data/photos"},
        {"the later line wins", "XDG_PICTURES_DIR=\"$HOME/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"\n", "/home/zoe/b"},
        {"none named", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", ""},
        {"a relative folder", "XDG_PICTURES_DIR=\"Pictures\"\n", ""},
        {"a commented line", "# XDG_PICTURES_DIR=\"$HOME/old\"\n", ""},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(picturesDirOfUserDirs(one.text, "/home/zoe"), one.folder) << one.name;
    }
}

}  // namespace
