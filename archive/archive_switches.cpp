// The two start-up switches of the archive layer.
#include "archive/stream.h"
#include "platform/kit.h"

#include <cstring>
#include <string>

namespace {
std::string gArchiveExtension;
}

void SysSetUseArchives(int32_t) {}

void SysSetArchiveExtension(const char* extension)
{
    size_t n = extension ? std::strlen(extension) : 0;
    gArchiveExtension = (n >= 1 && n <= 63) ? std::string(extension) : std::string();
}
