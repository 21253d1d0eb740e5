#include "corvu/gui/drawing/menus.h"

#include "corvu/foundation/text/string_helpers.h"
#include "corvu/gui/drawing/menu_item_info.h"
#include "platform/text_codec.h"

#include <QMenu>

#include <algorithm>

namespace CorvuGui {

void CopyMenu(const QWidget& source, QWidget& target, int position)
{
    const QList<QAction*> items = source.actions();
    for (int index = 0; index < items.size(); ++index) {
        QAction* item = items[index];
        TMenuItemInfo info(source, index, TMenuItemInfo::byPosition);
        info.SetItemData(item->data());
        if (const QMenu* submenu = info.GetSubmenu()) {
            info.SetSubmenu(new QMenu(submenu->title(), &target));
            CopyMenu(*submenu, *info.GetSubmenu());
        }
        const QAction* copy =
            info.Insert(target, position < 0 ? -1 : position + index, TMenuItemInfo::byPosition);
        QObject::connect(copy, &QAction::triggered, item, &QAction::trigger);
    }
}

int FindMenuItem(const QWidget& menu, const char* text)
{
    const QList<QAction*> items = menu.actions();
    int position = static_cast<int>(items.size()) - 1;
    while (position >= 0 && ToCString(items[position]->text().remove('&')).CompareNoCase(text) != 0)
        --position;
    return position;
}

bool IsKeyHotInMenu(const QWidget& menu, char key)
{
    return std::ranges::any_of(menu.actions(), [key](const QAction* item) {
        return Corvu::IsKeyHotInString(ToCString(item->text()), key);
    });
}

void RightClickMenu(const QWidget& window, QMenu& menu, QPoint point)
{
    menu.exec(window.mapToGlobal(point));
}

} // namespace CorvuGui
