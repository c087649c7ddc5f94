// Every sound the game keeps is held at its own size in the mixer's format: the mixer's
// converter leaves a mono sound made stereo in a buffer four times the file's samples, twice
// what the sound needs, and the game gives the rest back. The ambience loops are not held at
// all: they stream from their files.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "support/game_fixture.h"

class SoundSizes : public GameFixture {};

TEST_F(SoundSizes, EverySoundIsHeldAtItsOwnLength)
{
#if !defined(__GLIBC__)
    GTEST_SKIP() << "the size of a block is asked of glibc's allocator";
#else
    startPlaying();
    ASSERT_TRUE(game->audio.playSoundsLoaded);
    std::vector<const Mix_Chunk*> chunks = {game->audio.clickSound};
    chunks.insert(chunks.end(), game->audio.sounds.begin(), game->audio.sounds.end());
    for (const Mix_Chunk* chunk : chunks) {
        ASSERT_NE(chunk, nullptr);
        // Stereo, 16 bits: four bytes a sample frame, as the mixer was opened.
        EXPECT_EQ(chunk->alen % 4, 0u);
        const size_t held = malloc_usable_size(chunk->abuf);
        EXPECT_GE(held, chunk->alen);
        // What the allocator adds: a few bytes on the heap, a page's rounding for a large one.
        EXPECT_LE(held, chunk->alen + chunk->alen / 4 + 64) << "a sound of " << chunk->alen << " bytes";
    }
#endif
}
