// Which path to the screen the game takes: the rule that tells a CPU rasteriser from a GPU by
// OpenGL's renderer string, the words of the setting and the command line, and what start-up
// picks where there is no OpenGL at all (SDL's dummy driver).
#include <gtest/gtest.h>

#include <string>

#include "gfx/renderer_choice.h"
#include "gfx/renderer_probe.h"
#include "settings/settings.h"
#include "support/game_fixture.h"

TEST(RendererChoice, TellsRasterisersOnTheCpuFromGpus)
{
    struct Case {
        const char* renderer;
        bool onCpu;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Google SwiftShader", true},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)", true},
        {"GDI Generic", true},
        {"D3D12 (Microsoft Basic Render Driver)", true},
        // AMD's Mesa driver names LLVM too, as its shader compiler: a GPU all the same.
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl (NVIDIA GeForce RTX 3070)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drawsOnCpu(c.renderer), c.onCpu) << c.renderer;
    }
}

TEST(RendererChoice, NamesReadBackAndOthersDoNot)
{
    for (RendererChoice choice : {RendererChoice::automatic, RendererChoice::gpu, RendererChoice::software}) {
        EXPECT_EQ(rendererChoiceFromName(rendererChoiceName(choice)), choice);
    }
    for (const char* other : {"", "Auto", "opengl", "cpu", "software ", "gpu2"}) {
        EXPECT_FALSE(rendererChoiceFromName(other).has_value()) << other;
    }
}

TEST(RendererChoice, TheSettingIsKeptAndABadValueIsOneWarning)
{
    EXPECT_NE(formatSettings(Settings{}).find("renderer = auto\n"), std::string::npos);
    const SettingsRead read = parseSettings("renderer = software\n", "settings.ini");
    EXPECT_EQ(read.settings.renderer, RendererChoice::software);
    EXPECT_TRUE(read.warnings.empty());
    Settings gpu;
    gpu.renderer = RendererChoice::gpu;
    EXPECT_EQ(parseSettings(formatSettings(gpu), "settings.ini").settings.renderer, RendererChoice::gpu);
    const SettingsRead bad = parseSettings("renderer = gpu\nrenderer = vulkan\n", "settings.ini");
    EXPECT_EQ(bad.settings.renderer, RendererChoice::automatic);  // "the default is used"
    ASSERT_EQ(bad.warnings.size(), 1u);
    EXPECT_NE(bad.warnings[0].find("vulkan"), std::string::npos) << bad.warnings[0];
}

// The picks that need no OpenGL: asked for by name, by the setting or the command line.
TEST(RendererChoice, AnAskedPathIsTakenWithoutAskingOpenGl)
{
    const RendererPick software = pickRenderer(RendererChoice::software, true);
    EXPECT_TRUE(software.software);
    EXPECT_EQ(software.reason, RendererReason::askedForRun);
    EXPECT_NE(software.why.find("--renderer"), std::string::npos) << software.why;
    const RendererPick gpu = pickRenderer(RendererChoice::gpu);
    EXPECT_FALSE(gpu.software);
    EXPECT_EQ(gpu.reason, RendererReason::askedInSettings);
    EXPECT_TRUE(gpu.openGl.empty());
}

class RendererStart : public GameFixture {};

// SDL's dummy driver has no OpenGL: auto takes the software path, and says why (a machine
// without a GPU device is told before OpenGL is asked).
TEST_F(RendererStart, WithoutOpenGlAutoDrawsWithTheSoftwareRenderer)
{
    SDL_setenv("SDL_RENDER_DRIVER", "", 1);
    startGame();
    EXPECT_TRUE(game->rendererPick.software);
    std::string noGpu;
    EXPECT_EQ(game->rendererPick.reason, plainlyNoGpu(noGpu) ? RendererReason::noGpuDevice : RendererReason::noOpenGl);
    EXPECT_EQ(rendererName(gRenderer), "software");
    EXPECT_EQ(game->settingsPanel.running.reason, game->rendererPick.reason);
}

// SDL's own variable is the player's word to SDL, and stands.
TEST_F(RendererStart, SdlRenderDriverStandsUnderAuto)
{
    SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
    startGame();
    SDL_setenv("SDL_RENDER_DRIVER", "", 1);
    EXPECT_TRUE(game->rendererPick.software);
    EXPECT_EQ(game->rendererPick.reason, RendererReason::askedOfSdl);
}

// --renderer is for this run: the setting stays what the file holds.
TEST_F(RendererStart, TheCommandLinesChoiceIsNotKept)
{
    game->settingsFile.rendererForThisRun = RendererChoice::software;
    startGame();
    EXPECT_EQ(game->rendererPick.reason, RendererReason::askedForRun);
    EXPECT_EQ(game->settings.renderer, RendererChoice::automatic);
}
