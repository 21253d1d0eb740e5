#include "corvu/gui/controls/rich_edit_pictures.h"

#include "corvu/gui/drawing/image.h"

#include <QTextEdit>

namespace CorvuGui {

void AddBitmapToRichEdit(QTextEdit& edit, const CImageCv& picture, QSize size)
{
    constexpr double kUnitsPerInch = 2540;
    QTextCursor cursor = edit.textCursor();
    InsertPicture(cursor, picture,
                  {size.width() / kUnitsPerInch * edit.logicalDpiX(),
                   size.height() / kUnitsPerInch * edit.logicalDpiY()});
}

void InsertPicture(QTextCursor& cursor, const CImageCv& picture, QSizeF size)
{
    QTextImageFormat format;
    format.setName(QString("picture:%1").arg(picture.GetImage().cacheKey()));
    format.setWidth(size.width());
    format.setHeight(size.height());
    format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    cursor.document()->addResource(QTextDocument::ImageResource, format.name(), picture.GetImage());
    cursor.insertImage(format);
}

} // namespace CorvuGui
