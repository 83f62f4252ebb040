// Process entry.
#include "shell/startup.h"
#include "tools/harness/harness_aids.h"

int main()
{
    // Only scripted headless runs ask for any (see harness_aids.h).
    InstallHarnessAids();
    return WinMain();
}
