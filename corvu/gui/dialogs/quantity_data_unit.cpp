#include "corvu/gui/dialogs/quantity_data_unit.h"

#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/string_buffer.h"
#include "corvu/foundation/text/string_spacer.h"
#include "corvu/gui/dialogs/data_exchange.h"
#include "corvu/res/foundation_texts.h"

namespace CorvuGui {
namespace {

constexpr int kDecimals = 6;

} // namespace

TQuaDataUnit::TQuaDataUnit(const char* name, int id, CorvuMath::TQuantity& value, CorvuMath::TQuantity init,
                           CorvuMath::TQuantity zero, unsigned tipId)
    : TValueDataUnit(name, id, 1, value, init, zero, tipId)
{}

void TQuaDataUnit::DDX(CDataExchange& dx, bool multiSel) const
{
    DDX_Quantity(dx, GetIdc(), Value(), multiSel);
}

void TQuaDataUnit::Write(CorvuIO::TStringBufferA& buffer) const
{
    Value().Save(buffer, kDecimals);
}

void TQuaDataUnit::Read(CorvuIO::TStringSpacer& spacer) const
{
    Value().Load(spacer);
}

bool TQuaDataUnit::IsUndefined() const
{
    return Value().IsNan();
}

void DDX_Quantity(CDataExchange& dx, int id, CorvuMath::TQuantity& quantity, bool allowUndefined)
{
    dx.PrepareCtrl(id);
    if (!dx.IsSaving()) {
        CorvuIO::TStringBufferA text;
        quantity.Save(text, kDecimals);
        dx.SetDlgItemText(id, text);
        return;
    }
    dx.Run([&] {
        CorvuMath::TQuantity typed;
        typed.Load(dx.GetDlgItemText(id).GetString());
        if (typed.IsNan() && !allowUndefined)
            CorvuPrivate::ThrowLibMessageExpected(IDS_LIB_NUMBER);
        quantity = typed;
    });
}

void DDV_Quantity(CDataExchange& dx, const CorvuMath::TQuantity& quantity, bool integer, double min,
                  double max, double percentMin, double percentMax)
{
    if (dx.IsSaving())
        dx.Run([&] { quantity.Check(integer, min, max, percentMin, percentMax); });
}

} // namespace CorvuGui
