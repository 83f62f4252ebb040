// Steps every stage shares: the empty hooks and the plain bullet motion, the
// script's clock, waves, waits, music, fights, dialogue and the end of the
// stage, the looping background movie and the spell backgrounds, and the
// shots and drops of the behaviour hooks. Each stage passes its own values;
// nothing here knows a stage number.
#pragma once

#include "play/stage_hooks.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// The hook of a stage that needs no function of some kind: does nothing.
void EmptyStageHook(Bullet&);
void EmptyStageHook(Laser&);
void EmptyStageHook(StageState&);
void EmptyStageHook(Boss&);
void EmptyStageHook(Enemy&);

// Every stage's bullet hook handles "NORMAL" alike: the plain motion. True
// when the bullet was a "NORMAL" one (and has moved).
bool MoveNormalBullet(Bullet& bullet);


// The last step of every stage script: the clock moves on unless held.
void AdvanceStageClock(StageState& stage);

namespace StageScript {

// Clock 0: every music slot stopped; the stage theme loaded into slot 0, the
// boss theme into slot 1 and, when given (not nullptr), a second boss theme
// into slot 2; slot 0 played with its loop position; Music.svd cell `track`
// marked heard (in playback too); the play screen fades in; param[0] = 0.
void StartMusic(StageState& stage, const char* stageTheme, const char* bossTheme,
                const char* secondBossTheme, int32_t loopMs, int32_t track);
// Clock 60: the item line flashes and the title of music track `track`
// slides in.
void ShowBanner(int32_t track);

// The end of one wave frame: the timer counts, and once it has passed
// `length` the hold is cleared and the timer is back at 0. True in that
// frame, so that the caller resets its counters or jumps the clock.
bool EndWaveFrame(StageState& stage, int32_t length);

// One frame of a wave of `length`: it holds the clock, runs actions(t) with
// the wave's timer t (0 .. length over length + 1 frames), then counts. True
// in its last frame (see EndWaveFrame); the clock moves on in that frame.
template <class Actions>
bool RunWave(StageState& stage, int32_t length, Actions&& actions)
{
    stage.holdClock = 1;
    actions(stage.waveTimer);
    return EndWaveFrame(stage, length);
}

// A wave's periodic spawn is due at t = 0, period, 2 x period, ...
inline bool Every(int32_t t, int32_t period)
{
    return t % period == 0;
}

// Holds the clock while any small enemy is left.
void WaitForEnemies(StageState& stage);
// Holds the clock until the boss has been beaten.
void WaitForBoss(StageState& stage);
// Once the clock is no longer held it jumps to `clock` (the next frame
// runs clock + 1).
void JumpWhenReleased(StageState& stage, int32_t clock);
// WaitForEnemies, then the jump once the field is empty.
void WaitForEnemiesThenJump(StageState& stage, int32_t clock);
// WaitForEnemies, and once the field is empty `value` is back at 0.
void WaitForEnemiesThenZero(StageState& stage, double& value);

// How a fight starts: whether the field's bullets become items first, the
// Boss::Start values (the sprite by image key), whether the fighter is present
// at once, and whether its opening dialogue follows at the next clock.
struct FightStart {
    bool clearFirst;
    int32_t phases;
    int32_t spells;
    const char* spriteKey;
    const char* kind;
    const char* displayName;
    bool presentAtOnce;
    bool talkFirst;
};
void StartFight(const FightStart& fight);
// A fighter started unseen appears, and her dialogue opens.
void ShowFighterWithTalk();
// The field's bullets and lasers all become items.
void ClearBulletsToItems();

// One frame of a dialogue point: the scene runs and holds the clock while it
// lasts. `opensScene` is for a point with no fight start the frame before it
// (the dialogue after a fight): it opens the scene itself on every frame.
void RunTalk(StageState& stage, bool opensScene);

// The clear entry: (lives - 1) x 10,000,000 + bombs x 1,000,000 added to the
// score, and the STAGECLEAR caption.
void AwardClearBonus();
// The end entry, every frame at the end clock: the fade-out and one step of
// the music fade per frame; in the 121st frame the play returns to the front
// end. `fadeSecondBossThemeAlone` stops slots 0 and 1 on the first frame, so
// that only slot 2 fades.
void FinishStage(StageState& stage, bool fadeSecondBossThemeAlone);
// The results (outside playback), the replay stream closed, the music
// stopped and the front end on the screen that suits the play.
void ReturnToFrontEnd(const StageState& stage);

}  // namespace StageScript

// ---- Backgrounds -------------------------------------------------------

// A wrap for AdvanceUnlessPaused that is never reached.
inline constexpr double kNeverWraps = 1.0e300;

