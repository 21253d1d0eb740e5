#pragma once

#include "corvu/gui/drawing/draw_context.h"
#include "platform/cstring.h"

#include <optional>
#include <span>

class QWidget;

namespace CorvuGui {

/// An item of a list or combo box, as far as its order depends on it.
struct TItemKey
{
    CString text;
    quintptr data = 0;
};

/// What an owner-drawn control is asked to draw or to measure.
struct TDrawRequest
{
    const QWidget* control = nullptr;
    /// -1 for a button, for a closed combo box without a selection and for the default height.
    int item = -1;
    TItemKey content;
    QRect rect;
    /// A pushed button is selected.
    bool selected = false;
    bool focus = false;
    bool disabled = false;
    bool checked = false;
    /// The style has painted the ground already, as in a closed combo box.
    bool keepGround = false;
};

/// Prepares the drawing context of an owner-drawn item, so that its control only paints the content.
/// A request lasts from StartDraw or StartMeasure to Finish.
class TLCBDraw
{
public:
    enum TKind { kMenu = 1, kListBox, kComboBox, kButton };

    explicit TLCBDraw(TKind kind) : m_kind(kind) {}

    bool IsMenu() const { return m_kind == kMenu; }
    bool IsButton() const { return m_kind == kButton; }
    bool IsLC() const { return m_kind == kListBox || m_kind == kComboBox; }
    /// Whether there is something to draw.
    bool IsValid() const { return IsButton() || m_request.item != -1; }

    /// Paints the ground and selects colours and font. When focus-aware, the selection of a control
    /// without the focus is grey and the focused item gets a frame. Returns IsValid.
    bool StartDraw(QPainter& painter, const TDrawRequest& request, bool focusAware);
    void StartMeasure(const TDrawRequest& request);
    /// Paints the face of a button and shrinks the rectangle to the content area.
    void StartDrawButton();
    /// Clips to the rectangle and places a line of text in it.
    void StartRegion();
    /// Makes the item's own text, or the button's, the text to draw.
    void GetItemText();
    void SelectFont(const QFont& font);
    void Finish();

    /// Draws the text up to its first line feed as tab-separated columns: at most one more than widths.
    void Draw(std::span<const int> columnWidths = {});
    /// The extent of the text; of "Wg" when it is empty.
    QSize Measure() const;

    /// Orders by text, ignoring case, or by item data. Negative, zero or positive.
    static int CompareItems(const TItemKey& a, const TItemKey& b, bool byText);

    TDrawContext& GetDC() { return *m_dc; }
    int GetItem() const { return m_request.item; }
    quintptr GetItemData() const { return m_request.content.data; }
    /// The item data as the pointer that was stored; null without an item.
    template <class T>
    T* GetData() const
    {
        return reinterpret_cast<T*>(GetItemData());
    }
    const QRect& GetRect() const { return m_request.rect; }
    const CString& GetText() const { return m_text; }
    void SetText(const char* text) { m_text = text; }

    bool IsSelected() const { return m_request.selected; }
    bool IsFocused() const { return m_request.focus; }
    bool IsDisabled() const { return m_request.disabled; }
    bool IsChecked() const { return m_request.checked; }
    /// Whether the control has the keyboard focus.
    bool HasFocus() const;

    COLORREF GetTextColor() const { return m_textColor; }
    int GetTextHeight() const { return m_textHeight; }
    /// The y at which one line of text is centred in the rectangle.
    int GetTextTop() const { return m_textTop; }

private:
    void ChooseColors(bool focusAware);
    QFont ControlFont() const;
    void PlaceText();

    TKind m_kind;
    TDrawRequest m_request;
    CString m_text;
    std::optional<TDrawContext> m_dc;
    COLORREF m_backColor = kWhite;
    COLORREF m_textColor = kBlack;
    int m_textHeight = 0;
    int m_textTop = 0;
};

} // namespace CorvuGui
