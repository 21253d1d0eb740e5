#pragma once

#include "corvu/gui/controls/lst_owner.h"
#include "corvu/gui/trees/ditem.h"

namespace CorvuGui {

/// A list of items, which it does not own, shown by their titles.
class CLstDitem : public CLstOwner
{
public:
    explicit CLstDitem(QWidget* parent = nullptr);

    /// Returns the new index.
    int AddDitem(TDitem* ditem);
    /// With `select`, the added items become the selection.
    void AddDitemArray(TDitemArray& ditems, bool select);
    TDitem* GetDitem(int index) const { return GetItemPtr<TDitem>(index); }

protected:
    void GetItemText() override;
};

} // namespace CorvuGui
