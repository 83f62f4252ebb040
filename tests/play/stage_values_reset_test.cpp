// Values that stages keep outside the engine's objects start every play
// afresh: two plays of the same card in one process scroll the spell
// backgrounds of stages 14 and 15 alike, the second not carrying on from
// where the first left them.
#include "play/spell_cards.h"
#include "stages/stage14/stage14.h"
#include "stages/stage15/stage15.h"
#include "tests/play/play_harness.h"

#include <string>
#include <vector>

namespace {

class StageValuesResetTest : public PlayHarnessTest {
protected:
    // The first LAP 1 card of the stage's boss whose phase is at least
    // (or below) the given one.
    static int32_t BossCard(int32_t stage, int32_t fromPhase, int32_t belowPhase)
    {
        for (int32_t k = 0; k < kSpellCardCount; ++k) {
            const SpellCard* c = SpellCardAt(k);
            if (c->stage == stage && c->fighter == SpellCardBoss && c->lap == SpellCardLap1 &&
                c->phasesLeft >= fromPhase && c->phasesLeft < belowPhase)
                return k;
        }
        return -1;
    }

    std::vector<double> PlayCard(int32_t k, const std::vector<double*>& values)
    {
        PlayCheckOptions o;
        o.practiceCard = k;
        o.invulnerable = true;
        o.fixedSeed = true;
        o.seed = 14;
        StartPlay(o);
        Run(400);
        std::vector<double> seen;
        for (const double* v : values)
            seen.push_back(*v);
        EndPlay();
        return seen;
    }
};

TEST_F(StageValuesResetTest, SecondPlayOfACardScrollsItsSpellBackgroundAsTheFirst)
{
    struct Case {
        const char* name;
        int32_t stage, fromPhase, belowPhase;
        std::vector<double*> values;
    };
    const Case cases[] = {
        {"stage 14, the boss alone", 14, 4, 99, {&gStage14OverlayScroll}},
        {"stage 14, the pair", 14, 0, 4, {&gStage14PairMidScroll, &gStage14PairMidAngle, &gStage14PairOverlayScroll}},
        {"stage 15, the boss", 15, 0, 99, {&gStage15SpellDriftA, &gStage15SpellDriftB}},
    };
    for (const Case& c : cases) {
        const int32_t k = BossCard(c.stage, c.fromPhase, c.belowPhase);
        ASSERT_GE(k, 0) << c.name;
        const std::vector<double> first = PlayCard(k, c.values);
        const std::vector<double> second = PlayCard(k, c.values);
        for (size_t i = 0; i < first.size(); ++i) {
            EXPECT_GT(first[i], 0.0) << c.name << " value " << i << ": the background has scrolled";
            EXPECT_EQ(second[i], first[i]) << c.name << " value " << i;
        }
    }
}

}  // namespace
