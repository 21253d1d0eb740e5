#include "corvu/gui/views/view_cv.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/gui/controls/control_init.h"
#include "corvu/gui/drawing/wait_cursor.h"

#include <QAction>
#include <QPointer>

namespace CorvuGui {

CViewCv::CViewCv(TDialogForm form, QWidget* parent)
    : CViewTempEx(parent), TDialogItems(static_cast<QWidget&>(*this))
{
    form.Build(*this);
    UpdatePrintCommands();
}

void CViewCv::SetMargin(TMargin* margin)
{
    CViewTempEx::SetMargin(margin);
    UpdatePrintCommands();
}

void CViewCv::UpdatePrintCommands()
{
    for (const TCommand command : {cmdPrint, cmdPrintDirect, cmdPrintPreview})
        GetPrintAction(command)->setEnabled(GetMargin() != nullptr);
}

void CViewCv::showEvent(QShowEvent* event)
{
    CViewTempEx::showEvent(event);
    if (!m_setUp)
        Corvu::Guarded([this] { OnInitialUpdate(); });
}

void CViewCv::OnInitialUpdate()
{
    if (!std::exchange(m_setUp, true)) {
        for (QWidget* control : GetDlgItems()) {
            if (auto* ours = dynamic_cast<TControlInit*>(control))
                ours->EnsureInit();
        }
        OnInit();
    }
    m_initialized = true;
    ResizeAndUpdate();
}

void CViewCv::Resize()
{
    if (!m_initialized)
        return;
    PrivateResize();
    OnUpdateResize();
}

void CViewCv::ResizeAndUpdate()
{
    if (!m_initialized)
        return;
    PrivateResize();
    Update();
}

void CViewCv::OnUpdate(CViewCv*, int, QObject*)
{
    if (!m_initialized)
        return;
    const TWaitCursor wait;
    OnUpdateCv();
    OnUpdateResize();
    UpdateSelection();
}

void CViewCv::UpdateSelection()
{
    if (!m_initialized)
        return;
    OnUpdateSelection();
    RedrawAll();
}

void CViewCv::RedrawAll()
{
    if (!m_initialized)
        return;
    for (QWidget* child : GetChildControls())
        child->update();
}

QList<QWidget*> CViewCv::GetChildControls() const
{
    QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    controls.removeIf([](const QWidget* child) { return child->isWindow(); });
    return controls;
}

void CViewCv::PrivateResize()
{
    // Hiding the focused control would pass the focus on, perhaps to another window.
    const QPointer<QWidget> focused =
        isAncestorOf(window()->focusWidget()) ? window()->focusWidget() : nullptr;
    if (focused)
        setFocus();
    for (QWidget* child : GetChildControls())
        child->hide();

    Corvu::Guarded([this] { OnResize(); });
    for (QWidget* child : GetChildControls())
        child->setVisible(IsChildVisible(*child));
    if (focused && focused->isVisibleTo(this))
        focused->setFocus();
}

bool CViewCv::IsChildVisible(const QWidget&)
{
    return true;
}

bool CViewCv::GetMinMaxInfo(TMinMaxInfo& info)
{
    constexpr int kMinSide = 250;
    info.minTrackSize = {kMinSide, kMinSide};
    return true;
}

void CViewCv::resizeEvent(QResizeEvent* event)
{
    CViewTempEx::resizeEvent(event);
    Corvu::Guarded([this] { Resize(); });
}

} // namespace CorvuGui
