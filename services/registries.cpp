#include "services/registries.h"

ImageRegistry gImageRegistry;

int32_t ResourceRegistry::Get(std::string_view key)
{
    if (const auto* known = handles_.Find(key))
        return known->value;
    handles_.Add(key, 0);
    return 0;
}

void ResourceRegistry::Register(std::string_view key, int32_t handle)
{
    if (!handles_.Find(key))
        handles_.Add(key, handle);
}
