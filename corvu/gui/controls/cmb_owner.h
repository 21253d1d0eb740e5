#pragma once

#include "corvu/gui/controls/owner_items.h"

#include <QComboBox>

namespace CorvuGui {

/// A combo box whose items a derived class paints, in the open list and in the closed box.
/// Draw is called for the closed box also when nothing is selected: see m_draw.IsValid().
class CCmbOwner : public QComboBox, public TOwnerItems
{
public:
    explicit CCmbOwner(QWidget* parent = nullptr);

    void InsertItem(int index, const TItemKey& content) override;

    /// The item data of the selection; null when there is none.
    template <class T = void>
    T* GetData() const
    {
        return GetItemPtr<T>(currentIndex());
    }

    /// These select the last item that matches exactly, or else nothing.
    void SelString(const char* text);
    void SelData(const void* data);

    QSize sizeHint() const override { return WithRoomForItem(QComboBox::sizeHint()); }
    QSize minimumSizeHint() const override { return WithRoomForItem(QComboBox::minimumSizeHint()); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QSize WithRoomForItem(QSize size) const;
};

} // namespace CorvuGui
