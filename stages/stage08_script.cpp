// Stage 8's timeline: area 4's waves, the midboss after the second wave,
// the boss between two dialogues, and the end of the stage.
#include "stages/stage08.h"

#include "play/fighter_names.h"
#include "stages/stage_area4.h"
#include "stages/stage_script_end.h"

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

// The dialogue may still be on its last frame: it runs once more, then the
// clock waits for the fight.
void WaitForMidboss(StageState& s)
{
    if (gTalk.active == 1)
        gTalk.RunStageTalk();
    WaitForBoss(s);
}

// The waits after the waves also put the alternation back once the field
// is empty; the last one then skips to the boss.
void LastWait(StageState& s)
{
    WaitForEnemiesThenZero(s, s.param[0]);
    JumpWhenReleased(s, kBeforeBossClock);
}

}  // namespace

void Stage08Script(StageState& s)
{
    switch (s.stageClock) {
    case 0:
        StartMusic(s, "GameData/music/Stage07.ogg", "GameData/music/Boss08.ogg", nullptr, kThemeLoopMs,
                   kThemeTrack);
        break;
    case 60: ShowBanner(kThemeTrack); break;
    case 110: Area4::WaveA(s, true); break;
    case 300: Area4::SpawnHokan(512, 240, 1); break;
    case 301:
    case 421: WaitForEnemiesThenZero(s, s.param[0]); break;
    case 420: Area4::WaveB(s); break;
    case 600: StartFight({true, 2, 1, "ETORBDOT", "MIDDLE", FighterName(Fighter::Torb), false, false}); break;
    case 601: ShowFighterWithTalk(); break;
    case 602: RunTalk(s, false); break;
    case 603: WaitForMidboss(s); break;
    case 680: Area4::WaveC(s); break;
    case 950: Area4::WaveD(s); break;
    case 1050: Area4::SpawnHokan(-57, 240, 0); break;
    case 1150: Area4::WaveE(s); break;
    case 1340:
        Area4::SpawnHokan(-6, 166, 0);
        Area4::SpawnHokan(461, 166, 1);
        break;
    case 1341: LastWait(s); break;
    case 3000: StartFight({true, 6, 3, "EKESUDOT", "BOSS", FighterName(Fighter::Kesu), true, true}); break;
    default: RunBossStretch(s, kBossStretch); break;
    }
    AdvanceStageClock(s);
}
