#include "corvu/gui/controls/rich_edit_ctrl_w.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/gui/controls/library_menu.h"
#include "corvu/gui/controls/text_selection.h"
#include "corvu/gui/drawing/colors.h"
#include "corvu/gui/drawing/menus.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTextBlock>

namespace CorvuGui {

namespace {

/// Two paragraphs take two lines and an empty one between them.
constexpr int kLinesOfTwoParagraphs = 3;

bool HasText(const QTextBlock& line)
{
    return line.isValid() && !line.text().isEmpty();
}

} // namespace

bool CRichEditCtrlW::IsAllSelected() const
{
    return SelectsAll(textCursor());
}

void CRichEditCtrlW::SetGray()
{
    QPalette colors = palette();
    colors.setColor(QPalette::Base, ToQColor(GetSysColor(TSysColor::ButtonFace)));
    setPalette(colors);
}

bool CRichEditCtrlW::ModifyPopupMenu(QMenu&)
{
    return true;
}

void CRichEditCtrlW::OnEditSelectPar()
{
    QTextBlock first = document()->findBlock(textCursor().selectionStart());
    while (HasText(first.previous()))
        first = first.previous();
    QTextBlock after = document()->findBlock(textCursor().selectionEnd());
    while (HasText(after))
        after = after.next();
    const int end = after.isValid() ? after.position() : GetEndPosition(*document());
    setTextCursor(MakeSelection(*document(), first.position(), end));
}

void CRichEditCtrlW::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_popupMode == TPopupMode::None)
        return;
    const bool full = m_popupMode == TPopupMode::Full;
    QMenu menu(this);
    if (full)
        AddMenuCommand(menu, cmdScrollDown, true, [this] { OnEditBottom(); });
    AddMenuCommand(menu, cmdSelectAll, !IsAllSelected(), [this] { OnEditSelectAll(); });
    if (full) {
        const bool useful = !IsAllSelected() && document()->blockCount() >= kLinesOfTwoParagraphs;
        AddMenuCommand(menu, cmdSelectParagraph, useful, [this] { OnEditSelectPar(); });
    }
    AddMenuCommand(menu, cmdCopy, !IsAllUnselected(), [this] { OnEditCopy(); });
    Corvu::Guarded([&] {
        if (ModifyPopupMenu(menu))
            RightClickMenu(*viewport(), menu, event->pos());
    });
}

} // namespace CorvuGui
