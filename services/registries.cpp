#include "services/registries.h"

ImageRegistry gImageRegistry;

int32_t ResourceRegistry::Get(std::string_view key)
{
    auto it = handles_.find(key);
    if (it != handles_.end())
        return it->second;
    handles_.emplace(std::string(key), 0);
    return 0;
}

void ResourceRegistry::Register(std::string_view key, int32_t handle)
{
    if (handles_.find(key) == handles_.end())
        handles_.emplace(std::string(key), handle);
}
