// The kill drops small enemies of many stages share.
#include "stages/common/stage_zako_drops.h"

#include "play/item.h"
#include "stages/common/stage_drops.h"

void DropConnectItem(const Enemy& e)
{
    DropItem(e.x, e.y, ItemKindConnect, "CONECTITEM");
}

void DropConnectItemPair(const Enemy& e)
{
    DropConnectPair(e.x, e.y);
}

void DropNothing(const Enemy&)
{
}
