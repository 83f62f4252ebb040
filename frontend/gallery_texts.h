// The gallery's entries as the list shows them: a name and the condition
// that unlocks the entry.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int32_t kGalleryEntries = 23;
// The last two entries are full-screen pictures.
inline constexpr int32_t kGalleryEndingEntry = 21;
inline constexpr int32_t kGalleryThanksEntry = 22;

// The entry's name; "" outside 0..22.
const char* GalleryEntryName(int32_t entry);
// The stage whose OVERDRIVE capture unlocks entry 0..20; 0 for the others.
int32_t GalleryEntryStage(int32_t entry);
// The unlock condition; "" outside 0..22.
std::string GalleryCondition(int32_t entry);
