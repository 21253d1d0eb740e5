#include "corvu/gui/dialogs/dialog_items.h"

#include "corvu/foundation/text/exc_message.h"
#include "corvu/gui/controls/cmb_owner.h"
#include "corvu/res/dialogs_texts.h"
#include "platform/text_codec.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QChildEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <algorithm>
#include <unordered_map>

namespace CorvuPrivate {

/// The numbered controls of a host. It watches the host and the widgets in it, and is made again on the
/// next search after a widget came or went, moved, was raised or lowered, or had its number changed, or
/// after a widget became a window or stopped being one.
class TDialogItemIndex : public QObject
{
public:
    explicit TDialogItemIndex(QWidget& host) : m_host(host) {}

    QWidget* Find(int id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Make();
    /// Whether a window that the scan passed over has become a plain widget.
    bool AWindowBecamePlain() const;
    /// Whether the control still lies in the host, with no window on the way.
    bool IsInHost(const QWidget* control) const;

    QWidget& m_host;
    bool m_stale = true;
    std::unordered_map<int, QPointer<QWidget>> m_controls;
    std::vector<QPointer<QWidget>> m_windows;
};

} // namespace CorvuPrivate

namespace CorvuGui {
namespace {

constexpr const char* kIdProperty = "id";
constexpr const char* kTextLimitProperty = "textLimit";

/// The widgets below the parent that are no window nor inside one, nor inside another TDialogItems; and
/// the windows passed over on the way, when asked for.
void CollectItems(const QWidget& parent, std::vector<QWidget*>& items,
                  std::vector<QWidget*>* windows = nullptr)
{
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget)
            continue;
        if (widget->isWindow()) {
            if (windows)
                windows->push_back(widget);
            continue;
        }
        items.push_back(widget);
        if (!dynamic_cast<TDialogItems*>(widget))
            CollectItems(*widget, items, windows);
    }
}

QString ControlText(const QWidget* control)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (const auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(control))
        return edit->toPlainText();
    if (const auto* edit = qobject_cast<const QTextEdit*>(control))
        return edit->toPlainText();
    return control ? control->property("text").toString() : QString();
}

// QLineEdit cuts every text to its maximum length, so the limit gives way to a longer one.
void MakeRoomFor(QLineEdit& edit, const QString& text)
{
    const QVariant limit = edit.property(kTextLimitProperty);
    edit.setMaxLength(std::max(limit.isValid() ? limit.toInt() : edit.maxLength(), int(text.size())));
}

void SetComboText(QComboBox& combo, const QString& text)
{
    const int exact = combo.findText(text);
    combo.setCurrentIndex(exact >= 0 ? exact : combo.findText(text, Qt::MatchFixedString));
    if (combo.isEditable())
        combo.setEditText(text);
}

void SetControlText(QWidget* control, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        MakeRoomFor(*edit, text);
        edit->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        SetComboText(*combo, text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        // A name such as "<b>" is not markup.
        if (label->textFormat() == Qt::AutoText)
            label->setTextFormat(Qt::PlainText);
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(text);
    } else if (auto* plainEdit = qobject_cast<QPlainTextEdit*>(control)) {
        plainEdit->setPlainText(text);
    } else if (auto* richEdit = qobject_cast<QTextEdit*>(control)) {
        richEdit->setPlainText(text);
    }
}

// The checked button of an exclusive group refuses to be unchecked.
void Uncheck(QAbstractButton& button)
{
    QButtonGroup* group = button.group();
    const bool exclusiveGroup = group && group->exclusive();
    const bool autoExclusive = button.autoExclusive();
    if (exclusiveGroup)
        group->setExclusive(false);
    button.setAutoExclusive(false);
    button.setChecked(false);
    button.setAutoExclusive(autoExclusive);
    if (exclusiveGroup)
        group->setExclusive(true);
}

} // namespace

int ControlId(const QObject* control)
{
    return control ? control->property(kIdProperty).toInt() : 0;
}

void SetControlId(QObject* control, int id)
{
    control->setProperty(kIdProperty, id);
}

} // namespace CorvuGui

namespace CorvuPrivate {

// Two changes come without an event that says so: a control dies unannounced while its container deletes
// its children, and once a widget is on screen, Qt sends no parent change when it becomes a window or
// stops being one. So a search checks the control that it finds, and the windows that the scan passed over.
QWidget* TDialogItemIndex::Find(int id)
{
    if (m_stale || AWindowBecamePlain())
        Make();
    auto found = m_controls.find(id);
    if (found != m_controls.end() && !IsInHost(found->second)) {
        Make();
        found = m_controls.find(id);
    }
    return found != m_controls.end() ? found->second.data() : nullptr;
}

void TDialogItemIndex::Make()
{
    std::vector<QWidget*> items;
    std::vector<QWidget*> windows;
    CorvuGui::CollectItems(m_host, items, &windows);
    m_controls.clear();
    m_host.installEventFilter(this);
    for (QWidget* control : items) {
        control->installEventFilter(this);
        if (const int id = CorvuGui::ControlId(control); id != 0)
            m_controls.try_emplace(id, control);
    }
    m_windows.assign(windows.begin(), windows.end());
    m_stale = false;
}

bool TDialogItemIndex::AWindowBecamePlain() const
{
    return std::ranges::any_of(m_windows,
                               [](const QPointer<QWidget>& window) { return window && !window->isWindow(); });
}

bool TDialogItemIndex::IsInHost(const QWidget* control) const
{
    for (; control && control != &m_host; control = control->parentWidget()) {
        if (control->isWindow())
            return false;
    }
    return control != nullptr;
}

bool TDialogItemIndex::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
        m_stale |= static_cast<QChildEvent*>(event)->child()->isWidgetType();
        break;
    case QEvent::DynamicPropertyChange:
        m_stale |= static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == CorvuGui::kIdProperty;
        break;
    // A control moved, also where it became a window of its own before it was shown, or was raised or
    // lowered, which changes which of two with one number comes first.
    case QEvent::ParentChange:
    case QEvent::ZOrderChange:
        m_stale = true;
        break;
    default:
        break;
    }
    return false;
}

} // namespace CorvuPrivate

