#include "corvu/gui/printing/meta_file_dc.h"

#include "platform/safe_file.h"

#include <QPainter>

namespace CorvuGui {

CMetaFileDCCv::CMetaFileDCCv(const TDrawContext* reference, const char* application, const char* title,
                             QSize size, const char* fileName)
    : m_application(application), m_title(title), m_fileName(fileName), m_size(size)
{
    constexpr double kHundredthMmPerInch = 2540;
    TDeviceInfo device = reference ? reference->GetDevice() : TDeviceInfo::OfScreen();
    device.size = size;
    m_frame = QSize(static_cast<int>(size.width() * kHundredthMmPerInch / device.dpiX),
                    static_cast<int>(size.height() * kHundredthMmPerInch / device.dpiY));
    m_dc = std::make_unique<TDrawContext>(std::make_unique<QPainter>(&m_picture), device);
}

QPicture CMetaFileDCCv::Close()
{
    m_dc.reset();
    m_picture.setBoundingRect(QRect(QPoint(), m_size));
    if (!m_fileName.IsEmpty()) {
        CSafeFile file(m_fileName);
        file.Write(m_picture.data(), m_picture.size());
        file.Commit();
    }
    return m_picture;
}

} // namespace CorvuGui
