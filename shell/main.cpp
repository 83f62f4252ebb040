// Process entry.
#include "shell/startup.h"

int main()
{
    return WinMain();
}
