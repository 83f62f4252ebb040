// Entry of every test executable: the game's arithmetic mode is set before
// any test runs, so tests check the arithmetic the game itself uses.
#include "platform/base/fpu.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    FpuSetGameMode();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
