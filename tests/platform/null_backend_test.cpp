/*
 * Tests the headless backend through the kit fixture. A trace records each draw with the render
 * state in force, and KitTraceOnly can narrow it to some operations. A parsed input script sets
 * keys and pad bits per message pump, and single-pump presses override it. A frame limit closes
 * the window, the tick clock advances only by WinSleep, platform calls leave the SSE control word
 * as they found it, and pixel shaders are accepted by file name. ParseInputScript's rejection of
 * malformed lines is checked too.
 */
#include "platform/base/fpu.h"
#include "platform/kit.h"
#include "platform/null/input_script.h"
#include "platform/winapi.h"
#include "tests/support/kit_fixture.h"

class NullBackendTest : public KitTest {};

TEST_F(NullBackendTest, TraceRecordsDrawsWithTheStateInForce)
{
    ASSERT_TRUE(WriteTestPng("img/b.png", 8, 8));
    int32_t img = GfxLoadImage("img/b.png", 0);
    KitTraceClear();

    GfxSetBlendMode(KitBlendAdd, 300);  // the parameter clamps to 255
    GfxSetBright(254, 254, 254);
    GfxDrawImageRotated(100, 50, 1.5, 0.25, img, 1, 0);
    GfxSetBlendMode(KitBlendNone, 0);
    GfxSetFilterMode(KitFilterBilinear);
    GfxDrawBox(0, 0, 640, 480, GfxColor(0, 0, 0), 1);
    FntDrawFormat(580, 470, GfxColor(255, 255, 255), 0, "%.1f fps", 60.0);

    // Calls picks the records of one operation; each carries the call's arguments and the state
    // when it was made.
    auto rotated = Calls(KitOp::GfxDrawImageRotated);
    ASSERT_EQ(rotated.size(), 1u);
    EXPECT_EQ(rotated[0].IntArg(0), 100);
    EXPECT_EQ(rotated[0].Arg(2), 1.5);
    EXPECT_EQ(rotated[0].IntArg(4), img);
    EXPECT_EQ(rotated[0].state.blend, KitBlendAdd);
    EXPECT_EQ(rotated[0].state.blendParam, 255);
    EXPECT_EQ(rotated[0].state.brightR, 254);

    auto box = Calls(KitOp::GfxDrawBox);
    ASSERT_EQ(box.size(), 1u);
    // The box comes after the second blend and filter calls, so its record shows those, not the
    // rotated draw's.
    EXPECT_EQ(box[0].state.blend, KitBlendNone);
    EXPECT_EQ(box[0].state.filter, KitFilterBilinear);

    auto text = Calls(KitOp::FntDrawFormat);
    ASSERT_EQ(text.size(), 1u);
    // Text is recorded already formatted, so "%.1f" with 60.0 reads "60.0 fps".
    EXPECT_EQ(text[0].text, "60.0 fps");

    // The order of the whole sequence.
    std::vector<KitOp> ops;
    for (const TraceRecord& r : KitTrace())
        ops.push_back(r.op);
    EXPECT_EQ(ops, (std::vector<KitOp>{KitOp::GfxSetBlendMode, KitOp::GfxSetBright,
                                       KitOp::GfxDrawImageRotated, KitOp::GfxSetBlendMode,
                                       KitOp::GfxSetFilterMode, KitOp::GfxDrawBox,
                                       KitOp::FntDrawFormat}));
}

// A trace kept to some operations records their calls with the state in
// force, and nothing else.
TEST_F(NullBackendTest, TraceKeptToSomeOperationsRecordsOnlyThose)
{
    int32_t img = GfxCreateImage(8, 8, 0);
    // Limiting comes before clearing, so the blend call and rotated draw below leave no record.
    KitTraceOnly({KitOp::SndPlay, KitOp::GfxDrawBox});
    KitTraceClear();
    GfxSetBlendMode(KitBlendAdd, 128);
    GfxDrawImageRotated(10, 10, 1.0, 0.0, img, 1, 0);
    GfxDrawBox(0, 0, 4, 4, GfxColor(0, 0, 0), 1);
    SndPlay(77, 0, 0);
    ASSERT_EQ(KitTrace().size(), 2u);
    EXPECT_EQ(KitTrace()[0].op, KitOp::GfxDrawBox);
    // The box was recorded alone but still carries the additive blend set by the unrecorded call.
    EXPECT_EQ(KitTrace()[0].state.blend, KitBlendAdd);
    EXPECT_EQ(KitTrace()[1].op, KitOp::SndPlay);
    // Narrowing the trace leaves it enabled; only KitTraceEnable turns it off.
    EXPECT_TRUE(KitTraceEnabled());
    KitTraceEnable(false);
    EXPECT_FALSE(KitTraceEnabled());
}

