#include <gtest/gtest.h>

// The test programs run headless: no window and no audio device is needed.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
