#include "mirel/app/dialogs/dlg_a.h"

#include "mirel/app/dialogs/control_ids.h"
#include "mirel/model/model.h"
#include "platform/text_codec.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

bool IsMnemonicTaken(const CDlgA& dialog, QChar letter)
{
    const QKeySequence key = QKeySequence::mnemonic(QString('&') + letter);
    return std::ranges::any_of(dialog.GetDlgItems(), [&key](const QWidget* control) {
        return !qobject_cast<const QLineEdit*>(control) &&
               QKeySequence::mnemonic(
                   control->property(qobject_cast<const QGroupBox*>(control) ? "title" : "text")
                       .toString()) == key;
    });
}

/// Marks the first free letter that begins a word, or else any free letter.
QString WithMnemonic(const CDlgA& dialog, QString text)
{
    for (const bool initialsOnly : {true, false}) {
        for (qsizetype index = 0; index < text.size(); ++index) {
            const bool initial = index == 0 || text[index - 1].isSpace();
            if (text[index].isLetter() && (initial || !initialsOnly) && !IsMnemonicTaken(dialog, text[index]))
                return text.insert(index, '&');
        }
    }
    return text;
}

bool TakesMnemonic(const QWidget* control)
{
    const auto* label = qobject_cast<const QLabel*>(control);
    return label ? label->buddy() != nullptr : qobject_cast<const QAbstractButton*>(control) != nullptr;
}

void ShowReadOnlyState(QLineEdit& edit)
{
    QPalette palette;
    if (edit.isReadOnly())
        palette.setBrush(QPalette::Base, palette.window());
    edit.setPalette(palette);
    edit.setFocusPolicy(edit.isReadOnly() ? Qt::ClickFocus : Qt::StrongFocus);
}

} // namespace

CDlgA::CDlgA(CorvuGui::TDialogForm form, QWidget* parent) : CDlg(form, parent) {}

void CDlgA::OnInitDialog()
{
    CDlg::OnInitDialog();
    EnableToolTips(false);
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        // Of a text that is too long for its edit, the beginning shows.
        edit->setCursorPosition(0);
        if (edit->isReadOnly())
            ShowReadOnlyState(*edit);
    }
}

void CDlgA::MakeAddTitle()
{
    setWindowTitle("Add " + windowTitle() + "s");
    SetDlgItemText(IDC_COUNT_LABEL, GetDlgItemText(IDC_COUNT_LABEL) + " to add");
}

void CDlgA::AppendToTitle(const char* text)
{
    setWindowTitle(windowTitle() + ToQString(text));
}

void CDlgA::SetEnvironmentLabels()
{
    SetLabels(IDC_FIRST_ENVIRONMENT, kEnvironmentCount, GetEnvironmentName);
}

void CDlgA::SetObjectiveLabels()
{
    SetLabels(IDC_FIRST_OBJECTIVE, kObjectiveCount, GetObjectiveName);
}

void CDlgA::SetLabels(int firstId, int count, CString (*getText)(int))
{
    for (int index = 0; index < count; ++index) {
        CString text = getText(index);
        if (TakesMnemonic(GetDlgItem(firstId + index)))
            text = ToCString(WithMnemonic(*this, ToQString(text)));
        SetDlgItemText(firstId + index, text);
    }
}

void CDlgA::LimitTextLengths()
{
    constexpr std::pair<int, int> kLimits[] = {
        {IDC_RELEASE, 5},
        {IDC_DUE, 5},
        {IDC_WEIGHT, 5},
        {IDC_PROCESSING_TIME, 4},
        {IDC_STATUS, 1},
        {IDC_NAME, kMaxIDLength},
        {IDC_JOB, kMaxIDLength},
        {IDC_WORKCENTER, kMaxIDLength},
        {IDC_MACHINE, kMaxIDLength},
    };
    for (const auto& [id, length] : kLimits)
        LimitDlgItemText(id, length);
}

void CDlgA::SetReadOnly(int id, bool readOnly)
{
    auto& edit = Item<QLineEdit>(id);
    edit.setReadOnly(readOnly);
    ShowReadOnlyState(edit);
}

void CDlgA::SetMessageIcon(QStyle::StandardPixmap icon)
{
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    Item<QLabel>(IDC_ICON).setPixmap(
        style()->standardIcon(icon).pixmap(QSize(size, size), devicePixelRatio()));
}
