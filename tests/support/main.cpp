#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const Testing::TScratchFolder temporary;
    Testing::RedirectTemporaryFiles(temporary);
    Testing::IsolateSettingsPerTest();
    return RUN_ALL_TESTS();
}
