// The item manager.
#include "play/item.h"

ItemManager gItemManager;

void ItemManager::Clear()
{
    items.Clear();
}
