/*
 * Defines the shared image registry and its key lookups, where the first handle stored under a key
 * stays.
 */
#include "services/registries.h"

ImageRegistry gImageRegistry;

int32_t ResourceRegistry::Get(std::string_view key)
{
    return handles_.FindOrAdd(key, 0).value;
}

void ResourceRegistry::Register(std::string_view key, int32_t handle)
{
    handles_.FindOrAdd(key, handle);
}
