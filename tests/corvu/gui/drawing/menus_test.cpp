#include "corvu/foundation/text/exc_message.h"
#include "corvu/gui/drawing/menu_bitmapper.h"
#include "corvu/gui/drawing/menu_item_info.h"
#include "corvu/gui/drawing/menus.h"

#include <QMenuBar>
#include <QToolBar>
#include <gmock/gmock.h>

using namespace CorvuGui;

namespace {

QAction* AddCommand(QWidget& menu, const char* text, int id)
{
    QAction* action = menu.addAction(text);
    action->setProperty("id", id);
    return action;
}

QIcon SolidIcon(Qt::GlobalColor color, int side)
{
    QPixmap picture(side, side);
    picture.fill(color);
    return picture;
}

TEST(Menus, ACopyIsDeepAndOutlivesItsSource)
{
    QMenuBar target;
    AddCommand(target, "First", 1);
    AddCommand(target, "Last", 2);
    {
        QMenu source;
        QAction* inner = AddCommand(*source.addMenu("&Tools"), "&Grid", 10);
        inner->setCheckable(true);
        inner->setChecked(true);
        inner->setData(42);
        source.addSeparator();
        CopyMenu(source, target, 1);

        int triggered = 0;
        QObject::connect(inner, &QAction::triggered, [&] { ++triggered; });
        FindCommand(target, 10)->trigger();
        FindCommand(target, 10)->trigger();
        EXPECT_EQ(triggered, 2);
    }
    EXPECT_EQ(FindMenuItem(target, "tools"), 1);
    EXPECT_TRUE(target.actions()[2]->isSeparator());
    EXPECT_EQ(FindMenuItem(target, "Last"), 3);
    const QAction* copy = FindCommand(target, 10);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isChecked());
    EXPECT_EQ(copy->data(), 42);
}

TEST(Menus, SearchesByTextAndMnemonic)
{
    QMenu menu;
    for (const char* text : {"&Open", "Save && Exit", "O&pen"})
        menu.addAction(text);
    EXPECT_EQ(FindMenuItem(menu, "OPEN"), 2);
    EXPECT_EQ(FindMenuItem(menu, "Close"), -1);
    EXPECT_TRUE(IsKeyHotInMenu(menu, 'P'));
    EXPECT_FALSE(IsKeyHotInMenu(menu, 'e'));
}

TEST(MenuItemInfo, ChangesAnItemOrNamesTheMissingOne)
{
    QMenu menu;
    QAction* action = AddCommand(menu, "Old", 7);
    TMenuItemInfo info(menu, 7, TMenuItemInfo::byCommand);
    info.SetText("New");
    info.SetState({.enabled = false});
    ASSERT_TRUE(info.Apply(menu, 0, TMenuItemInfo::byPosition));
    EXPECT_EQ(action->text(), "New");
    EXPECT_FALSE(action->isEnabled());

    EXPECT_THAT([&] { TMenuItemInfo(menu, 99, TMenuItemInfo::byPosition); },
                testing::ThrowsMessage<Corvu::CExcMessage>("Item 99 was not found in a menu"));
}

TEST(MenuBitmapper, GivesItemsTheToolButtonsPictures)
{
    QToolBar toolBar;
    AddCommand(toolBar, "", 20)->setIcon(SolidIcon(Qt::blue, 8));
    toolBar.addSeparator();
    AddCommand(toolBar, "", 10)->setIcon(SolidIcon(Qt::red, 8));
    TMenuBitmapper bitmapper({16, 16});
    bitmapper.Add(toolBar);
    bitmapper.Add(20, toolBar, 10, true);
    EXPECT_EQ(bitmapper.GetButton(1, false)->command, 20);
    EXPECT_EQ(bitmapper.GetButton(2, false), nullptr);

    QMenu menu;
    const QAction* item = AddCommand(menu, "Twenty", 20);
    const QAction* other = AddCommand(menu, "Thirty", 30);
    bitmapper.UpdateMenu(menu);
    const QImage normal = item->icon().pixmap(16).toImage();
    EXPECT_EQ(normal.pixelColor(4, 4), Qt::red);
    EXPECT_EQ(normal.pixelColor(3, 3).alpha(), 0);
    EXPECT_NE(item->icon().pixmap(16, QIcon::Normal, QIcon::On).toImage(), normal);
    EXPECT_NE(item->icon().pixmap(16, QIcon::Disabled).toImage(), normal);
    EXPECT_TRUE(other->icon().isNull());

    bitmapper.RemoveButton(0, false);
    EXPECT_EQ(bitmapper.GetButton(10, true), nullptr);
}

} // namespace
