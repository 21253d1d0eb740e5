#include "mirel/app/app_mirel.h"
#include "mirel/views/view_factory.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/app/message_box.h"
#include "corvu/gui/dialogs/widget_message_box.h"

#include <QApplication>

#include <clocale>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication::setApplicationName("Orvik");
    QApplication::setDesktopFileName("orvik");
    const QApplication application(argc, argv);
    // Qt has just taken over the user's locale; numbers in files must not follow it.
    std::setlocale(LC_NUMERIC, "C");
    CorvuGui::SetMessageBoxHook(CorvuGui::ShowWidgetMessageBox);

    CAppMirel app(GetViewFactory(), {argv + 1, argv + argc});
    const bool ran = Corvu::Guarded([&app] {
        if (app.InitInstance())
            QApplication::exec();
    });
    const int exitCode = app.ExitInstance();
    return ran ? exitCode : EXIT_FAILURE;
}
