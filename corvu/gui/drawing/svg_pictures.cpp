#include "corvu/gui/drawing/svg_pictures.h"

#include "corvu/gui/drawing/colors.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <algorithm>

namespace CorvuGui {

namespace {

constexpr QPoint kArrowTip(1, 1);

QByteArray ReadSource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Mapping the source, not the pixels, keeps smoothed edges clean.
void MapColors(QByteArray& source, std::span<const TColorMapEntry> colorMap)
{
    constexpr int kNameLength = sizeof "#rrggbb" - 1;
    for (qsizetype at = source.indexOf('#'); at >= 0; at = source.indexOf('#', at + 1)) {
        const QByteArray name = source.mid(at, kNameLength).toLower();
        const auto entry = std::ranges::find(colorMap, name, [](const TColorMapEntry& candidate) {
            return ToQColor(candidate.from).name().toLatin1();
        });
        if (entry != colorMap.end())
            source.replace(at, kNameLength, ToQColor(entry->to).name().toLatin1());
    }
}

QImage Render(const QByteArray& source, QSize size, double scale)
{
    if (source.isEmpty())
        return {};
    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return {};
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);

    QImage image((size.isEmpty() ? renderer.defaultSize() : size) * scale,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    image.setDevicePixelRatio(scale);
    return image;
}

class TSvgIconEngine : public QIconEngine
{
public:
    explicit TSvgIconEngine(QString path) : m_path(std::move(path)) {}

    QIconEngine* clone() const override { return new TSvgIconEngine(m_path); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        // Window managers pick an application's icon from this list.
        return {{16, 16}, {32, 32}, {48, 48}, {128, 128}};
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const QString key = QString("svg %1 %2 %3 ").arg(size.width()).arg(size.height()).arg(mode) + m_path;
        QPixmap picture;
        if (QPixmapCache::find(key, &picture))
            return picture;

        picture = QPixmap::fromImage(Render(ReadSource(m_path), size, 1));
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        QPixmapCache::insert(key, picture);
        return picture;
    }

private:
    QString m_path;
};

} // namespace

double GetScreenScale()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1;
}

QImage RenderSvg(const QString& path, QSize size, std::span<const TColorMapEntry> colorMap)
{
    QByteArray source = ReadSource(path);
    MapColors(source, colorMap);
    return Render(source, size, GetScreenScale());
}

QIcon LoadSvgIcon(const QString& path)
{
    return QFile::exists(path) ? QIcon(new TSvgIconEngine(path)) : QIcon();
}

QCursor LoadSvgCursor(const QString& path, QPoint hotSpot)
{
    const QImage image = RenderSvg(path);
    return image.isNull() ? QCursor(Qt::ArrowCursor)
                          : QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
}

QCursor GetArrowPlusCursor()
{
    return LoadSvgCursor(":/corvu/pictures/cursor_copy.svg", kArrowTip);
}

QCursor GetDragCursor(bool severalItems)
{
    return LoadSvgCursor(severalItems ? ":/corvu/pictures/cursor_drag_several.svg"
                                      : ":/corvu/pictures/cursor_drag_one.svg",
                         kArrowTip);
}

} // namespace CorvuGui
