#include "corvu/gui/dialogs/dlg_self_destruct.h"

#include <QEvent>

namespace CorvuGui {

bool CDlgSelfDestruct::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate && isVisible())
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return CDlgTT::event(event);
}

} // namespace CorvuGui
