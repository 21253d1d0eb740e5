#include "corvu/gui/views/frm_cv.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/gui/views/view_cv.h"
#include "platform/text_codec.h"

#include <QMdiArea>

namespace CorvuGui {

void CFrmCv::SetView(CViewCv* view)
{
    setWidget(view);
    // The limits come first, so that the view's first layout sees the size that it will keep.
    UpdateSizeLimits();
    if (view)
        view->show();
    UpdateTitle();
}

CViewCv* CFrmCv::GetView() const
{
    return dynamic_cast<CViewCv*>(widget());
}

TDocumentLink* CFrmCv::GetActiveDocument() const
{
    return GetView() ? GetView()->GetDocument() : nullptr;
}

void CFrmCv::UpdateTitle()
{
    if (const TDocumentLink* document = GetActiveDocument())
        setWindowTitle(ToQString(document->GetTitle()));
}

void CFrmCv::Activate()
{
    if (CViewCv* view = GetView())
        view->Update();
    if (isMinimized())
        showNormal();
    show();
    if (QMdiArea* area = mdiArea())
        area->setActiveSubWindow(this);
}

bool CFrmCv::GetMinMaxInfo(TMinMaxInfo&)
{
    return true;
}

void CFrmCv::UpdateSizeLimits()
{
    // A minimised frame keeps the limits that it will be restored to.
    if (isMinimized())
        return;
    TMinMaxInfo limits{minimumSizeHint()};
    TMinMaxInfo ofView;
    if (GetMinMaxInfo(limits) && GetView() && GetView()->GetMinMaxInfo(ofView)) {
        limits.minTrackSize = limits.minTrackSize.expandedTo(ofView.minTrackSize.grownBy(contentsMargins()));
        limits.maxTrackSize = limits.maxTrackSize.boundedTo(ofView.maxTrackSize.grownBy(contentsMargins()));
    }
    setMinimumSize(limits.minTrackSize);
    setMaximumSize(limits.maxTrackSize);
}

void CFrmCv::showEvent(QShowEvent* event)
{
    // Only now are the title bar and the borders known.
    QMdiSubWindow::showEvent(event);
    Corvu::Guarded([this] { UpdateSizeLimits(); });
}

} // namespace CorvuGui
