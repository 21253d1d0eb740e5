#pragma once

#include "corvu/gui/drawing/image.h"

#include <map>

class QToolBar;

namespace CorvuGui {

/// Gives menu items the pictures of the tool buttons that have the same commands.
class TMenuBitmapper
{
public:
    enum TImageType { itNormal, itChecked, itDisabled };

    /// The pictures of one command, all of the button size. The disabled one may be null.
    struct TButton
    {
        int command = 0;
        CImageCv normal;
        CImageCv checked;
        CImageCv disabled;
    };

    /// With the size that the style gives to menu icons.
    TMenuBitmapper();
    explicit TMenuBitmapper(QSize buttonSize);
    virtual ~TMenuBitmapper() = default;

    QSize GetButtonSize() const { return m_buttonSize; }
    /// Pictures added from now on are stretched to the button size instead of being centred.
    void SetStretch(bool stretch) { m_stretch = stretch; }

    /// Adding a command again replaces its pictures.
    void Add(int command, const CImageCv& normal, const CImageCv& disabled = {});
    void Add(int command, unsigned bitmapId);
    /// Takes the picture of the tool button at an index, or of a command. Command 0 is the button's own.
    /// A button that is missing or has no picture is skipped.
    void Add(int command, const QToolBar& toolBar, int key, bool byCommand);
    void Add(int command, const QToolBar& toolBar) { Add(command, toolBar, command, true); }
    void Add(const QToolBar& toolBar);

    /// The button of a command, or at an index in the order of the commands; null for none.
    const TButton* GetButton(int key, bool byCommand) const;
    void RemoveButton(int key, bool byCommand);
    void Clear() { m_buttons.clear(); }

    /// Puts the pictures on the items of the menu and its submenus. An action that also stands on a tool
    /// bar keeps the picture it has there.
    void UpdateMenu(QWidget& menu) const;

protected:
    virtual void CreateImage(CImageCv& target, TImageType type, const CImageCv& normal,
                             const CImageCv& disabled);
    virtual void GetBitmaps(QImage& unchecked, QImage& checked, const TButton& button, bool disabled) const;

private:
    CImageCv MakeImage(const QIcon& icon, QIcon::Mode mode) const;
    QIcon MakeIcon(const TButton& button) const;

    CImageCv m_checkMark;
    QSize m_buttonSize;
    std::map<int, TButton> m_buttons;
    bool m_stretch = false;
};

} // namespace CorvuGui
