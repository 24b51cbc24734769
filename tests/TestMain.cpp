#include <cstdlib>
#include <gtest/gtest.h>

#include "support/ResetAll.h"

// Every test runs headless, whatever the developer's desktop offers.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::ResetAllListener);
    return RUN_ALL_TESTS();
}
