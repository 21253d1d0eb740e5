#include "corvu/gui/dialogs/dlg_pages.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/gui/dialogs/pro_tt.h"
#include "platform/text_codec.h"
#include "ui_pages.h"

namespace CorvuGui {
namespace {

constexpr int IDC_TABS = 1001;

} // namespace

CDlgPages::CDlgPages(const char* title, QWidget* parent)
    : CDlgTT(Form<Ui::PagesForm>(), parent), m_tabs(Item<QTabWidget>(IDC_TABS))
{
    setWindowTitle(ToQString(title));
}

void CDlgPages::AddPage(std::unique_ptr<CProTT> page)
{
    const QString title = page->windowTitle();
    m_tabs.addTab(page.release(), title);
}

CProTT* CDlgPages::GetActivePage() const
{
    return static_cast<CProTT*>(m_tabs.widget(m_active));
}

void CDlgPages::OnInitDialog()
{
    CDlgTT::OnInitDialog();
    // A page that has filled its controls knows its size.
    for (int index = 0; index < m_tabs.count(); ++index)
        static_cast<CProTT*>(m_tabs.widget(index))->Initialize();
    connect(&m_tabs, &QTabWidget::currentChanged, this, &CDlgPages::OnTabChosen, Qt::UniqueConnection);
}

void CDlgPages::OnTabChosen(int index)
{
    if (!isVisible())
        return;
    // The tabs have switched already; the page that may object must be in front while it does.
    ShowPage(m_active);
    Corvu::Guarded([&] {
        if (GetActivePage()->OnKillActive())
            ShowPage(index);
    });
}

void CDlgPages::ShowPage(int index)
{
    const QSignalBlocker quiet(m_tabs);
    m_active = index;
    m_tabs.setCurrentIndex(index);
}

void CDlgPages::OnOK()
{
    if (!GetActivePage() || GetActivePage()->OnKillActive())
        CDlgTT::OnOK();
}

} // namespace CorvuGui
