#pragma once

#include "corvu/gui/controls/cmb_owner.h"

/// The workcenters, as tiles. The items are their names.
class CCmbWkc : public CorvuGui::CCmbOwner
{
public:
    using CCmbOwner::CCmbOwner;

    /// Selects the name, or nothing for an empty one. A name that no workcenter bears is listed last
    /// until the next call, so that an orphan operation does not lose it.
    void SelWorkcenter(const CString& name);
    CString GetWorkcenter() const { return GetString(currentIndex()); }

protected:
    void OnInit() override;
    int Measure(int item) override;
    void Draw(CorvuGui::TDrawContext& dc) override;
};

/// The machines, as tiles of their workcenters. The item data are `TMachine` pointers.
class CCmbMch : public CorvuGui::CCmbOwner
{
public:
    using CCmbOwner::CCmbOwner;

protected:
    void OnInit() override;
    int Measure(int item) override;
    void Draw(CorvuGui::TDrawContext& dc) override;
};
