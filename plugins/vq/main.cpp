// VQ <objective code> [<time limit>]: the general shifting-bottleneck routine. It schedules the shop of the
// exchange files in the current folder, and takes as long as that needs whatever the limit.

#include "plugins/vq/dialog/vq_app.h"
#include "plugins/vq/run.h"

#include <QApplication>
#include <QLoggingCategory>

int main(int argc, char* argv[])
{
    const Vq::TStrategy* strategy = argc > 1 ? Vq::StrategyOfArgument(argv[1]) : nullptr;
    if (!strategy)
        return Vq::kExitFailure;

    // The program has no console, and so no use for Qt's remarks on the desktop it finds.
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    const QApplication application(argc, argv);
    return Vq::CVQApp().InitInstance(*strategy, ".");
}
