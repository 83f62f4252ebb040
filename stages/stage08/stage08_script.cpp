// Stage 8's timeline: area 4's (stage_area4_timeline.cpp) with its own
// midboss and boss, its boss theme and the places of its last two sunflower
// fairies.
#include "stages/stage08/stage08.h"

#include "play/fighter_names.h"
#include "stages/area4/stage_area4.h"

namespace {

using namespace StageScript;

// The dialogue may still be on its last frame: it runs once more, then the
// clock waits for the fight.
void WaitForMidboss(StageState& s)
{
    if (gTalk.active == 1)
        gTalk.RunStageTalk();
    WaitForBoss(s);
}

void StartMidboss()
{
    StartFight({true, 2, 1, "ETORBDOT", "MIDDLE", FighterName(Fighter::Torb), false, false});
}

void StartBoss()
{
    StartFight({true, 6, 3, "EKESUDOT", "BOSS", FighterName(Fighter::Kesu), true, true});
}

// Wave A leaves its list indices where they stopped, for the waves after it.
constexpr Area4::Timeline kTimeline = {
    "GameData/music/Boss08.ogg", true, StartMidboss, WaitForMidboss, {{-6, 166, 0}, {461, 166, 1}}, StartBoss,
};

}  // namespace

void Stage08Script(StageState& s)
{
    Area4::RunTimeline(s, kTimeline);
}
