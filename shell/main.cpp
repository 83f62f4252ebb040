// Process entry.
#include "shell/layer_hooks.h"
#include "shell/startup.h"
#include "tools/harness/harness_aids.h"

#include <csignal>

int main()
{
    // Before any write: a write past a file-size limit (ulimit -f) then
    // fails with EFBIG, said and cut back as a full disk's, where the
    // signal would end the game in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
    // Before the harness aids, which wrap the stages' hooks put in here.
    InstallLayerHooks();
    // Only scripted headless runs ask for any (see harness_aids.h).
    InstallHarnessAids();
    return WinMain();
}
