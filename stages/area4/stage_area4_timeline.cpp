// Area 4's timeline: the five waves and the sunflowers between them, the
// midboss after the second wave, the wait that skips to the boss, and the
// boss's stretch to the end of the stage. Both stages play it at the same
// clocks; each passes its fighters, its boss theme and its last sunflowers.
#include "stages/area4/stage_area4.h"

#include "stages/common/stage_script_end.h"

namespace Area4 {
namespace {

using namespace StageScript;

constexpr int32_t kThemeTrack = 13;
constexpr int32_t kThemeLoopMs = 20281;
constexpr int32_t kClearClock = 3280;
constexpr int32_t kEndClock = 3400;
constexpr BossStretch kBossStretch = {3001, 3100, 3160, kClearClock, kEndClock};
// After the last wait the clock goes on from here (the next frame runs
// 2701).
constexpr int32_t kBeforeBossClock = 2700;

// The waits after the waves also put the alternation back once the field
// is empty; the last one then skips to the boss.
void LastWait(StageState& s)
{
    WaitForEnemiesThenZero(s, s.param[0]);
    JumpWhenReleased(s, kBeforeBossClock);
}

void SpawnSunflower(const Sunflower& f)
{
    SpawnHokan(f.x, f.y, f.param1);
}

}  // namespace

void RunTimeline(StageState& s, const Timeline& t)
{
    switch (s.stageClock) {
    case 0:
        StartMusic(s, "GameData/music/Stage07.ogg", t.bossTheme, nullptr, kThemeLoopMs, kThemeTrack);
        break;
    case 60: ShowBanner(kThemeTrack); break;
    case 110: WaveA(s, t.waveAKeepsIndices); break;
    case 300: SpawnHokan(512, 240, 1); break;
    case 301:
    case 421: WaitForEnemiesThenZero(s, s.param[0]); break;
    case 420: WaveB(s); break;
    case 600: t.startMidboss(); break;
    case 601: ShowFighterWithTalk(); break;
    case 602: RunTalk(s, false); break;
    case 603: t.waitForMidboss(s); break;
    case 680: WaveC(s); break;
    case 950: WaveD(s); break;
    case 1050: SpawnHokan(-57, 240, 0); break;
    case 1150: WaveE(s); break;
    case 1340:
        SpawnSunflower(t.lastSunflowers[0]);
        SpawnSunflower(t.lastSunflowers[1]);
        break;
    case 1341: LastWait(s); break;
    case 3000: t.startBoss(); break;
    default: RunBossStretch(s, kBossStretch); break;
    }
    AdvanceStageClock(s);
}

}  // namespace Area4
