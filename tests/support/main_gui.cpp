#include "tests/support/scratch_folder.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const Testing::TScratchFolder temporary;
    Testing::RedirectTemporaryFiles(temporary);
    Testing::IsolateSettingsPerTest();

    // To watch a test on a real screen, run it with "-platform xcb".
    const Testing::TScratchFolder home;
    Testing::RedirectUserFolders(home);
    qputenv("XDG_RUNTIME_DIR", home.Path().c_str());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
