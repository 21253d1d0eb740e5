#pragma once

#include "corvu/gui/controls/btn_owner.h"
#include "mirel/model/id.h"

/// A button that shows an object's tile, and opens the style dialog to change its colour.
class CBtnStyle : public CorvuGui::CBtnOwner
{
    Q_OBJECT

public:
    explicit CBtnStyle(QWidget* parent = nullptr);

    const TID& GetObject() const { return m_object; }
    /// Shows a copy of the object. The style dialog takes its name from that edit of the dialog, if any.
    void SetObject(const TID& object, int nameEditId = 0);

signals:
    /// The user chose a colour.
    void ColorChanged();

protected:
    void Draw(CorvuGui::TDrawContext& dc) override;
    QSize GetContentSize() const override;

private:
    void OnClicked();

    TID m_object{EKind::Job};
    int m_nameEditId = 0;
};
