#include "corvu/gui/drawing/menu_bitmapper.h"

#include "corvu/gui/drawing/menu_item_info.h"

#include <QApplication>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

namespace CorvuGui {

namespace {

QSize GetMenuIconSize()
{
    const int side = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    return {side, side};
}

bool ShowsOnToolBar(const QAction& action)
{
    return !action.icon().isNull() && std::ranges::any_of(action.associatedObjects(), [](QObject* holder) {
        return qobject_cast<QToolBar*>(holder) != nullptr;
    });
}

} // namespace

TMenuBitmapper::TMenuBitmapper() : TMenuBitmapper(GetMenuIconSize()) {}

TMenuBitmapper::TMenuBitmapper(QSize buttonSize)
    : m_checkMark(RenderSvg(":/corvu/pictures/menu_check.svg")), m_buttonSize(buttonSize)
{}

void TMenuBitmapper::Add(int command, const CImageCv& normal, const CImageCv& disabled)
{
    TButton button;
    button.command = command;
    CreateImage(button.normal, itNormal, normal, disabled);
    CreateImage(button.checked, itChecked, normal, disabled);
    CreateImage(button.disabled, itDisabled, normal, disabled);
    m_buttons[command] = std::move(button);
}

void TMenuBitmapper::Add(int command, unsigned bitmapId)
{
    CImageCv normal;
    CImageCv disabled;
    normal.LoadNeatBitmap(bitmapId, CImageCv::bcButton);
    disabled.LoadDisabledBitmap(bitmapId, CImageCv::bcButton);
    Add(command, normal, disabled);
}

void TMenuBitmapper::Add(int command, const QToolBar& toolBar, int key, bool byCommand)
{
    const QAction* action = byCommand ? FindCommand(toolBar, key) : toolBar.actions().value(key);
    if (!action || action->isSeparator() || action->icon().isNull())
        return;
    Add(command != 0 ? command : GetCommandId(*action), MakeImage(action->icon(), QIcon::Normal),
        MakeImage(action->icon(), QIcon::Disabled));
}

void TMenuBitmapper::Add(const QToolBar& toolBar)
{
    for (int index = 0; index < toolBar.actions().size(); ++index)
        Add(0, toolBar, index, false);
}

const TMenuBitmapper::TButton* TMenuBitmapper::GetButton(int key, bool byCommand) const
{
    if (byCommand)
        return m_buttons.contains(key) ? &m_buttons.at(key) : nullptr;
    return key >= 0 && key < std::ssize(m_buttons) ? &std::next(m_buttons.begin(), key)->second : nullptr;
}

void TMenuBitmapper::RemoveButton(int key, bool byCommand)
{
    if (const TButton* button = GetButton(key, byCommand))
        m_buttons.erase(m_buttons.find(button->command));
}

void TMenuBitmapper::UpdateMenu(QWidget& menu) const
{
    for (const auto& [command, button] : m_buttons) {
        QAction* item = FindCommand(menu, command);
        if (item && !ShowsOnToolBar(*item))
            item->setIcon(MakeIcon(button));
    }
}

void TMenuBitmapper::CreateImage(CImageCv& target, TImageType type, const CImageCv& normal,
                                 const CImageCv& disabled)
{
    if (type == itDisabled && disabled.IsNull()) {
        target.Destroy();
        return;
    }

    QImage ground(m_buttonSize * GetScreenScale(), QImage::Format_ARGB32_Premultiplied);
    ground.setDevicePixelRatio(GetScreenScale());
    ground.fill(Qt::transparent);
    target = CImageCv(std::move(ground));

    const auto dc = target.GetCDC();
    const QRect whole(QPoint(), m_buttonSize);
    const auto centered = [&whole](QSize size) {
        QRect rect(QPoint(), size);
        CenterRectOnRect(rect, whole);
        return rect;
    };
    const CImageCv& source = type == itDisabled ? disabled : normal;
    source.Draw(*dc, m_stretch ? whole : centered(source.GetSize()));
    if (type == itChecked) {
        constexpr QSize kMarkWithoutRim(8, 8);
        m_checkMark.Draw(*dc, centered(kMarkWithoutRim).topLeft());
    }
}

void TMenuBitmapper::GetBitmaps(QImage& unchecked, QImage& checked, const TButton& button,
                                bool disabled) const
{
    if (disabled) {
        unchecked = checked = (button.disabled.IsNull() ? button.normal : button.disabled).GetImage();
    } else {
        unchecked = button.normal.GetImage();
        checked = button.checked.GetImage();
    }
}

CImageCv TMenuBitmapper::MakeImage(const QIcon& icon, QIcon::Mode mode) const
{
    return CImageCv(icon.pixmap(m_buttonSize, GetScreenScale(), mode).toImage());
}

QIcon TMenuBitmapper::MakeIcon(const TButton& button) const
{
    QIcon icon;
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
        QImage unchecked;
        QImage checked;
        GetBitmaps(unchecked, checked, button, mode == QIcon::Disabled);
        icon.addPixmap(QPixmap::fromImage(unchecked), mode, QIcon::Off);
        icon.addPixmap(QPixmap::fromImage(checked), mode, QIcon::On);
    }
    return icon;
}

} // namespace CorvuGui
