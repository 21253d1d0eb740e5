#pragma once

#include "corvu/gui/dialogs/dialog_form.h"
#include "corvu/gui/dialogs/dialog_items.h"
#include "corvu/gui/printing/view_temp_ex.h"

namespace CorvuGui {

/// The sizes between which a window can be changed.
struct TMinMaxInfo
{
    QSize minTrackSize{0, 0};
    QSize maxTrackSize{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
};

/// A document, as far as its view and frame know it.
class TDocumentLink
{
public:
    virtual ~TDocumentLink() = default;
    virtual CString GetTitle() const = 0;
};

/// A view made of a form's controls, which it places itself in OnResize. It prints once it has margins.
class CViewCv : public CViewTempEx<QWidget>, public TDialogItems
{
public:
    explicit CViewCv(TDialogForm form = {}, QWidget* parent = nullptr);

    /// Not owned; null at first.
    TDocumentLink* GetDocument() const { return m_document; }
    void SetDocument(TDocumentLink* document) { m_document = document; }
    /// The print commands are enabled while there are margins.
    void SetMargin(TMargin* margin) override;

    /// Sets the view up, lays it out and fills it. Showing the view does this unless it has been done.
    virtual void OnInitialUpdate();
    bool IsInitialized() const { return m_initialized; }

    // These do nothing before the initial update.
    void Resize();
    void Update() { OnUpdate(nullptr, 0, nullptr); }
    void ResizeAndUpdate();
    void RedrawAll();
    void UpdateSelection();
    /// Refreshes everything, whatever the hint.
    virtual void OnUpdate(CViewCv* sender, int hint, QObject* object);

    /// Gives the view's size limits; false leaves the frame's alone.
    virtual bool GetMinMaxInfo(TMinMaxInfo& info);

protected:
    virtual void OnInit() {}
    /// Refreshes the data.
    virtual void OnUpdateCv() {}
    /// Places the controls, which are hidden meanwhile.
    virtual void OnResize() {}
    /// Follows every new layout and every refresh of the data.
    virtual void OnUpdateResize() {}
    virtual void OnUpdateSelection() {}
    /// Whether a direct child is shown after a layout.
    virtual bool IsChildVisible(const QWidget& child);

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    /// A derived view may clear it to hold off layouts and updates.
    bool m_initialized = false;

private:
    QList<QWidget*> GetChildControls() const;
    void PrivateResize();
    void UpdatePrintCommands();

    TDocumentLink* m_document = nullptr;
    bool m_setUp = false;
};

} // namespace CorvuGui
