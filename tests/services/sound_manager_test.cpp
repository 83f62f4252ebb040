#include "platform/kit.h"
#include "services/sound_manager.h"
#include "tests/shell/fake_play.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/test_sound.h"

#include <cmath>
#include <limits>

namespace {

class SoundManagerTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        ResetGameObjects();
        ASSERT_TRUE(WriteTestOgg("music.ogg", TestLevel(44100, 0.25f)));
        ASSERT_TRUE(WriteTestWav("se.wav", TestLevel(4410, 0.25f)));
        for (int32_t slot = 0; slot < kMusicSlotCount; ++slot) {
            gSoundManager.SetSlot(SndLoad("music.ogg", 3, -1), slot);
            gSoundManager.PlaySlot(1000, slot);
        }
        KitTraceClear();
    }

    // The volumes set on slot 0's sound, in order.
    std::vector<int32_t> Slot0Volumes() const
    {
        std::vector<int32_t> out;
        for (const TraceRecord& r : Calls(KitOp::SndSetVolume))
            if (r.IntArg(0) == gSoundManager.bgmSlots[0])
                out.push_back(r.IntArg(1));
        return out;
    }

    // Fades with n = 120 for `calls` calls; true when the music was stopped.
    bool Fade(int calls)
    {
        for (int i = 0; i < calls; ++i)
            gSoundManager.FadeOutBgm(120);
        return !Calls(KitOp::SndStop).empty();
    }
};

}  // namespace

// From 153 the last of the 121 steps leaves a level a hair above 0 under the
// game's single-precision rounding: the slots go silent but keep playing, and
// the next call, whatever its n, stops them.
TEST_F(SoundManagerTest, AFadeFromTheDefaultVolumeStopsOneCallLate)
{
    gSoundManager.bgmVolume = 153.0;
    EXPECT_FALSE(Fade(121));
    std::vector<int32_t> levels = Slot0Volumes();
    ASSERT_EQ(levels.size(), 121u);
    EXPECT_EQ(std::vector<int32_t>(levels.begin(), levels.begin() + 5),
              (std::vector<int32_t>{153, 151, 150, 149, 147}));
    EXPECT_EQ(levels.back(), 0);
    EXPECT_GT(gSoundManager.fadeAmount, 153.0);
    EXPECT_EQ(gSoundManager.IsSlotPlaying(0), 1);

    KitTraceClear();
    gSoundManager.FadeOutBgm(1);
    EXPECT_EQ(Calls(KitOp::SndStop).size(), 3u);
    EXPECT_EQ(gSoundManager.fadeAmount, 0.0);
    EXPECT_EQ(gSoundManager.IsSlotPlaying(0), 0);
    // The stopping call's level lies a step below 0; then the music volume again.
    EXPECT_EQ(Slot0Volumes(), (std::vector<int32_t>{-1, 153}));
}

TEST_F(SoundManagerTest, AFadeFromOtherVolumesStopsOnItsLastStep)
{
    for (double volume : {255.0, 127.5}) {
        SCOPED_TRACE(volume);
        gSoundManager.bgmVolume = volume;
        KitTraceClear();
        EXPECT_FALSE(Fade(120));
        EXPECT_TRUE(Fade(1));
        EXPECT_EQ(gSoundManager.fadeAmount, 0.0);
        EXPECT_EQ(Slot0Volumes().back(), static_cast<int32_t>(volume));
        for (int32_t slot = 0; slot < kMusicSlotCount; ++slot)
            gSoundManager.PlaySlot(0, slot);
    }
}

TEST_F(SoundManagerTest, EffectsPlayOnceAtTheEffectVolumeTimesTheFactor)
{
    gSoundManager.LoadEffect("SHOT", "se.wav");
    const int32_t shot = gSoundManager.effects.Get("SHOT");
    ASSERT_GT(shot, 0);
    EXPECT_EQ(Calls(KitOp::SndLoad).at(0).IntArg(0), 3);  // three overlapping plays

    const struct {
        double seVolume;
        double factor;
        int32_t volume;
    } cases[] = {{153.0, 0.5, 76}, {153.0, 1.0, 153}, {12.75, 1.0, 12}, {12.75, 0.5, 6}, {-1.0, 1.0, -1}};
    for (const auto& c : cases) {
        KitTraceClear();
        gSoundManager.seVolume = c.seVolume;
        gSoundManager.PlayEffect("SHOT", c.factor);
        auto set = Calls(KitOp::SndSetVolume);
        auto play = Calls(KitOp::SndPlay);
        ASSERT_EQ(set.size(), 1u);
        ASSERT_EQ(play.size(), 1u);
        EXPECT_EQ(set[0].IntArg(1), c.volume) << c.seVolume << " x " << c.factor;
        EXPECT_EQ(play[0].IntArg(0), shot);
        EXPECT_EQ(play[0].IntArg(1), KitPlayOnce);
        EXPECT_EQ(play[0].IntArg(2), 1);  // from its start
    }
    EXPECT_EQ(gSoundManager.lastEffect, shot);

    gSoundManager.PlayEffect("NOSUCHSE", 1.0);
    EXPECT_EQ(gSoundManager.lastEffect, 0);
    EXPECT_EQ(gSoundManager.effects.Size(), 2u);
}

