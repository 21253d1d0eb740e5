#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    Testing::IsolateSettingsPerTest();
    return RUN_ALL_TESTS();
}
