#pragma once

#include <QMdiSubWindow>

namespace CorvuGui {

class CViewCv;
class TDocumentLink;
struct TMinMaxInfo;

/// A child frame that takes its size limits and its title from its view.
class CFrmCv : public QMdiSubWindow
{
public:
    explicit CFrmCv(QWidget* parent = nullptr) : QMdiSubWindow(parent) {}

    /// The frame becomes the view's parent.
    void SetView(CViewCv* view);
    /// Null until there is one.
    CViewCv* GetView() const;
    TDocumentLink* GetActiveDocument() const;

    void UpdateTitle();
    /// Refreshes the view, restores a minimised frame and brings it to the front.
    void Activate();

protected:
    /// May change the frame's own limits; false leaves out those of the view.
    virtual bool GetMinMaxInfo(TMinMaxInfo& info);

    void showEvent(QShowEvent* event) override;

private:
    void UpdateSizeLimits();
};

} // namespace CorvuGui
