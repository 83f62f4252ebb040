// Ostria's patterns beside the boss: the entry each pattern runs anew when
// she changes into it (her hit points, a bullet clear, a move into place),
// then her attack.
#include "stages/stage14/stage14_partner.h"

#include "stages/stage14/stage14_partner_attacks.h"
#include "stages/common/stage_common.h"
#include "stages/common/stage_zako_steps.h"

#include <iterator>
#include <string_view>

namespace {

using namespace Stage14Partner;

constexpr int32_t kFigureDrawStyle = 8;

// What one of her patterns does on entry and then every frame: vars[0]
// up to (not including) vars[resetVars] go back to 0 at the entry's end.
struct PartnerPattern {
    std::string_view name;
    double playerRadius, shotRadius;
    bool clearsBullets;
    bool moves;
    double x, y;
    int32_t entryFrames;
    int32_t resetVars;
    void (*attack)(Enemy&);
    void (*everyState)(Enemy&);
};

constexpr PartnerPattern kPartnerPatterns[] = {
    {"OSTRIATALK", 0.0, 0.0, false, false, 0.0, 0.0, 0, 0, StepIntoPlace, JoinWhenTalkEnds},
    {"OSTRIA3", 45.0, 25.0, false, false, 0.0, 0.0, 60, 0, SweepingSkulls, nullptr},
    {"OSTRIA3S", 75.0, 25.0, true, true, 224.0, 240.0, 180, 1, StandingRings, nullptr},
    {"OSTRIAOD", 75.0, 25.0, true, true, 224.0, 240.0, 180, 1, OverdriveRings, nullptr},
    {"OSTRIA4", 45.0, 25.0, true, true, 320.0, 136.0, 60, 0, WideningSkulls, nullptr},
    {"OSTRIA4S", 75.0, 25.0, true, true, 128.0, 136.0, 180, 3, MiasmaSpiral, nullptr},
};

// Damage taken here waits in her hit points until her attack begins.
void Enter(Enemy& e, const PartnerPattern& p)
{
    if (e.initialised == 0) {
        SetUpZako(e, Stage14::kPartnerHp, p.playerRadius, p.shotRadius);
        if (p.clearsBullets)
            StageScript::ClearBulletsToItems();
    }
    ++e.stateTimer;
    if (p.moves)
        e.MoveTo(p.x, p.y, p.entryFrames);
    if (e.stateTimer <= p.entryFrames)
        return;
    EnterZakoMainState(e, true);
    for (int32_t i = 0; i < p.resetVars; ++i)
        e.work[i] = 0.0;
}

}  // namespace

namespace Stage14 {

bool RunPartner(Enemy& e)
{
    for (const PartnerPattern& p : kPartnerPatterns) {
        if (e.pattern != p.name)
            continue;
        if (e.state == 0)
            Enter(e, p);
        else if (e.state == kZakoMainState)
            p.attack(e);
        if (p.everyState)
            p.everyState(e);
        return true;
    }
    return false;
}

Enemy* SpawnPartner(int32_t x, int32_t y, const char* pattern)
{
    return SpawnEnemy(x, y, pattern, "OSTRIADOT", kFigureDrawStyle, EnemyBreakRed, 0, 0, 0);
}

}  // namespace Stage14
