#pragma once

#include <QSize>

class QTextCursor;
class QTextEdit;

namespace CorvuGui {

class CImageCv;

/// Puts the picture in place of the control's selection. The size is in hundredths of a millimetre.
void AddBitmapToRichEdit(QTextEdit& edit, const CImageCv& picture, QSize size);

/// Puts the picture in place of the cursor's selection, reaching below the baseline. The size is in pixels.
void InsertPicture(QTextCursor& cursor, const CImageCv& picture, QSizeF size);

} // namespace CorvuGui
