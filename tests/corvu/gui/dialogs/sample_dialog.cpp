#include "tests/corvu/gui/dialogs/sample_dialog.h"

#include "ui_sample.h"

namespace Testing {

CSampleDialog::CSampleDialog(const char* section) : CDlg(CorvuGui::Form<Ui::SampleForm>())
{
    m_section = section;
}

} // namespace Testing
