#include "corvu/gui/dialogs/dlg_list_helper.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/gui/controls/lst_owner.h"
#include "corvu/gui/dialogs/data_exchange.h"
#include "ui_list_editor.h"

#include <QEvent>

namespace CorvuPrivate {
namespace {

constexpr int IDC_ITEM_TEXT = 1001;
/// From the edge of a QLineEdit's field to its text.
constexpr int kTextMargin = 2;

} // namespace

CDlgListHelper::CDlgListHelper(CorvuGui::CLstOwner& owner)
    : CDlgTT(CorvuGui::Form<Ui::ListEditorForm>(), &owner), m_owner(owner)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

void CDlgListHelper::StartAt(const QRect& itemRect, int item, const char* text)
{
    m_item = item;
    m_text = text;
    setFont(m_owner.font());
    SetDlgItemText(IDC_ITEM_TEXT, text);
    GotoDlgItem(IDC_ITEM_TEXT);

    // The frames lie around the item, so that the text stays where it was.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + kTextMargin;
    QRect place = CorvuGui::Deflated(itemRect, -frame, 0);
    place.setHeight(std::max(itemRect.height(), sizeHint().height()));
    CorvuGui::CenterRectOnRect(place, itemRect);
    setGeometry(place);

    m_editing = true;
    show();
    activateWindow();
}

void CDlgListHelper::Commit()
{
    CorvuGui::CDataExchange dx(*this, true);
    DDX_Text(dx, IDC_ITEM_TEXT, m_text);
    Corvu::Guarded([this] { m_owner.OnEditText(m_item, m_text); });
}

void CDlgListHelper::OnOK()
{
    if (std::exchange(m_editing, false))
        Commit();
    EndDialog(IDOK);
}

void CDlgListHelper::OnCancel()
{
    m_editing = false;
    CDlgTT::OnCancel();
}

bool CDlgListHelper::event(QEvent* event)
{
    const bool handled = CDlgTT::event(event);
    if (m_editing && event->type() == QEvent::WindowActivate)
        Commit();
    else if (m_editing && event->type() == QEvent::WindowDeactivate)
        OnOK();
    return handled;
}

} // namespace CorvuPrivate
