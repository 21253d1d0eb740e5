#pragma once

#include "corvu/gui/controls/lst_owner.h"
#include "mirel/model/basic_types.h"

/// A list whose rows are high enough for a tile, with helpers to draw its columns.
class CLstTiles : public CorvuGui::CLstOwner
{
public:
    using CLstOwner::CLstOwner;

protected:
    int Measure(int item) override;

    /// The column's part of the item being drawn.
    QRect GetCell(int column) const;
    void DrawCentered(CorvuGui::TDrawContext& dc, int column, const char* text) const;
};

/// Workcenters; the item data are `TWorkcenter` pointers.
class CLstWkc : public CLstTiles
{
public:
    using CLstTiles::CLstTiles;

protected:
    void Draw(CorvuGui::TDrawContext& dc) override;
};

/// The operations of a job with their timing in the active schedule; the item data are `TOperation`
/// pointers.
class CLstSeq : public CLstTiles
{
public:
    using CLstTiles::CLstTiles;

protected:
    void Draw(CorvuGui::TDrawContext& dc) override;
};

/// Jobs with their routes as bars; the item data are `TJob` pointers.
class CLstLoadRoute : public CLstTiles
{
public:
    using CLstTiles::CLstTiles;

    /// The total processing time whose bar fills the column; at least 1.
    TTime m_scale = 1;

protected:
    void Draw(CorvuGui::TDrawContext& dc) override;
};
