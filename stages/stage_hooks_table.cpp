// The hooks of the sixteen stages, one row per stage in the column order
// bullet, laser, script, background, spell background, small enemy, boss.
//
// By design stages 2, 8, 9 and 13 have no laser hook, stage 8 draws its
// background with stage 7's hook, and stages 15 and 16 draw none.
#include "stages/stage_hooks_table.h"

#include "stages/stage01/stage01.h"
#include "stages/stage01/stage01_boss.h"
#include "stages/stage02/stage02.h"
#include "stages/stage02/stage02_boss.h"
#include "stages/stage03/stage03.h"
#include "stages/stage03/stage03_boss.h"
#include "stages/stage04/stage04.h"
#include "stages/stage04/stage04_boss.h"
#include "stages/stage05/stage05.h"
#include "stages/stage05/stage05_boss.h"
#include "stages/stage06/stage06.h"
#include "stages/stage06/stage06_boss.h"
#include "stages/stage07/stage07.h"
#include "stages/stage07/stage07_boss.h"
#include "stages/stage08/stage08.h"
#include "stages/stage08/stage08_boss.h"
#include "stages/stage09/stage09.h"
#include "stages/stage09/stage09_boss.h"
#include "stages/stage10/stage10.h"
#include "stages/stage10/stage10_boss.h"
#include "stages/stage11/stage11.h"
#include "stages/stage11/stage11_boss.h"
#include "stages/stage12/stage12.h"
#include "stages/stage12/stage12_boss.h"
#include "stages/stage13/stage13.h"
#include "stages/stage13/stage13_boss.h"
#include "stages/stage14/stage14.h"
#include "stages/stage14/stage14_boss.h"
#include "stages/stage15/stage15.h"
#include "stages/stage15/stage15_boss.h"
#include "stages/stage16/stage16.h"
#include "stages/stage16/stage16_boss.h"
#include "stages/common/stage_common.h"

#include <algorithm>
#include <iterator>

namespace {

// Keeps the stages' hooks in one constant array of rows and copies them out on request. Each row
// names one stage's bullet, laser, script, background, spell background, small-enemy and boss hook
// in that column order, and row i serves stage i + 1. A slot a stage leaves empty holds
// EmptyStageHook, whose overloads by parameter type let the single name fill whichever column it
// sits in. Nothing here changes at run time: callers get their own copy through FillStageHooks and
// can alter it without touching these rows.
constexpr StageHooks kStageHooks[kStageCount] = {
    {Stage01UpdateBullet, Stage01UpdateLaser, Stage01Script, Stage01DrawBackground, Stage01DrawSpellBackground,
     Stage01UpdateZako, Stage01UpdateBoss},  // 1
    {Stage02UpdateBullet, EmptyStageHook, Stage02Script, Stage02DrawBackground, Stage02DrawSpellBackground,
     Stage02UpdateZako, Stage02UpdateBoss},  // 2
    {Stage03UpdateBullet, Stage03UpdateLaser, Stage03Script, Stage03DrawBackground, Stage03DrawSpellBackground,
     Stage03UpdateZako, Stage03UpdateBoss},  // 3
    {Stage04UpdateBullet, Stage04UpdateLaser, Stage04Script, Stage04DrawBackground, Stage04DrawSpellBackground,
     Stage04UpdateZako, Stage04UpdateBoss},  // 4
    {Stage05UpdateBullet, Stage05UpdateLaser, Stage05Script, Stage05DrawBackground, Stage05DrawSpellBackground,
     Stage05UpdateZako, Stage05UpdateBoss},  // 5
    {Stage06UpdateBullet, Stage06UpdateLaser, Stage06Script, Stage06DrawBackground, Stage06DrawSpellBackground,
     Stage06UpdateZako, Stage06UpdateBoss},  // 6
    {Stage07UpdateBullet, Stage07UpdateLaser, Stage07Script, Stage07DrawBackground, Stage07DrawSpellBackground,
     Stage07UpdateZako, Stage07UpdateBoss},  // 7
    {Stage08UpdateBullet, EmptyStageHook, Stage08Script, Stage07DrawBackground, Stage08DrawSpellBackground,
     Stage08UpdateZako, Stage08UpdateBoss},  // 8
    {Stage09UpdateBullet, EmptyStageHook, Stage09Script, Stage09DrawBackground, Stage09DrawSpellBackground,
     Stage09UpdateZako, Stage09UpdateBoss},  // 9
    {Stage10UpdateBullet, Stage10UpdateLaser, Stage10Script, Stage10DrawBackground, Stage10DrawSpellBackground,
     Stage10UpdateZako, Stage10UpdateBoss},  // 10
    {Stage11UpdateBullet, Stage11UpdateLaser, Stage11Script, Stage11DrawBackground, Stage11DrawSpellBackground,
     Stage11UpdateZako, Stage11UpdateBoss},  // 11
    {Stage12UpdateBullet, Stage12UpdateLaser, Stage12Script, Stage12DrawBackground, Stage12DrawSpellBackground,
     Stage12UpdateZako, Stage12UpdateBoss},  // 12
    {Stage13UpdateBullet, EmptyStageHook, Stage13Script, Stage13DrawBackground, Stage13DrawSpellBackground,
     Stage13UpdateZako, Stage13UpdateBoss},  // 13
    {Stage14UpdateBullet, Stage14UpdateLaser, Stage14Script, Stage14DrawBackground, Stage14DrawSpellBackground,
     Stage14UpdateZako, Stage14UpdateBoss},  // 14
    {Stage15UpdateBullet, Stage15UpdateLaser, Stage15Script, EmptyStageHook, Stage15DrawSpellBackground,
     Stage15UpdateZako, Stage15UpdateBoss},  // 15
    {Stage16UpdateBullet, Stage16UpdateLaser, Stage16Script, EmptyStageHook, Stage16DrawSpellBackground,
     Stage16UpdateZako, Stage16UpdateBoss},  // 16
};

}  // namespace

// The parameter is a reference to an array of exactly kStageCount rows, so its size matches the
// source array at compile time. The copy overwrites every row the caller held.
void FillStageHooks(StageHooks (&table)[kStageCount])
{
    std::copy(std::begin(kStageHooks), std::end(kStageHooks), table);
}
