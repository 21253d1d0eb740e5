#pragma once

#include "corvu/gui/dialogs/dialog_items.h"
#include "platform/exception.h"

#include <functional>
#include <vector>

namespace Corvu {
class T3State;
}

namespace CorvuGui {

/// Ends an exchange whose fault the user has already been told.
class CExcExchange : public CException
{
public:
    const char* GetClassName() const override { return "CExcExchange"; }
};

/// One pass that moves values between variables and the controls of a dialog.
class CDataExchange : public TDialogItems
{
public:
    CDataExchange(QWidget& dialog, bool saving) : TDialogItems(dialog), m_saving(saving) {}

    /// True from the controls to the variables, false from the variables to the controls.
    bool IsSaving() const { return m_saving; }

    /// Makes a control the current one: a failure puts the focus there.
    void PrepareCtrl(int id) { m_currentId = id; }
    int GetCurrentId() const { return m_currentId; }

    /// Adds a step that takes a change back should the exchange fail later on.
    void UndoOnFailure(std::function<void()> undo) { m_undo.push_back(std::move(undo)); }

    /// Takes the changes back, focuses the current control and throws CExcExchange.
    [[noreturn]] void Fail();

    /// Runs a step of the exchange. A CExcMessage that it throws is reported and fails the exchange, so
    /// a check refuses a value with Corvu::ThrowMessage.
    void Run(const std::function<void()>& step);

private:
    bool m_saving;
    int m_currentId = 0;
    std::vector<std::function<void()>> m_undo;
};

// A DDX function moves one value and makes its control the current one; a DDV function checks the value
// just moved, when saving. Both tell the user what is wrong and then fail the exchange.

void DDX_Text(CDataExchange& dx, int id, CString& value);
void DDX_Text(CDataExchange& dx, int id, int& value);
void DDX_Text(CDataExchange& dx, int id, double& value);

void DDV_MinMaxInt(CDataExchange& dx, int value, int min, int max);
void DDV_MinMaxDouble(CDataExchange& dx, double value, double min, double max);
/// When loading, limits what can be typed into the current control.
void DDV_MaxChars(CDataExchange& dx, const CString& value, int maxLength);

/// A missing box leaves the value alone.
void DDX_Check(CDataExchange& dx, int id, bool& value);
void DDX_Check(CDataExchange& dx, int id, Corvu::T3State& value);

/// The index of the checked button of firstId .. firstId + count - 1, or -1.
void DDX_Radio(CDataExchange& dx, int firstId, int count, int& index);

/// Bit i is the box firstId + i. With a message id, an empty mask is refused with that text.
void DDX_Mask(CDataExchange& dx, int firstId, int count, int& mask, unsigned messageId = 0);

/// The selected index of a combo box, or -1.
void DDX_CBIndex(CDataExchange& dx, int id, int& index);
void DDX_CBString(CDataExchange& dx, int id, CString& value);

/// A folder that exists or, with create, can be made; it is stored as a full path that ends in "/".
void DDX_Dir(CDataExchange& dx, int id, CString& folder, bool create, bool emptyAllowed);

/// Pairs the undefined real with the empty edit (when saving, only in a multi-selection).
/// Returns true when that settled the exchange of this value.
bool DDX_EmptyDbl(CDataExchange& dx, int id, double& value, bool multiSel);

/// A fraction that the edit shows in percent.
void DDX_Percentage(CDataExchange& dx, int id, double& fraction);
void DDV_MinMaxPercentage(CDataExchange& dx, double fraction, double min, double max);

/// When loading, gives a spin control its range.
void DDX_SpinMinMax(CDataExchange& dx, int spinId, int min, int max);

} // namespace CorvuGui
