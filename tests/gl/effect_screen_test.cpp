// Screenshots of the spell-card declaration and of the stage-clear tally,
// drawn by the real backend from the stand-in data. Each test also writes
// its screenshot as a PNG under the build tree's screenshots folder.
#include "play/boss.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "play/player.h"
#include "play/stage_state.h"
#include "play/talk.h"
#include "play/talk_file.h"
#include "play/talk_scene.h"
#include "services/game.h"
#include "services/registries.h"
#include "services/stage_number.h"
#include "tests/gl/data_screen_fixture.h"

namespace {

constexpr const char* kCardName = "灯符「試しの灯火」";

class EffectScreenTest : public DataScreenTest {
protected:
    void SetUp() override
    {
        DataScreenTest::SetUp();
        gPlayer.y = 400;
    }

    // One drawing pass of the layers these effects use, on a black screen.
    static void DrawFrames(int32_t frames)
    {
        for (int32_t i = 0; i < frames; ++i) {
            GfxClearScreen();
            gEffectManager.RunLayer(5);
            gEffectManager.RunLayer(8);
        }
    }
};

// The frame flies in under the cut-in; once the cut-in has gone the frame
// and the name sit at the top with the bonus line under them.
TEST_F(EffectScreenTest, SpellCardDeclaration)
{
    gBoss.present = 1;
    gBoss.spellActive = 1;
    gBoss.spellName = kCardName;
    gBoss.bonus = 1234560;
    gBoss.captures = 3;
    gBoss.attempts = 7;
    gEffectManager.Spawn(0, 0, "SPELLFRAME", gImageRegistry.Get("SPELLFRAME"), 8, 0, 0);
    gEffectManager.Spawn(0, 0, "SPELLNAME", 0, 8, 0, 0);
    gEffectManager.Spawn(0, 0, "CUTIN", gImageRegistry.Get("PEMBAPIC"), 5, 0, 0);
    DrawFrames(50);
    Shoot("spell_card_fly_in");
    EXPECT_GT(Lit({32, 16, 416, 380}), 30000);  // the portrait over the field

    DrawFrames(120);
    Shoot("spell_card_declared");
    // The frame, 256 x 32 centred on (288, 43), above the name's line.
    const Box frame = LitBounds({100, 0, 480, 37});
    EXPECT_EQ(frame.x1, 160);
    EXPECT_EQ(frame.y1, 27);
    EXPECT_EQ(frame.x2, 416);
    auto white = [](const Rgb& c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    auto cyan = [](const Rgb& c) { return c.r < 160 && c.g > 200 && c.b > 200; };
    EXPECT_GT(Count({220, 38, 420, 58}, white), 40);  // the name, right-aligned at 411
    EXPECT_GT(Count({160, 57, 200, 72}, cyan), 10);   // "Bonus"
    EXPECT_GT(Count({295, 57, 345, 72}, cyan), 10);   // "History"
    EXPECT_GT(Count({240, 57, 290, 72}, white), 10);  // the bonus figure
    EXPECT_EQ(Lit({0, 80, 640, 480}), 0);
}

// The tally at full alpha: the caption, the two terms and their values.
TEST_F(EffectScreenTest, StageClearTally)
{
    gGameStatus.lives = 3;
    gEffectManager.Spawn(0, 0, "STAGECLEAR", 0, 8, 2, 0);
    DrawFrames(31);
    Shoot("stage_clear");
    auto pink = [](const Rgb& c) { return c.r > 200 && c.g > 90 && c.g < 170 && c.b > 90 && c.b < 170; };
    auto white = [](const Rgb& c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    EXPECT_GT(Count({124, 120, 420, 160}, pink), 100);   // "STAGE CLEAR"
    EXPECT_GT(Count({54, 170, 240, 196}, white), 60);    // "LIFE×10000000"
    EXPECT_GT(Count({241, 170, 420, 196}, white), 40);   // " = 20000000"
    EXPECT_GT(Count({54, 200, 240, 226}, white), 60);    // "BOMB×1000000"
    EXPECT_GT(Count({241, 200, 420, 226}, white), 40);   // " = 2000000"
    EXPECT_EQ(Lit({0, 0, 640, 110}), 0);
    EXPECT_EQ(Lit({0, 240, 640, 480}), 0);
    EXPECT_EQ(Lit({0, 110, 50, 240}), 0);
}

// Every line the stages' scenes show is in the stand-in dialogue files, and
// every portrait and picture they name loads.
TEST_F(EffectScreenTest, EveryDialogueLineAndPictureLoads)
{
    for (int32_t stage = 1; stage <= kStageCount; ++stage) {
        for (const TalkScene& scene : TalkScenesOfStage(stage)) {
            const char* file = scene.ending ? TalkEndingFileOfStage(stage) : TalkFileOfStage(stage);
            std::vector<int32_t> lines = {scene.open.line};
            for (const TalkStep& s : scene.steps)
                for (int32_t step = s.first; s.kind == TalkStepKind::Wait && step <= s.last; ++step)
                    lines.push_back(step + s.lineOffset);
            gTalk.Reset();
            for (const int32_t line : lines) {
                TalkLine read;
                ASSERT_TRUE(ReadTalkLine(file, line, read)) << file << " line " << line;
                gTalk.ReadLine(file, line);
                const int32_t portrait = read.side == "LEFT" ? gTalk.leftPortrait : gTalk.rightPortrait;
                if (read.portrait != "SAME") {
                    EXPECT_GT(portrait, 0) << file << " line " << line << ": " << read.portrait;
                }
            }
            for (const TalkAction& a : scene.actions) {
                if (a.what != TalkDo::Picture)
                    continue;
                const int32_t picture = GfxLoadImage(a.path, 0);
                EXPECT_GT(picture, 0) << a.path;
                GfxDeleteHandle(picture, 0);
            }
        }
    }
    gTalk.Reset();
}

// A line of stage 1's scene: the speaker on the right, her balloon below
// with the text in black, the silent pilot darker on the left.
TEST_F(EffectScreenTest, DialogueWindow)
{
    gStageState.stage = 1;
    gTalk.Reset();
    for (int32_t line = 1; line <= 5; ++line)
        gTalk.ReadLine(TalkFileOfStage(1), line);
    ASSERT_EQ(gTalk.rightSpeaking, 1);
    gTalk.active = 1;
    gTalk.lineFrames = 2;
    GfxClearScreen();
    gTalk.Draw();
    Shoot("dialogue_window");
    auto dark = [](const Rgb& c) { return c.r < 40 && c.g < 40 && c.b < 40; };
    EXPECT_GT(Lit({68, 288, 452, 416}), 30000);      // the balloon
    EXPECT_GT(Count({98, 328, 300, 372}, dark), 40);  // speaker and text
    EXPECT_GT(Lit({150, 126, 400, 280}), 10000);      // the speaker's portrait
    EXPECT_GT(Lit({0, 146, 60, 480}), 5000);          // the other pilot, dimmed, left of the balloon
}

}  // namespace