TEST_F(NullBackendTest, ScriptedInputDrivesKeysFrameByFrame)
{
    std::vector<InputScriptStep> steps;
    std::string error;
    // Each line names a pump and the full set held from then on; "#" lines are skipped, and "Z"
    // and "z" are the same key.
    ASSERT_TRUE(ParseInputScript("# shoot, then move left with a pad button\n"
                                 "1 Z\n"
                                 "3 z left pad=0x12\n"
                                 "4\n",
                                 steps, error))
        << error;
    null().SetScript(steps);

    struct Expect {
        bool z, left;
        int32_t pad;
    };
    // Pump 0 has nothing, pumps 1 and 2 hold Z, pump 3 adds Left and pad bits 0x12, and from pump
    // 4 on nothing is held.
    const Expect frames[] = {{false, false, 0}, {true, false, 0}, {true, false, 0},
                             {true, true, 0x12}, {false, false, 0}, {false, false, 0}};
    for (const Expect& e : frames) {
        ASSERT_EQ(SysProcessMessages(), 0);
        uint8_t keys[256];
        InpGetKeyboardState(keys);
        EXPECT_EQ(keys[KitKeyZ] != 0, e.z);
        EXPECT_EQ(InpIsKeyDown(KitKeyLeft) != 0, e.left);
        EXPECT_EQ(InpGetPadBits(1), e.pad);
    }
}

// Keys pressed for one pump stand in for the script's on that pump alone,
// also on a pump where the script itself changes.
TEST_F(NullBackendTest, KeysPressedForOnePumpGiveWayToTheScript)
{
    std::vector<InputScriptStep> steps;
    std::string error;
    ASSERT_TRUE(ParseInputScript("0 z\n4 left\n", steps, error)) << error;
    null().SetScript(steps);
    uint8_t escape[256] = {};
    escape[KitKeyEscape] = 1;
    // pump: 0 z, 1 z, 2 Escape, 3 z, 4 Escape (the script's left waits), 5 left
    const int32_t pressedAt[] = {2, 4};
    const char* want[] = {"z", "z", "esc", "z", "esc", "left"};
    for (int32_t pump = 0; pump < 6; ++pump) {
        // Escape is pressed for pumps 2 and 4; on pump 4 it also delays the script's switch to
        // Left until pump 5.
        if (pump == pressedAt[0] || pump == pressedAt[1])
            null().PressOnNextPump(escape, 0);
        ASSERT_EQ(SysProcessMessages(), 0);
        const std::string got = InpIsKeyDown(KitKeyEscape) ? "esc" : InpIsKeyDown(KitKeyZ) ? "z" : InpIsKeyDown(KitKeyLeft) ? "left" : "";
        EXPECT_EQ(got, want[pump]) << "pump " << pump;
        // Exactly one key down on every pump shows the press replaces the script's keys rather
        // than adding to them.
        EXPECT_EQ(InpIsKeyDown(KitKeyZ) + InpIsKeyDown(KitKeyEscape) + InpIsKeyDown(KitKeyLeft), 1) << "pump " << pump;
    }
}

TEST(InputScript, RejectsBadLines)
{
    std::vector<InputScriptStep> steps;
    std::string error;
    // Rejected, in order: a frame that is not a number, frames going backwards, an unknown key
    // name, pad bits above 0xFFFF, and a negative frame; each sets an error text.
    for (const char* bad : {"x Z\n", "5 Z\n3 X\n", "1 NOKEY\n", "1 pad=0x10000\n", "-1\n"}) {
        EXPECT_FALSE(ParseInputScript(bad, steps, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(NullBackendTest, WindowClosesAfterTheFrameLimit)
{
    // With a limit of 3 the first three pumps report 0; every later pump reports the window
    // closed.
    null().SetFrameLimit(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(SysProcessMessages(), 0);
    EXPECT_NE(SysProcessMessages(), 0);
    EXPECT_NE(SysProcessMessages(), 0);  // stays closed
}

TEST_F(NullBackendTest, ClockMovesOnlyWhenTheGameSleeps)
{
    int32_t t0 = SysGetTickMs();
    // The clock starts away from 0 and repeated reads return the same tick until the game sleeps.
    EXPECT_NE(t0, 0);
    EXPECT_EQ(SysGetTickMs(), t0);
    WinSleep(16);
    EXPECT_EQ(SysGetTickMs(), t0 + 16);
}

TEST_F(NullBackendTest, PlatformCallsLeaveTheSseControlAlone)
{
    // The control word is read before any platform work; loading, clearing, drawing and presenting
    // must leave it unchanged.
    uint32_t before = FpuSseControl();
    ASSERT_TRUE(WriteTestPng("img/c.png", 4, 4));
    int32_t img = GfxLoadImage("img/c.png", 0);
    GfxClearScreen();
    GfxDrawImage(0, 0, img, 1);
    GfxPresent();
    EXPECT_EQ(FpuSseControl(), before);
    EXPECT_TRUE(FpuIsGameMode());
}

TEST_F(NullBackendTest, ShadersAreChosenByFileName)
{
    dir->WriteFile("GameData/shader/Ripple.pso", "bytecode");
    dir->WriteFile("GameData/shader/Other.pso", "bytecode");
    EXPECT_GT(GfxLoadPixelShader("GAMEDATA//shader//Ripple.pso"), 0);
    EXPECT_EQ(GfxLoadPixelShader("GAMEDATA//shader//Mosaic.pso"), -1);  // missing file
    // The file exists with the same content as Ripple.pso, so only the name decides that it is
    // refused.
    EXPECT_EQ(GfxLoadPixelShader("GAMEDATA//shader//Other.pso"), -1);   // unknown program
    GfxDeleteAllShaders();
    EXPECT_EQ(gKit.shaders.Size(), 0u);
}
