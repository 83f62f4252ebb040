// Stage 7's timeline: area 4's (stage_area4_timeline.cpp) with its own
// midboss and boss pair, its boss theme and the places of its last two
// sunflower fairies.
#include "stages/stage07/stage07.h"

#include "play/fighter_names.h"
#include "stages/area4/stage_area4.h"

namespace {

using namespace StageScript;

// The midboss starts unseen; she appears with her dialogue a frame later.
void StartMidboss()
{
    StartFight({true, 2, 1, "ETAMSUDOT", "MIDDLE", FighterName(Fighter::Tamsu), false, false});
}

void StartBoss()
{
    StartFight({true, 6, 3, "ETOVINDOT", "BOSS", FighterGroupName(FighterGroup::TovinDorwen), true, true});
}

// Wave A puts its list indices back at 0 at its end too.
constexpr Area4::Timeline kTimeline = {
    "GameData/music/Boss07.ogg", false, StartMidboss, WaitForBoss, {{-6, 136, 0}, {461, 328, 1}}, StartBoss,
};

}  // namespace

void Stage07Script(StageState& s)
{
    Area4::RunTimeline(s, kTimeline);
}
