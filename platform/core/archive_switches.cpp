// The kit's two start-up switches of the archive layer.
#include "archive/archive_routing.h"
#include "archive/stream.h"
#include "platform/kit.h"

void SysSetUseArchives(int32_t flag)
{
    SetNativeFilesOnly(flag == 0);
}

void SysSetArchiveExtension(const char* extension)
{
    SetArchiveExtension(extension);
}
