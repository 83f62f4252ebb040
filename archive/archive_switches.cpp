// The extension of archive names, a start-up switch of the archive layer.
#include "archive/archive_routing.h"

#include <cstring>
#include <string>

namespace {
std::string gArchiveExtension;  // empty means "ARC"
}

void SetArchiveExtension(const char* extension)
{
    size_t n = extension ? std::strlen(extension) : 0;
    gArchiveExtension = (n >= 1 && n <= 63) ? std::string(extension) : std::string();
}

std::string ArchiveExtension()
{
    return gArchiveExtension.empty() ? std::string("ARC") : gArchiveExtension;
}
