#pragma once

#include "corvu/foundation/containers/smart_array.h"
#include "corvu/gui/drawing/colors.h"
#include "platform/cstring.h"

class QFont;
class QTextCharFormat;
class QWidget;

namespace CorvuGui {

/// One font choice of a program, such as the font of one display area.
class TFontDescriptor
{
public:
    /// The controls of the font page.
    enum TControl { idFace = 20061, idBold = 20062, idItalic = 20063, idSize = 20064, idSizeSpin = 20065 };

    /// The height with which CreateFont takes the descriptor's size in points.
    static constexpr int kOwnHeight = -1;

    /// The name is also that of the setting.
    TFontDescriptor(CString name, CString face, int points, bool bold = false, bool italic = false);

    const CString& GetName() const { return m_name; }
    const CString& GetFace() const { return m_face; }
    int GetSize() const { return m_points; }
    bool IsBold() const { return m_bold; }
    bool IsItalic() const { return m_italic; }

    /// Reads a setting such as "Arial;10;B". A damaged one is ignored from the damaged field on.
    void LoadRegistry(const char* section);
    void SaveRegistry(const char* section) const;

    /// Takes the values from the dialog's controls. A size out of range gets the focus and throws
    /// CExcMessage, with the descriptor unchanged.
    void LoadDlg(QWidget& dialog, int minSize, int maxSize);
    /// Shows the values in the dialog's controls. A face that the list lacks leaves nothing selected.
    void SaveDlg(QWidget& dialog) const;

    /// Bold and italic add to the descriptor's own style. A null context is the screen; any other height
    /// than kOwnHeight is one for CreateAbsoluteFont.
    QFont CreateFont(const TDrawContext* dc, bool bold = false, bool italic = false,
                     int height = kOwnHeight) const;

    /// Replaces all that the format holds; kAutoColor leaves a colour to the control.
    void FillCharacterFormat(QTextCharFormat& format, bool bold = false, bool italic = false,
                             bool underline = false, COLORREF textColor = kAutoColor,
                             COLORREF background = kAutoColor) const;

private:
    CString m_name;
    CString m_face;
    int m_points;
    bool m_bold;
    bool m_italic;
};

/// Its holder deletes the descriptors with DestroyAll.
class TFontDescriptorArray : public Corvu::CSmartArray<TFontDescriptor>
{
public:
    /// Appends a new copy of each of the other's descriptors.
    void DeepAppend(const TFontDescriptorArray& other);
};

} // namespace CorvuGui
