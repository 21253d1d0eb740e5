#include "corvu/gui/dialogs/temp_tt.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/text/messages.h"
#include "corvu/foundation/text/string_helpers.h"
#include "corvu/gui/controls/lst_owner.h"
#include "corvu/gui/controls/spin_button.h"
#include "corvu/gui/dialogs/data_exchange.h"
#include "corvu/gui/drawing/window_helpers.h"
#include "platform/text_codec.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolTip>

#include <algorithm>

namespace CorvuGui {
namespace {

auto GuardedSlot(std::function<void()> handler)
{
    return [handler = std::move(handler)] { Corvu::Guarded(handler); };
}

bool IsArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool TakesText(const QWidget* control)
{
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control) ||
           qobject_cast<const QTextEdit*>(control) || qobject_cast<const QComboBox*>(control);
}

bool HasMnemonic(const QWidget* control, char key)
{
    if (TakesText(control))
        return false;
    const QVariant label = control->property(qobject_cast<const QGroupBox*>(control) ? "title" : "text");
    return Corvu::IsKeyHotInString(ToCString(label.toString()), key);
}

} // namespace

template <class T>
CTempTT<T>::CTempTT(TDialogForm form, QWidget* parent) : T(parent), TDialogItems(static_cast<QWidget&>(*this))
{
    form.Build(*this);
}

template <class T>
void CTempTT<T>::Initialize()
{
    if (std::exchange(m_initialized, true))
        return;
    OnInitDialog();
    for (QWidget* control : GetDlgItems()) {
        if (qobject_cast<QRadioButton*>(control))
            control->installEventFilter(this);
    }
}

template <class T>
void CTempTT<T>::setVisible(bool visible)
{
    if (visible)
        Corvu::Guarded([this] { Initialize(); });
    T::setVisible(visible);
}

template <class T>
void CTempTT<T>::OnInitDialog()
{
    for (QWidget* control : GetDlgItems()) {
        if (auto* ours = dynamic_cast<TControlInit*>(control))
            ours->EnsureInit();
    }
    UpdateData(false);
}

template <class T>
void CTempTT<T>::DoDataExchange(CDataExchange&)
{}

template <class T>
bool CTempTT<T>::UpdateData(bool save)
{
    CDataExchange dx(*this, save);
    try {
        dx.Run([&] { DoDataExchange(dx); });
        return true;
    } catch (const CExcExchange&) {
        return false;
    }
}

template <class T>
CString CTempTT<T>::GetToolTip(int id)
{
    const CString text = Corvu::AfxString(static_cast<unsigned>(id));
    const int lineEnd = text.Find('\n');
    return lineEnd < 0 ? text : text.Left(lineEnd);
}

template <class T>
bool CTempTT<T>::ShowToolTip(const QHelpEvent& event)
{
    QWidget* control = FindLiveChildFromPoint(this, event.pos());
    if (!control)
        return false;
    const auto* spin = dynamic_cast<CSpinButton*>(control);
    const int id = ControlId(spin && spin->GetBuddy() ? spin->GetBuddy() : control);
    CString text = id != 0 ? GetToolTip(id) : CString();
    Corvu::Capitalize(text);
    QToolTip::showText(event.globalPos(), ToQString(text), control, control->rect());
    return !text.IsEmpty();
}

template <class T>
bool CTempTT<T>::IsMsgHot(const QKeyEvent& key, const QWidget* target) const
{
    const int code = key.key();
    if (key.modifiers() & Qt::AltModifier) {
        return code >= Qt::Key_Space && code <= Qt::Key_AsciiTilde &&
               std::ranges::any_of(GetDlgItems(), [code](const QWidget* control) {
                   return HasMnemonic(control, static_cast<char>(code));
               });
    }
    return code == Qt::Key_Tab || code == Qt::Key_Backtab || code == Qt::Key_Return ||
           code == Qt::Key_Enter || IsArrow(code) || TakesText(target);
}

template <class T>
void CTempTT<T>::OnClick(int id, std::function<void()> handler)
{
    if (const auto* button = FindItem<QAbstractButton>(id))
        QObject::connect(button, &QAbstractButton::clicked, this, GuardedSlot(std::move(handler)));
}

template <class T>
void CTempTT<T>::OnChange(int id, std::function<void()> handler)
{
    const auto slot = GuardedSlot(std::move(handler));
    if (const auto* edit = FindItem<QLineEdit>(id))
        QObject::connect(edit, &QLineEdit::textChanged, this, slot);
    else if (const auto* lines = FindItem<QPlainTextEdit>(id))
        QObject::connect(lines, &QPlainTextEdit::textChanged, this, slot);
    else if (const auto* slider = FindItem<QAbstractSlider>(id))
        QObject::connect(slider, &QAbstractSlider::valueChanged, this, slot);
}

template <class T>
void CTempTT<T>::OnSelChange(int id, std::function<void()> handler)
{
    const auto slot = GuardedSlot(std::move(handler));
    if (const auto* combo = FindItem<QComboBox>(id))
        QObject::connect(combo, &QComboBox::activated, this, slot);
    else if (const auto* list = FindItem<CLstOwner>(id))
        QObject::connect(list, &CLstOwner::SelChange, this, slot);
}

template <class T>
void CTempTT<T>::OnDoubleClick(int id, std::function<void()> handler)
{
    if (const auto* view = FindItem<QAbstractItemView>(id))
        QObject::connect(view, &QAbstractItemView::doubleClicked, this, GuardedSlot(std::move(handler)));
}

template <class T>
bool CTempTT<T>::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && m_toolTips) {
        bool shown = false;
        Corvu::Guarded([&] { shown = ShowToolTip(*static_cast<QHelpEvent*>(event)); });
        if (shown)
            return true;
    }
    if (event->type() == QEvent::ShortcutOverride && m_fallThrough) {
        event->accept();
        return true;
    }
    return T::event(event);
}

// Qt moves the check among radio buttons on an arrow key without announcing a click.
template <class T>
bool CTempTT<T>::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !qobject_cast<QRadioButton*>(watched) ||
        !IsArrow(static_cast<QKeyEvent*>(event)->key()))
        return T::eventFilter(watched, event);

    watched->event(event);
    auto* chosen = qobject_cast<QRadioButton*>(this->focusWidget());
    if (chosen && chosen != watched && chosen->isChecked())
        emit chosen->clicked(true);
    return true;
}

template <class T>
bool CTempTT<T>::focusNextPrevChild(bool next)
{
    return !m_fallThrough && T::focusNextPrevChild(next);
}

template class CTempTT<QDialog>;
template class CTempTT<QWidget>;

} // namespace CorvuGui
