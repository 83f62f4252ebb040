// The player-shot manager: spawns and the per-frame pass.
#include "play/player_shot.h"

PlayerShotManager gPlayerShotManager;

PlayerShot* PlayerShotManager::Spawn(double x, double y, double speed, double angle, int32_t colour,
                                     double spare0, double spare1, double spare2, uint8_t additive,
                                     double hitRadius, int32_t damage, int32_t image, std::string_view kind)
{
    // When Add yields no record, for instance at the 200-shot cap, the shot is dropped and null
    // returned.
    PlayerShot* shot = shots.Add();
    if (!shot)
        return nullptr;
    shot->x = x;
    shot->y = y;
    shot->speed = speed;
    shot->angle = angle;
    shot->colour = colour;
    shot->spare[0] = spare0;
    shot->spare[1] = spare1;
    shot->spare[2] = spare2;
    shot->additive = additive;
    shot->hitRadius = hitRadius;
    shot->damage = damage;
    shot->image = image;
    // kind is copied into the shot's string, so the caller's view need not outlive this call.
    shot->kind = kind;
    return shot;
}

void PlayerShotManager::SpawnFan(double x, double y, double speed, double angle, int32_t colour,
                                 double spare0, double spare1, double spare2, uint8_t additive,
                                 double hitRadius, int32_t damage, int32_t image, std::string_view kind,
                                 int32_t count, double step)
{
    // With count 15 and a 24-degree step, headings run from angle to angle plus 336 degrees;
    // results are ignored, so shots past the cap vanish silently.
    for (int32_t i = 0; i < count; ++i)
        Spawn(x, y, speed, angle + i * step, colour, spare0, spare1, spare2, additive, hitRadius, damage, image,
              kind);
}

void PlayerShotManager::Update()
{
    // Each shot runs its frame step and is then removed from the list if that step marked it dead.
    shots.RunPass(
        shotCount, [](PlayerShot& shot) { shot.Update(); }, [](PlayerShot& shot) { return shot.dead != 0; });
}

void PlayerShotManager::Clear()
{
    shots.Clear();
}
