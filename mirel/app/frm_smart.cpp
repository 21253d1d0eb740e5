#include "mirel/app/frm_smart.h"

#include "mirel/app/app_mirel.h"
#include "mirel/app/commands/command_actions.h"
#include "mirel/app/commands/tool_bars.h"
#include "mirel/app/doc_smart.h"
#include "mirel/app/doc_tmp_smart.h"
#include "mirel/app/frm_main.h"
#include "mirel/app/header_pane.h"

#include "corvu/foundation/app/guard.h"
#include "platform/text_codec.h"

#include <QCloseEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr QSize kMinimumSize(180, 130);

} // namespace

CFrmSmart::CFrmSmart(CDocTmpSmart& docTemplate)
    : m_template(docTemplate),
      // The buttons show what this window can do, also while another one is active.
      m_actions(new TCommandActions([this] { return GetView(); }, TCommandActions::kWithoutShortcuts, this)),
      m_toolBar(CreateFrameToolBar(docTemplate, *m_actions)), m_pane(new CHeaderPane)
{
    auto* contents = new QWidget;
    auto* layout = new QVBoxLayout(contents);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_pane, 1);
    contents->setFocusProxy(m_pane);
    setWidget(contents);

    setWindowIcon(LoadCommandPicture(ID_WINDOW_MACHINE_PARK + unsigned(docTemplate.GetIndex())));
    setMinimumSize(kMinimumSize);
}

CFrmSmart::~CFrmSmart()
{
    // The view may still turn to its frame.
    if (TView* view = GetView())
        delete &view->GetWidget();
}

TView* CFrmSmart::GetView() const
{
    return m_pane->GetView();
}

void CFrmSmart::SetView(TView& view)
{
    m_pane->SetView(view);
}

void CFrmSmart::OnUpdateFrameTitle()
{
    const CDocSmart& document = *m_template.GetDocument();
    m_windowText = m_template.GetTitle() + " - " + document.GetTitle();
    if (document.IsModifiedForTitle())
        m_windowText += " *";
    if (const CString subtitle = document.GetSubtitle(); !subtitle.IsEmpty())
        m_windowText += " (" + subtitle + ')';
    setWindowTitle(ToQString(m_windowText));
}

QRect CFrmSmart::GetClientRect() const
{
    return m_pane->rect();
}

QRect CFrmSmart::GetBodyRect() const
{
    return m_pane->GetBodyRect();
}

void CFrmSmart::RecalcLayout()
{
    m_pane->RecalcLayout();
}

void CFrmSmart::InvalidateHeaders(bool horizontal, bool vertical)
{
    if (horizontal) {
        m_pane->InvalidateStrip(kStripTop);
        m_pane->InvalidateStrip(kStripBottom);
    }
    if (vertical) {
        m_pane->InvalidateStrip(kStripLeft);
        m_pane->InvalidateStrip(kStripRight);
    }
}

void CFrmSmart::Invalidate()
{
    m_pane->update();
}

void CFrmSmart::UpdateCommands()
{
    m_actions->Update();
}

void CFrmSmart::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Corvu::Guarded([this] {
        if (isMaximized())
            showNormal();
        hide();
        App().ActivateNextFrame();
        App().GetMainFrame()->UpdateCommands();
    });
}
