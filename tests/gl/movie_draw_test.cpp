// Movies drawn through the real renderer show the picture of their position.
#include "platform/core/mov.h"
#include "platform/winapi.h"
#include "tests/gl/gl_fixture.h"
#include "tools/movie_synth.h"

class MovieDrawTest : public GlTest {
protected:
    // The summed brightness of the 64x48 corner where the movie is drawn.
    long CornerBrightness() const
    {
        long sum = 0;
        for (int y = 0; y < 48; y += 4)
            for (int x = 0; x < 64; x += 4) {
                Rgb c = At(x, y);
                sum += c.r + c.g + c.b;
            }
        return sum;
    }
};

TEST_F(MovieDrawTest, TheDrawnPictureFollowsThePosition)
{
    MovieSynthSpec settings;
    settings.width = 64;
    settings.height = 48;
    settings.lengthMs = 2000;
    settings.keyframeFrames = 15;
    std::string error;
    dir->MakeDir("movie");
    ASSERT_TRUE(WriteSynthMovie(dir->Path() + "/movie/m.wmv", settings, error)) << error;
    int32_t movie = GfxLoadImage("movie/m.wmv", 0);
    ASSERT_GT(movie, 0);

    std::vector<long> seen;
    for (int32_t ms : {0, 900, 1800}) {
        MovSeek(movie, ms);
        GfxClearScreen();
        ASSERT_EQ(GfxDrawImage(0, 0, movie, 0), 0);
        ReadScreen();
        seen.push_back(CornerBrightness());
    }
    EXPECT_GT(seen[0], 0);  // the first picture is on screen, not an empty texture
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
    GfxDeleteHandle(movie, 0);
}
