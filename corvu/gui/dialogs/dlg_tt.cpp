#include "corvu/gui/dialogs/dlg_tt.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/math/rounding.h"
#include "corvu/gui/dialogs/help.h"
#include "corvu/gui/drawing/window_helpers.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>

#include <cmath>

namespace CorvuGui {
namespace {

void NumberStandardButtons(const QDialogButtonBox& box)
{
    constexpr std::pair<QDialogButtonBox::StandardButton, int> kIds[] = {
        {QDialogButtonBox::Ok, IDOK},        {QDialogButtonBox::Cancel, IDCANCEL},
        {QDialogButtonBox::Close, IDCANCEL}, {QDialogButtonBox::Yes, IDYES},
        {QDialogButtonBox::No, IDNO},        {QDialogButtonBox::Help, ID_HELP},
    };
    for (const auto& [which, id] : kIds) {
        if (QPushButton* button = box.button(which)) {
            SetControlId(button, id);
            // The style's stock pictures match neither ours nor the dialog's other buttons.
            button->setIcon({});
        }
    }
}

QPushButton* FindDefaultButton(const TDialogItems& dialog)
{
    for (QWidget* control : dialog.GetDlgItems()) {
        auto* button = qobject_cast<QPushButton*>(control);
        if (button && button->isDefault() && button->isVisibleTo(&dialog.GetHost()))
            return button;
    }
    return nullptr;
}

// The layouts of a hidden window hear of a new size only when it is shown.
void ApplyLayouts(QWidget& container)
{
    if (QLayout* layout = container.layout()) {
        layout->invalidate();
        layout->activate();
    }
    for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow())
            ApplyLayouts(*child);
    }
}

} // namespace

CDlgTT::TResize::TResize(TResizeStock horizontal, TResizeStock vertical)
    : TResize(horizontal == rsMove, vertical == rsMove, horizontal != rsFixed, vertical != rsFixed)
{}

CDlgTT::TResize::TResize(double left, double top, double right, double bottom)
    : left(left), top(top), right(right), bottom(bottom)
{}

bool CDlgTT::TResize::IsNull() const
{
    return std::abs(left) + std::abs(top) + std::abs(right) + std::abs(bottom) < 0.01;
}

CDlgTT::CDlgTT(TDialogForm form, QWidget* parent) : CTempTT(form, parent)
{
    ConnectStandardButtons();
}

void CDlgTT::Create(TDialogForm form, QWidget* parent)
{
    if (parent)
        setParent(parent, windowFlags());
    form.Build(*this);
    ConnectStandardButtons();
    Initialize();
}

void CDlgTT::ConnectStandardButtons()
{
    for (const QDialogButtonBox* box : findChildren<QDialogButtonBox*>())
        NumberStandardButtons(*box);
    for (const int id : {int(IDOK), int(IDCANCEL), ID_HELP}) {
        if (const auto* button = FindItem<QAbstractButton>(id))
            connect(button, &QAbstractButton::clicked, this, &CDlgTT::OnButtonClicked, Qt::UniqueConnection);
    }
    if (!FindDefaultButton(*this))
        SetDefID(IDOK);
}

void CDlgTT::OnButtonClicked()
{
    const int id = ControlId(sender());
    if (id == IDOK)
        accept();
    else if (id == IDCANCEL)
        reject();
    else
        Corvu::Guarded([this] { OnHelp(); });
}

int CDlgTT::DoModal()
{
    const TModalCounter modal;
    QWidget* const owner = parentWidget() ? nullptr : FindOwnerWindow();
    if (owner && owner != this)
        setParent(owner, windowFlags());
    const auto leave = qScopeGuard([&] {
        if (owner)
            setParent(nullptr, windowFlags());
        ResetInitialized();
    });

    m_result.reset();
    Initialize();
    if (!m_result)
        exec();
    return m_result.value_or(IDCANCEL);
}

void CDlgTT::EndDialog(int result)
{
    m_result = result;
    done(result);
}

void CDlgTT::SetDefID(int id)
{
    if (auto* button = FindItem<QPushButton>(id)) {
        if (QPushButton* former = FindDefaultButton(*this))
            former->setDefault(false);
        button->setDefault(true);
    }
}

void CDlgTT::accept()
{
    Corvu::Guarded([this] { OnOK(); });
}

void CDlgTT::reject()
{
    Corvu::Guarded([this] { OnCancel(); });
}

void CDlgTT::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDlgTT::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDlgTT::OnHelp()
{
    ShowHelp(*this);
}

void CDlgTT::PressDefaultButton()
{
    if (QPushButton* button = FindDefaultButton(*this))
        button->click();
    else if (!GetDlgItem(IDOK) || IsDlgItemEnabled(IDOK))
        accept();
}

void CDlgTT::keyPressEvent(QKeyEvent* event)
{
    // A dialog that lies inside another leaves these keys to the outer one.
    if (IsFallThrough() || !isWindow()) {
        event->ignore();
        return;
    }
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        PressDefaultButton();
    else if (plain && event->key() == Qt::Key_F1)
        Corvu::Guarded([this] { OnHelp(); });
    else
        CTempTT::keyPressEvent(event);
}

void CDlgTT::SettleLayout()
{
    ensurePolished();
    if (layout() && !testAttribute(Qt::WA_Resized))
        resize(sizeHint());
    ApplyLayouts(*this);
}

bool CDlgTT::StartAutoResize(QSize* sizeRecord)
{
    m_sizeRecord = sizeRecord;
    if (m_minSize.isValid())
        return false;

    SettleLayout();
    for (QWidget* control : GetDlgItems()) {
        const int id = ControlId(control);
        const TResize mask = id > 0 ? GetResizeMask(id) : TResize();
        if (!mask.IsNull())
            m_resizeList.push_back({control, mask, QRect(control->mapTo(this, QPoint()), control->size())});
    }
    for (const TPrivateResize& entry : m_resizeList) {
        for (QWidget* container = entry.control; container != this;) {
            container = container->parentWidget();
            delete container->layout();
        }
    }
    m_minSize = size();
    setMinimumSize(m_minSize);

    if (sizeRecord && sizeRecord->width() > 0)
        RestoreSize(*sizeRecord);
    CreateDlgIcon();
    return true;
}

void CDlgTT::RestoreSize(QSize size)
{
    const QRect room = screen()->availableGeometry();
    resize(size.expandedTo(m_minSize).boundedTo(room.size()));
    move(room.x() + (room.width() - width()) / 2, room.y() + (room.height() - height()) / 2);
}

CDlgTT::TResize CDlgTT::GetResizeMask(int)
{
    return {};
}

void CDlgTT::CustomResize(int, int) {}

void CDlgTT::CreateDlgIcon()
{
    setWindowIcon(QApplication::windowIcon());
}

void CDlgTT::resizeEvent(QResizeEvent* event)
{
    CTempTT::resizeEvent(event);
    if (m_minSize.isValid())
        Corvu::Guarded([this] { FollowResize(); });
}

void CDlgTT::FollowResize()
{
    using CorvuMath::rint;
    if (m_sizeRecord)
        *m_sizeRecord = size();
    const int dx = width() - m_minSize.width();
    const int dy = height() - m_minSize.height();
    for (const auto& [control, mask, start] : m_resizeList) {
        if (!control)
            continue;
        const QRect place = start.adjusted(rint(dx * mask.left), rint(dy * mask.top), rint(dx * mask.right),
                                           rint(dy * mask.bottom));
        control->setGeometry(QRect(control->parentWidget()->mapFrom(this, place.topLeft()), place.size()));
    }
    CustomResize(width(), height());
}

} // namespace CorvuGui
