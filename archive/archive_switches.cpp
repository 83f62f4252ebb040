// The two start-up switches of the archive layer.
#include "archive/archive_routing.h"
#include "archive/stream.h"
#include "platform/kit.h"

#include <cstring>
#include <string>

namespace {
std::string gArchiveExtension;  // empty means "ARC"
}

void SysSetUseArchives(int32_t flag)
{
    SetNativeFilesOnly(flag == 0);
}

void SysSetArchiveExtension(const char* extension)
{
    size_t n = extension ? std::strlen(extension) : 0;
    gArchiveExtension = (n >= 1 && n <= 63) ? std::string(extension) : std::string();
}

std::string ArchiveExtension()
{
    return gArchiveExtension.empty() ? std::string("ARC") : gArchiveExtension;
}