// The background movie: loaded and started when the stage clock is 1, paused
// while the game is paused or over, rewound to its start once it has played
// loopMs, drawn opaque at (x, y).
void DrawLoopingMovie(StageState& stage, const char* path, int32_t loopMs, int32_t x, int32_t y);
// The spell-card images of this fighter, loaded on their first draw into
// Boss::spellBackImages in the order given.
void LoadSpellBackImages(Boss& boss, const char* const* paths, int32_t count);
// value + step, back to 0 once it reaches wrap; stands while the game is
// paused or over.
void AdvanceUnlessPaused(double& value, double step, double wrap);
// The first layer of most spell backgrounds: the fighter's images loaded on
// the first draw (as LoadSpellBackImages), and the first of them, the
// picture, drawn at the field's corner (trans as GfxDrawImage takes it).
void DrawSpellPicture(Boss& boss, const char* const* paths, int32_t count, int32_t trans);

// ---- Spawns, shots and drops ---------------------------------------------

// EnemyManager::Spawn with the sprite by image key.
Enemy* SpawnEnemy(int32_t x, int32_t y, std::string_view pattern, const char* imageKey, int32_t drawStyle,
                  int32_t breakKind, int32_t param1, int32_t param2, int32_t param3);

// A bullet of the given values at (x, y). A stage starts from the values
// its bullets share and sets what one shot changes.
Bullet* SpawnShot(double x, double y, BulletSpawn shot);
// count shots heading shot.angle + i x step degrees.
void SpawnShotFan(double x, double y, BulletSpawn shot, int32_t count, int32_t step);

// The heading from (x, y) to the player, in degrees.
double AimAtPlayer(double x, double y);

// n Score items scattered around (x, y), each 0..30 pixels off: the y
// offset is drawn before the x offset.
void DropScatteredScore(int32_t x, int32_t y, int32_t count);
// count Score items 50 pixels round (x, y) at 0, step, 2 x step ... degrees.
void DropEnemyScoreRing(int32_t x, int32_t y, int32_t count, int32_t step);
// One falling item of a kind at (x, y).
void DropItem(int32_t x, int32_t y, int32_t kind, const char* imageKey);

// ---- Small enemies and lasers --------------------------------------------

// A small enemy's pattern: its frame, and its drops when it is shot down.
struct ZakoPattern {
    std::string_view name;
    void (*run)(Enemy&);
    void (*drop)(const Enemy&);
};
// Runs the pattern named by the enemy's pattern string; when that leaves
// its hp at 0 or less (the time limit of the same frame notwithstanding)
// it drops its items and is dead. An enemy of no pattern here is left
// untouched.
void RunZakoPattern(Enemy& enemy, const ZakoPattern* patterns, size_t count);
// count lasers of the given values heading laser.angle + i x step degrees.
void SpawnLaserFan(const LaserSpawn& laser, int32_t count, int32_t step);
// The large enemies' way out: the main-state timer counts; after 960 frames
// the enemy rises at 4 px a frame, after 1000 it is gone.
void CountThenLeaveUpwards(Enemy& enemy);
// As above with the two times given: rising after leaveAfter frames, gone
// after goneAfter.
void CountThenLeaveUpwards(Enemy& enemy, int32_t leaveAfter, int32_t goneAfter);

// As DropEnemyScoreRing, the first item at `start` degrees.
void DropEnemyScoreRingFrom(int32_t x, int32_t y, int32_t count, double start, int32_t step);
// The same on a circle of the given radius.
void DropEnemyScoreRingFrom(int32_t x, int32_t y, int32_t count, double start, int32_t step, double radius);

// A laser's head moves one step along its heading.
void MoveLaserHead(LaserNode& head);
// The head is outside x -128..576, y -144..624 (NaN counts as outside).
bool LaserHeadOutside(const LaserNode& head);

// A point bounced back into the field 32..416 x 16..464: a side wall
// mirrors the heading about the vertical, the top or bottom about the
// horizontal; x is tested before y. The number of bounces made (0 to 2).
int32_t BounceOffField(double& x, double& y, double& angle);

// Whether the play is on LAP 2.
inline bool LapTwo()
{
    return gStageState.lapTwo != 0;
}

// The lap's value of two: lapTwo on LAP 2, else lapOne.
template <class T>
T ByLap(T lapOne, T lapTwo)
{
    return LapTwo() ? lapTwo : lapOne;
}

// A spell background of a picture and a glowing band over it: the two
// images loaded on the first draw, the picture opaque at the field's corner,
// the band additive at the two points given (one period apart, so that it
// closes on itself), then the scroll moved on by step, back to 0 at period.
struct BandPoints {
    int32_t x1, y1, x2, y2;
};
void DrawPictureAndBand(Boss& boss, const char* const* paths, BandPoints band, double step, double period);
// DrawPictureAndBand with the band along the field's top edge, scrolling
// left: drawn at x = left - scroll + period and x = left - scroll.
void DrawPictureAndBandScrollingLeft(Boss& boss, const char* const* paths, double step, double period);
