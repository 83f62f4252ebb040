// A play in progress for the stage tests: stage 1, team 0 with three lives
// and bombs at (224, 400), every action on a pad button of its own, empty
// save files, and the records of one kind run on their own.
#pragma once

#include "stages/common/stage_common.h"
#include "tests/play/player_fixture.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class StageTest : public PlayerTest {
protected:
    void SetUp() override;

    // n passes of one list: each record's stage hook (and its hit test).
    static void UpdateBullets(int32_t n = 1);
    static void UpdateLasers(int32_t n = 1);
    static void UpdateEnemies(int32_t n = 1);

    // The next n draws of RngNextInt(range) from the generator seeded with
    // seed; the generator is left seeded with seed again.
    static std::vector<int32_t> Draws(int32_t seed, int32_t range, int32_t n = 1);

    // An empty field on the given lap: no enemies, bullets or items, the
    // bullet ids from 0 and the call trace cleared.
    static void ClearField(uint8_t lapTwo);
    // Runs a stage script alone (no enemy moves) while the clock stands at
    // its value; the number of frames it stood there (at most 5000).
    static int32_t RunScriptEntry(void (*script)(StageState&), int32_t clock);

    // Runs a stage script's entry at `clock` (no enemy moves) until the
    // clock moves on, taking the enemies off the field after every frame
    // (the long waves outnumber the enemy cap): the frames it stood there
    // (at most 5000), the counts by pattern and param1, and the places and
    // param2 of the enemies of one pattern, in spawn order.
    struct ScriptSpawns {
        int32_t frames = 0;
        std::map<std::string, int32_t> counts;
        std::vector<std::pair<int32_t, int32_t>> places;
        std::vector<int32_t> param2;
    };
    static ScriptSpawns RunScriptCollecting(void (*script)(StageState&), int32_t clock,
                                            const std::string& placesOf = "");
    // The same run handing each frame's enemies to `each` before they are
    // taken off, with the wave timer as it stood before that frame's entry;
    // the frames it stood there (at most 5000).
    using EnemySeen = std::function<void(const Enemy& e, int32_t waveTimer)>;
    static int32_t RunScriptVisiting(void (*script)(StageState&), int32_t clock, const EnemySeen& each);
    // How many enemies of each pattern and param1 are on the field.
    static std::map<std::string, int32_t> CountsByPatternAndParam1();
    // Runs a small enemy through its hook until it is in its main state
    // (3): the updates it took (at most 1000).
    static int32_t UpdatesToMainState(void (*hook)(Enemy&), Enemy* enemy);
    // A bullet of the given look and behaviour at (x, y), heading `angle`
    // degrees, that stays when off screen.
    static Bullet* SpawnBehaviour(BulletSpawn look, const char* behaviour, double x, double y, double speed,
                                  double angle, int32_t param);
    // n updates of one bullet through a stage's bullet hook.
    static void StepBullet(void (*hook)(Bullet&), Bullet* bullet, int32_t n);

    // A whole play of the current stage, headless: an invulnerable player
    // holding Shot and Skip, every frame updated and drawn, with a stand-in
    // fight won on its first frame, until the play scene is left (or
    // frameLimit frames). clearClock names the clear entry's clock.
    struct RunResult {
        int32_t frames = 0;
        int64_t score = 0;
        int32_t midbossClock = -1;  // the clock when each fighter started
        int32_t bossClock = -1;
        int64_t clearBonus = 0;     // the score's jump in the clear frame
    };
    static RunResult PlayWholeStage(uint8_t lapTwo, int32_t clearClock, int32_t frameLimit = 20000);

    // The stage's two spell-background pictures as test images: the field-
    // sized picture and the overlay of the given size. False when one could
    // not be written.
    bool WriteSpellBackPictures(int32_t stage, int32_t overlayWidth, int32_t overlayHeight) const;

    // What a small enemy's first update sets: its hit points (hp and maxHp),
    // its two radii, the setup marked done, and the state and facing it is
    // left in.
    struct ZakoSetup {
        int32_t hp;
        double playerRadius, shotRadius;
        int32_t state, facing;
    };
    static void ExpectSetUp(const Enemy& enemy, const ZakoSetup& want, const std::string& name);
};

// The next n draws of RngNextInt(range) from the generator seeded with
// seed; the generator is left seeded with seed again.
std::vector<int32_t> SeededDraws(int32_t seed, int32_t range, int32_t n = 1);

// Degrees to radians as the game's arithmetic rounds the product (a
// constant product would be folded by the compiler in full precision).
double Radians(double degrees);

// The bullets and enemies in list order.
std::vector<Bullet*> Bullets();
std::vector<Enemy*> Enemies();
// The items in list order.
std::vector<Item*> Items();
