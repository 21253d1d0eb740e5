#pragma once

#include "corvu/gui/controls/owner_drawn.h"

class QAbstractItemModel;
class QAbstractItemView;

namespace CorvuGui {

/// What owner-drawn lists and combo boxes share: items that have a text and pointer-sized data, and the
/// hooks that measure and order them. An index without an item reads as empty.
class TOwnerItems : public TOwnerDrawn
{
public:
    /// Where a new item goes.
    enum TOrder { asAdded, byText, byData };

    void SetOrder(TOrder order) { m_order = order; }

    /// These return the new item's index. Adding an item never selects it.
    int AddString(const char* text) { return AddItemData(text, 0); }
    int AddItemData(const char* text, quintptr data);
    int AddData(const void* data) { return AddItemData("", reinterpret_cast<quintptr>(data)); }
    virtual void InsertItem(int index, const TItemKey& content);

    CString GetString(int index) const;
    void SetString(int index, const char* text);
    quintptr GetItemData(int index) const;
    template <class T>
    T* GetItemPtr(int index) const
    {
        return reinterpret_cast<T*>(GetItemData(index));
    }

    /// Measures the one height of all items again. It is at least 1.
    void ResetItemHeight();
    int GetItemHeight() const { return m_itemHeight; }
    /// Lets Measure give each item a height of its own.
    void SetVariableHeight(bool variable) { m_variableHeight = variable; }

protected:
    explicit TOwnerItems(TLCBDraw::TKind kind) : TOwnerDrawn(kind) {}

    /// To be called by the constructor: the view shows the control's items through our hooks.
    void AttachView(QWidget& control, QAbstractItemView& view);

    void OnInit() override { ResetItemHeight(); }
    void Draw(TDrawContext&) override { m_draw.Draw(); }
    /// The height of an item; item -1 asks for that of all.
    virtual int Measure(int item);
    virtual int CompareItem(const TItemKey& a, const TItemKey& b) const;

    TDrawRequest MakeRequest(int item) const;
    /// The text of an item as the hook GetItemText gives it.
    CString GetShownText(int item);

    /// The selection of a control without the focus is grey, and the focused item has a frame.
    bool m_focusAwareDraw = false;
    /// The width that an item asks for; a single column fills the view anyway.
    int m_itemWidth = 1;

private:
    class CDelegate;

    QAbstractItemModel& Model() const;
    int MeasureItem(int item);

    QWidget* m_control = nullptr;
    QAbstractItemView* m_view = nullptr;
    TOrder m_order = asAdded;
    int m_itemHeight = 1;
    bool m_variableHeight = false;
};

} // namespace CorvuGui
