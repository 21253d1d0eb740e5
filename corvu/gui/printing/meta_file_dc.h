#pragma once

#include "corvu/gui/drawing/draw_context.h"
#include "platform/cstring.h"

#include <QPicture>

namespace CorvuGui {

/// Records a page, to be played back later or kept in a file.
class CMetaFileDCCv
{
public:
    /// Lays out for the reference's device, or for the screen when it is null. The size is in that
    /// device's pixels. Without a file name the picture stays in memory.
    CMetaFileDCCv(const TDrawContext* reference, const char* application, const char* title, QSize size,
                  const char* fileName = nullptr);

    /// The context to draw on, until Close.
    TDrawContext& GetDC() { return *m_dc; }

    /// Ends the recording and writes the file; throws CFileException when it cannot.
    QPicture Close();

    const CString& GetApplication() const { return m_application; }
    const CString& GetTitle() const { return m_title; }
    /// The page's true size, in hundredths of a millimetre.
    QSize GetFrame() const { return m_frame; }

private:
    CString m_application;
    CString m_title;
    CString m_fileName;
    QSize m_size;
    QSize m_frame;
    QPicture m_picture;
    std::unique_ptr<TDrawContext> m_dc;
};

} // namespace CorvuGui
