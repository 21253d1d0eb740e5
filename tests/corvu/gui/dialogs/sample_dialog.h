#pragma once

#include "corvu/gui/dialogs/data_units.h"
#include "corvu/gui/dialogs/dlg.h"
#include "tests/support/gui/dialog_script.h"
#include "tests/support/gui/message_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gmock/gmock.h>

namespace Testing {

enum : int {
    IDC_LIMITED = 1100,
    IDC_LIMIT = 1200,
    IDC_LIMIT_SPIN = 1201,
    IDC_SET_LIMIT = 1210,
    IDC_SHARE = 1300,
    IDC_SHARE_SPIN = 1301,
    IDC_ROUNDS = 1400,
    IDC_ROUNDS_SPIN = 1401,
    IDC_NAME = 1500,
    IDC_KIND = 1600,
    IDC_MODE = 1700,
    IDC_MODE_VALUE = 1710,
    IDC_BITS = 1800,
};

/// A form with a control of every kind; each test binds those that it needs.
class CSampleDialog : public CorvuGui::CDlg
{
public:
    static constexpr const char* kSection = "Sample";

    explicit CSampleDialog(const char* section = kSection);

    bool IsDUMultiSel(const CorvuGui::TDataUnit&) override { return m_multiSel; }

    using CDlg::OnClick;

    bool m_multiSel = false;
};

} // namespace Testing
