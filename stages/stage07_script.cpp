// Stage 7's timeline: five waves of small enemies taking their places from
// lists, three sunflower fairies, the midboss after her dialogue, the boss
// pair between two dialogues, and the end of the stage.
#include "stages/stage07.h"

#include "play/fighter_names.h"
#include "stages/stage_area4.h"
#include "stages/stage_script_end.h"

#include <cstdint>

namespace {

using namespace StageScript;

constexpr int32_t kThemeTrack = 13;
constexpr int32_t kThemeLoopMs = 20281;
constexpr int32_t kClearClock = 3280;
constexpr int32_t kEndClock = 3400;
constexpr BossStretch kBossStretch = {3001, 3100, 3160, kClearClock, kEndClock};
// The wait after the last sunflower jumps to just before the boss.
constexpr int32_t kBeforeBossClock = 2700;

// The waves' alternation flag.
double& Alternation(StageState& s)
{
    return s.param[0];
}

// Stage 7's wave A puts its list indices back at 0 at its end too.
void WaveA(StageState& s)
{
    Area4::WaveA(s, false);
}

// The waits between the waves also put the alternation back once the field
// is empty; the last one then skips to the boss.
void WaitThenSkipToBoss(StageState& s)
{
    WaitForEnemiesThenZero(s, Alternation(s));
    JumpWhenReleased(s, kBeforeBossClock);
}

// The midboss starts unseen; she appears with her dialogue a frame later.
void StartMidboss()
{
    StartFight({true, 2, 1, "ETAMSUDOT", "MIDDLE", FighterName(Fighter::Tamsu), false, false});
}

void StartBoss()
{
    StartFight({true, 6, 3, "ETOVINDOT", "BOSS", FighterGroupName(FighterGroup::TovinDorwen), true, true});
}

}  // namespace

void Stage07Script(StageState& s)
{
    switch (s.stageClock) {
    case 0:
        StartMusic(s, "GameData/music/Stage07.ogg", "GameData/music/Boss07.ogg", nullptr, kThemeLoopMs,
                   kThemeTrack);
        break;
    case 60: ShowBanner(kThemeTrack); break;
    case 110: WaveA(s); break;
    case 300: Area4::SpawnHokan(512, 240, 1); break;
    case 301:
    case 421: WaitForEnemiesThenZero(s, Alternation(s)); break;
    case 420: Area4::WaveB(s); break;
    case 600: StartMidboss(); break;
    case 601: ShowFighterWithTalk(); break;
    case 602: RunTalk(s, false); break;
    case 603: WaitForBoss(s); break;
    case 680: Area4::WaveC(s); break;
    case 950: Area4::WaveD(s); break;
    case 1050: Area4::SpawnHokan(-57, 240, 0); break;
    case 1150: Area4::WaveE(s); break;
    case 1340:
        Area4::SpawnHokan(-6, 136, 0);
        Area4::SpawnHokan(461, 328, 1);
        break;
    case 1341: WaitThenSkipToBoss(s); break;
    case 3000: StartBoss(); break;
    default: RunBossStretch(s, kBossStretch); break;
    }
    AdvanceStageClock(s);
}
