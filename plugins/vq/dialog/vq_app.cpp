#include "plugins/vq/dialog/vq_app.h"

#include "plugins/vq/run.h"

#include <QMessageBox>

namespace Vq {

int CVQApp::InitInstance(const TStrategy& strategy, const std::filesystem::path& folder)
{
    m_dialog.setCursor(Qt::WaitCursor);
    m_dialog.Create();

    TRunObserver observer;
    observer.onPhase = [this](TPhase phase) { m_dialog.ShowPhase(phase); };
    observer.onLimit = [this](const std::string& message) {
        m_dialog.hide();
        QMessageBox box(QMessageBox::Warning, m_dialog.windowTitle(), QString::fromStdString(message));
        box.setWindowIcon(m_dialog.windowIcon());
        box.exec();
    };
    const int exitCode = Run(strategy, folder, observer);

    m_dialog.unsetCursor();
    return exitCode;
}

} // namespace Vq