namespace CorvuGui {

TDialogItems::TDialogItems(QWidget& host) : m_host(&host) {}

TDialogItems::~TDialogItems() = default;

CorvuPrivate::TDialogItemIndex& TDialogItems::GetIndex() const
{
    if (!m_index) {
        const auto* owner = dynamic_cast<const TDialogItems*>(m_host);
        if (owner && owner != this && &owner->GetHost() == m_host) {
            owner->GetIndex();
            m_index = owner->m_index;
        } else {
            m_index = std::make_shared<CorvuPrivate::TDialogItemIndex>(*m_host);
        }
    }
    return *m_index;
}

std::vector<QWidget*> TDialogItems::GetDlgItems() const
{
    std::vector<QWidget*> items;
    CollectItems(*m_host, items);
    return items;
}

QWidget* TDialogItems::GetDlgItem(int id) const
{
    return id != 0 ? GetIndex().Find(id) : nullptr;
}

void TDialogItems::ThrowMissingItem(int id)
{
    CorvuPrivate::ThrowLibMessage(IDS_LIB_MISSING_CONTROL, CString(std::to_string(id)));
}

CString TDialogItems::GetDlgItemText(int id) const
{
    const QWidget* control = GetDlgItem(id);
    if (const auto* combo = dynamic_cast<const CCmbOwner*>(control); combo && !combo->isEditable())
        return combo->GetString(combo->currentIndex());
    return ToCString(ControlText(control));
}

void TDialogItems::SetDlgItemText(int id, const char* text) const
{
    SetControlText(GetDlgItem(id), ToQString(text));
}

void TDialogItems::SetDlgItemInt(int id, int value) const
{
    SetControlText(GetDlgItem(id), QString::number(value));
}

void TDialogItems::LimitDlgItemText(int id, int maxLength) const
{
    const auto* combo = FindItem<QComboBox>(id);
    if (QLineEdit* edit = combo ? combo->lineEdit() : FindItem<QLineEdit>(id)) {
        edit->setProperty(kTextLimitProperty, maxLength);
        MakeRoomFor(*edit, edit->text());
    }
}

void TDialogItems::GotoDlgItem(int id) const
{
    if (QWidget* control = GetDlgItem(id))
        control->setFocus();
    if (auto* edit = FindItem<QLineEdit>(id))
        edit->selectAll();
}

void TDialogItems::EnableDlgItem(int id, bool enable) const
{
    if (QWidget* control = GetDlgItem(id))
        control->setEnabled(enable);
}

void TDialogItems::EnableDlgItems(std::initializer_list<int> ids, bool enable) const
{
    for (const int id : ids)
        EnableDlgItem(id, enable);
}

void TDialogItems::ShowDlgItem(int id, bool show) const
{
    if (QWidget* control = GetDlgItem(id))
        control->setVisible(show);
}

void TDialogItems::ShowDlgItems(std::initializer_list<int> ids, bool show) const
{
    for (const int id : ids)
        ShowDlgItem(id, show);
}

void TDialogItems::SetDlgItemReadOnly(int id, bool readOnly) const
{
    QWidget* control = GetDlgItem(id);
    if (control && control->property("readOnly").isValid())
        control->setProperty("readOnly", readOnly);
}

void TDialogItems::SetDlgItemsReadOnly(std::initializer_list<int> ids, bool readOnly) const
{
    for (const int id : ids)
        SetDlgItemReadOnly(id, readOnly);
}

int TDialogItems::GetDlgItemCheck(int id) const
{
    const auto* button = FindItem<QAbstractButton>(id);
    const auto* box = qobject_cast<const QCheckBox*>(button);
    if (box && box->checkState() == Qt::PartiallyChecked)
        return 2;
    return button && button->isChecked() ? 1 : 0;
}

void TDialogItems::CheckDlgButton(int id, int state) const
{
    auto* button = FindItem<QAbstractButton>(id);
    if (auto* box = qobject_cast<QCheckBox*>(button))
        box->setCheckState(state == 2 ? Qt::PartiallyChecked : state == 1 ? Qt::Checked : Qt::Unchecked);
    else if (button && state == 1)
        button->setChecked(true);
    else if (button)
        Uncheck(*button);
}

bool TDialogItems::IsDlgItemEnabled(int id) const
{
    const QWidget* control = GetDlgItem(id);
    return control && control->isEnabledTo(m_host);
}

int TDialogItems::GetDlgRadioButton(int firstId, int count) const
{
    int index = 0;
    while (index < count && !IsDlgItemChecked(firstId + index))
        ++index;
    return index;
}

void TDialogItems::SetDlgRadioButton(int firstId, int count, int index) const
{
    for (int i = 0; i < count; ++i)
        CheckDlgButton(firstId + i, i == index);
}

} // namespace CorvuGui
