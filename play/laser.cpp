// Lasers.
#include "play/laser.h"

#include "platform/kit.h"

void Laser::ReleaseStrips()
{
    for (LaserNode& node : nodes) {
        GfxDeleteHandle(node.image, 0);
        node.image = 0;
    }
}
