// Stage 5 recorded with pauses, one while a cannon band fires, one while
// the first flood drains the air and one behind the second flood's shield,
// plays back through the same states in every frame.
#include "play/boss.h"
#include "play/pause_menu.h"
#include "play/player.h"
#include "tests/play/object_helpers.h"
#include "tests/play/play_harness.h"

#include <string>
#include <vector>

namespace {

class Stage05ReplayTest : public PlayHarnessTest {};

// Shot and Skip held throughout; the pause menu opened and closed again at
// pumps 3300, 17700 (the player moving left and back up in the first
// flood) and 27140 (as the player rises above the second flood's shield line,
// its glow half up).
constexpr const char* kInput =
    "0 Z LCTRL\n"
    "3300 Z LCTRL ESC\n"
    "3301 Z LCTRL\n"
    "3320 Z LCTRL ESC\n"
    "3321 Z LCTRL\n"
    "17600 Z LCTRL LEFT\n"
    "17700 Z LCTRL LEFT ESC\n"
    "17701 Z LCTRL\n"
    "17720 Z LCTRL ESC\n"
    "17721 Z LCTRL UP\n"
    "17800 Z LCTRL\n"
    "26900 Z LCTRL DOWN\n"
    "27050 Z LCTRL\n"
    "27100 Z LCTRL UP\n"
    "27140 Z LCTRL UP ESC\n"
    "27141 Z LCTRL UP\n"
    "27160 Z LCTRL UP ESC\n"
    "27161 Z LCTRL UP\n"
    "27190 Z LCTRL\n";

TEST_F(Stage05ReplayTest, PausesInABandAndTwoFloodsPlayBackFrameByFrame)
{
    PlayCheckOptions options;
    options.stage = 5;
    options.fixedSeed = true;
    options.seed = 3;
    options.invulnerable = true;
    options.inputScript = kInput;
    StartPlay(options);
    Run(3290);
    ASSERT_FALSE(EffectsOfKind("TUIBI").empty());
    Run(17650 - 3290);
    ASSERT_FALSE(EffectsOfKind("FLOODSP1").empty());
    Run(27140 - 17650);
    ASSERT_FALSE(EffectsOfKind("FLOODSP2").empty());
    const double glow = EffectsOfKind("FLOODSP2")[0]->scratch[4];
    EXPECT_GT(glow, 0.0);
    EXPECT_LT(glow, 192.0);
    EXPECT_LT(gPlayer.y, gBoss.y + 64);
    Run(285);
    EXPECT_EQ(gPauseMenu.gameOver, 0);
    const std::vector<uint64_t> recorded = digests;
    const std::vector<std::string> seen = events;
    EndPlay("Replay1.rpy");
    // The passes with the menu up recorded no play frame.
    ASSERT_GT(recorded.size(), 27200u);
    ASSERT_LT(recorded.size(), 27400u - 60);

    digests.clear();
    PlayCheckOptions back;
    back.playback = "Replay/Replay1.rpy";
    back.invulnerable = true;
    StartPlay(back);
    Run(static_cast<int64_t>(recorded.size()));
    EXPECT_EQ(digests, recorded);
    bool flooded = false;
    for (const std::string& e : seen)
        flooded = flooded || e.find("spell declared k=22") != std::string::npos;
    EXPECT_TRUE(flooded);
    EndPlay();
}

}  // namespace