TEST_F(SoundManagerTest, SlotsResumeLoopedAndIgnoreOtherSlotNumbers)
{
    gSoundManager.bgmVolume = 12.75;
    gSoundManager.StopSlots(1, 0, 2);  // only a flag of exactly 1 stops
    EXPECT_EQ(gSoundManager.IsSlotPlaying(0), 0);
    EXPECT_EQ(gSoundManager.IsSlotPlaying(1), 1);
    EXPECT_EQ(gSoundManager.IsSlotPlaying(2), 1);
    EXPECT_EQ(gSoundManager.IsSlotPlaying(3), -1);
    EXPECT_EQ(gSoundManager.IsSlotPlaying(-1), -1);

    KitTraceClear();
    gSoundManager.PlaySlot(29432, 0);
    const int32_t music = gSoundManager.bgmSlots[0];
    auto volume = Calls(KitOp::SndSetVolume);
    auto loop = Calls(KitOp::SndSetLoopPosition);
    auto play = Calls(KitOp::SndPlay);
    ASSERT_EQ(volume.size(), 1u);
    EXPECT_EQ(volume[0].IntArg(1), 12);
    ASSERT_EQ(loop.size(), 1u);
    EXPECT_EQ(loop[0].IntArg(1), 29432);
    ASSERT_EQ(play.size(), 1u);
    EXPECT_EQ(play[0].IntArg(0), music);
    EXPECT_EQ(play[0].IntArg(1), KitPlayLoop);
    EXPECT_EQ(play[0].IntArg(2), 0);  // resumes where it stopped

    KitTraceClear();
    gSoundManager.PlaySlot(0, 3);
    gSoundManager.SetSlotVolume(-1, 100);
    gSoundManager.SetSlot(99, 3);
    EXPECT_TRUE(KitTrace().empty());
    EXPECT_EQ(gSoundManager.bgmSlots[0], music);
}

// Music put into a slot releases what the slot held (it would otherwise
// stay loaded, and playing, with nothing left to stop it).
TEST_F(SoundManagerTest, ASlotReleasesTheMusicItHeldWhenGivenAnother)
{
    const int32_t old = gSoundManager.bgmSlots[0];
    const int32_t next = SndLoad("music.ogg", 3, -1);
    gSoundManager.SetSlot(next, 0);
    gSoundManager.SetSlot(next, 0);
    const auto deletes = Calls(KitOp::GfxDeleteHandle);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].IntArg(0), old);
    EXPECT_EQ(SndIsPlaying(old), 0);  // it was playing
    EXPECT_EQ(gSoundManager.bgmSlots[0], next);
}

TEST_F(SoundManagerTest, DeletedMusicKeepsItsNumberInTheSlot)
{
    const int32_t music = gSoundManager.bgmSlots[1];
    gSoundManager.DeleteBgm();
    EXPECT_EQ(Calls(KitOp::GfxDeleteHandle).size(), 3u);
    EXPECT_EQ(gSoundManager.bgmSlots[1], music);
    EXPECT_EQ(gSoundManager.IsSlotPlaying(1), 0);
}

// Config.svd is outside input: volumes that are not finite are taken as
// silent or full where they are used, and a fade still ends.
TEST_F(SoundManagerTest, VolumesThatAreNotFiniteAreClampedWhereUsed)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double volume;
        int32_t level;
    } cases[] = {{nan, 0}, {inf, 255}, {-inf, 0}, {1e300, INT32_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volume);
        KitTraceClear();
        gSoundManager.bgmVolume = c.volume;
        gSoundManager.seVolume = c.volume;
        gSoundManager.ApplyBgmVolume();
        EXPECT_EQ(Slot0Volumes(), std::vector<int32_t>{c.level});
        gSoundManager.PlayEffect("SHOT", 1.0);
        EXPECT_EQ(Calls(KitOp::SndSetVolume).back().IntArg(1), c.level);
        gSoundManager.fadeAmount = 0.0;
        bool stopped = false;
        for (int i = 0; i < 200 && !stopped; ++i) {
            gSoundManager.FadeOutBgm(120);
            stopped = !Calls(KitOp::SndStop).empty();
        }
        EXPECT_TRUE(stopped);
    }
}
