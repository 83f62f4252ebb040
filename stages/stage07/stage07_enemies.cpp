// Stage 7's small enemies: area 4's fairies, sunflowers and fur balls
// (stage_area4_zako.cpp), and the boss's partners (stage07_partners.cpp).
#include "stages/stage07/stage07.h"
#include "stages/stage07/stage07_partners.h"
#include "stages/area4/stage_area4.h"
#include "stages/common/stage_zako_drops.h"

#include <iterator>

namespace {

// Stage 7's fur balls leave sooner than stage 8's.
constexpr int32_t kKedamaLife = 240;

void RunKedama(Enemy& e)
{
    Area4::RunKedama(e, kKedamaLife);
}

constexpr ZakoPattern kPatterns[] = {
    {"SETSHOT", Area4::RunSetShot, Area4::DropSetShot},
    {"RING", Area4::RunRing, DropScoreScatter<31>},
    {"HOKAN", Area4::RunHokan, DropConnectItem},
    {"KEDAMA", RunKedama, Area4::DropKedama},
    {"LITTLE", Area4::RunLittle, DropScoreScatter<31>},
    {"TOVIN", Stage07RunTovinFigure, DropNothing},
    {"DORWEN1", Stage07RunDorwenFollower, DropNothing},
    {"DORWEN2", Stage07RunDorwenMirror, DropNothing},
    {"DORWEN3", Stage07RunDorwenPacer, DropNothing},
    {"DORWEN4", Stage07RunDorwenCircler, DropNothing},
    {"DORWENOD", Stage07RunDorwenOverdrive, DropNothing},
    {"TAMSUOD", Stage07RunTamsuOverdrive, DropNothing},
};

}  // namespace

void Stage07UpdateZako(Enemy& e)
{
    RunZakoPattern(e, kPatterns, std::size(kPatterns));
}
