#include "mirel/app/dialogs/dlg_options.h"

#include "corvu/gui/dialogs/data_units.h"
#include "mirel/app/dialogs/control_ids.h"
#include "platform/text_codec.h"
#include "ui_options.h"

using namespace CorvuGui;

namespace {

constexpr int kConfirmLevelCount = 3;
constexpr int kMinFontSize = 3;
constexpr int kMaxFontSize = 16;

} // namespace

CDlgOptions::CDlgOptions(const char* face, int size, int confirmLevel) : CDlgA(Form<Ui::OptionsForm>())
{
    AddDU<TRadDataUnit>("", IDC_FIRST_CONFIRM_LEVEL, m_confirmLevel,
                        std::clamp(confirmLevel, 0, kConfirmLevelCount - 1), 0, kConfirmLevelCount);
    AddDU<TCbsDataUnit>("", IDC_FONT_FACE, m_face, face, "");
    AddDU<TSpnDataUnit>("", IDC_FONT_SIZE, IDC_FONT_SIZE_SPIN, m_size, size, 0, kMinFontSize, kMaxFontSize);
}

void CDlgOptions::OnInitDialog()
{
    // A face that is not installed has a stand-in on the screen, and stays a choice.
    auto& faces = Item<CCmbFont>(IDC_FONT_FACE);
    faces.EnsureInit();
    if (!m_face.IsEmpty() && faces.findText(ToQString(m_face), Qt::MatchFixedString) < 0)
        faces.AddString(m_face);
    CDlgA::OnInitDialog();
    GotoDlgItem(IDC_FIRST_CONFIRM_LEVEL + m_confirmLevel);
}
