// Process entry.
#include "shell/layer_hooks.h"
#include "shell/startup.h"
#include "tools/harness/harness_aids.h"

int main()
{
    // First: the harness aids wrap the stages' hooks put in here.
    InstallLayerHooks();
    // Only scripted headless runs ask for any (see harness_aids.h).
    InstallHarnessAids();
    return WinMain();
}
