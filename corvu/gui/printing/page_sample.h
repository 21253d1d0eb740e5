#pragma once

#include <QWidget>

#include <functional>

namespace CorvuGui {

/// A sheet of paper with its shadow, as large as fits, on which the owner draws.
class CPageSample : public QWidget
{
public:
    using TDrawer = std::function<void(QPainter& painter, const QRect& sheet)>;

    explicit CPageSample(QWidget* parent = nullptr) : QWidget(parent) {}

    /// Only the proportions count.
    void SetPaperSize(QSizeF size);
    /// The painter is clipped to the sheet.
    void SetDrawer(TDrawer drawer) { m_drawer = std::move(drawer); }

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF m_paperSize;
    TDrawer m_drawer;
};

} // namespace CorvuGui
