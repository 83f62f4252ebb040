// Images, fonts and sound effects by resource key.
//
// Every resource the game uses by name is loaded once in the Load scene and
// kept here for the whole process. Lookups happen at every draw, so they go
// through a hash table on the whole key without building a string; a key
// that was never registered is added with handle 0 (which draws and plays
// nothing).
#pragma once

#include "services/key_table.h"

#include <cstdint>
#include <string_view>

class ResourceRegistry {
public:
    // The handle registered under key; an unknown key is added with handle 0.
    int32_t Get(std::string_view key);
    // Adds (key, handle) unless the key is present: the first handle stays.
    void Register(std::string_view key, int32_t handle);
    size_t Size() const { return handles_.Size(); }

private:
    KeyTable<int32_t> handles_;
};

class ImageRegistry : public ResourceRegistry {};
class FontRegistry : public ResourceRegistry {};
class SoundEffectRegistry : public ResourceRegistry {};

extern ImageRegistry gImageRegistry;
