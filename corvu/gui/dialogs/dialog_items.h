#pragma once

#include "platform/cstring.h"

#include <QWidget>

#include <initializer_list>
#include <memory>
#include <vector>

namespace CorvuPrivate {
class TDialogItemIndex;
}

namespace CorvuGui {

/// The number of a dialog's Help button.
inline constexpr int ID_HELP = 57670;

/// The number in a control's dynamic property "id"; 0 when it has none.
int ControlId(const QObject* control);
void SetControlId(QObject* control, int id);

/// The controls of one dialog, page or form view, addressed by their numbers.
///
/// Controls are found inside group boxes and other containers, but not inside a dialog or page that
/// lies within this one. Unless said otherwise, a missing control is skipped or reads as empty. Where two
/// controls share a number, the first in the order of GetDlgItems is found.
///
/// The controls are found through an index, which follows controls that come and go, numbers that change
/// and widgets that become windows or stop being ones, so a search finds what a fresh scan would. Items
/// over a host that is itself a TDialogItems share the host's index.
class TDialogItems
{
public:
    explicit TDialogItems(QWidget& host);
    virtual ~TDialogItems();

    QWidget& GetHost() const { return *m_host; }

    /// Every widget of the dialog, numbered or not; a container comes before its contents.
    std::vector<QWidget*> GetDlgItems() const;

    /// Null when there is no such control.
    QWidget* GetDlgItem(int id) const;

    /// Null when there is no such control or it is of another class.
    template <class TControl>
    TControl* FindItem(int id) const
    {
        return dynamic_cast<TControl*>(GetDlgItem(id));
    }

    /// A control that the form must have; throws CExcMessage when it does not.
    template <class TControl = QWidget>
    TControl& Item(int id) const
    {
        TControl* control = FindItem<TControl>(id);
        if (!control)
            ThrowMissingItem(id);
        return *control;
    }

    /// The text of an edit, label, button, group box or combo box.
    CString GetDlgItemText(int id) const;

    /// Never cuts the text. A combo box selects the item with this text (the case is ignored only when
    /// no item matches exactly) or else nothing; an editable one shows the text in any case.
    void SetDlgItemText(int id, const char* text) const;
    void SetDlgItemInt(int id, int value) const;

    /// Limits what can be typed into an edit; a longer text that the program puts there stays whole.
    void LimitDlgItemText(int id, int maxLength) const;

    /// Gives the control the focus and selects the text of an edit.
    void GotoDlgItem(int id) const;

    void EnableDlgItem(int id, bool enable) const;
    void EnableDlgItems(std::initializer_list<int> ids, bool enable) const;
    void ShowDlgItem(int id, bool show) const;
    void ShowDlgItems(std::initializer_list<int> ids, bool show) const;
    void SetDlgItemReadOnly(int id, bool readOnly) const;
    void SetDlgItemsReadOnly(std::initializer_list<int> ids, bool readOnly) const;

    /// 0 unchecked, 1 checked, 2 indeterminate. A radio button can be unchecked, too.
    int GetDlgItemCheck(int id) const;
    void CheckDlgButton(int id, int state) const;

    bool IsDlgItemEnabled(int id) const;
    /// An indeterminate box counts as checked.
    bool IsDlgItemChecked(int id) const { return GetDlgItemCheck(id) > 0; }
    /// Enabled and checked.
    bool IsDlgItemEC(int id) const { return IsDlgItemEnabled(id) && IsDlgItemChecked(id); }

    /// The index of the checked button among firstId .. firstId + count - 1; count when there is none.
    int GetDlgRadioButton(int firstId, int count) const;
    /// An index outside the group leaves no button checked.
    void SetDlgRadioButton(int firstId, int count, int index) const;

private:
    [[noreturn]] static void ThrowMissingItem(int id);
    CorvuPrivate::TDialogItemIndex& GetIndex() const;

    QWidget* m_host;
    /// Made on the first search.
    mutable std::shared_ptr<CorvuPrivate::TDialogItemIndex> m_index;
};

} // namespace CorvuGui
