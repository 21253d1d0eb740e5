#pragma once

#include "corvu/foundation/math/quantity.h"
#include "corvu/gui/dialogs/data_unit.h"

namespace CorvuGui {

/// An edit for a number or a percentage.
class TQuaDataUnit : public TValueDataUnit<CorvuMath::TQuantity>
{
public:
    TQuaDataUnit(const char* name, int id, CorvuMath::TQuantity& value, CorvuMath::TQuantity init,
                 CorvuMath::TQuantity zero, unsigned tipId = 0);

    void DDX(CDataExchange& dx, bool multiSel) const override;
    void Write(CorvuIO::TStringBufferA& buffer) const override;
    void Read(CorvuIO::TStringSpacer& spacer) const override;
    bool IsUndefined() const override;
};

/// The DDX of a quantity: the empty edit is the undefined quantity, which is refused unless allowed.
void DDX_Quantity(CDataExchange& dx, int id, CorvuMath::TQuantity& quantity, bool allowUndefined);

/// The DDV of a quantity: refuses what TQuantity::Check does.
void DDV_Quantity(CDataExchange& dx, const CorvuMath::TQuantity& quantity, bool integer, double min,
                  double max, double percentMin, double percentMax);

} // namespace CorvuGui
