#include "corvu/gui/dialogs/data_mass.h"

#include "corvu/foundation/text/tri_state.h"
#include "corvu/foundation/text/undefined.h"
#include "corvu/gui/dialogs/data_exchange.h"

#include <algorithm>

namespace CorvuGui {
namespace {

template <class T>
void Merge(int index, T& target, const T& value, const T& mixed)
{
    if (index == 0)
        target = value;
    else if (target != value)
        target = mixed;
}

} // namespace

TDataUnit& TDataMass::AddDU(std::unique_ptr<TDataUnit> unit)
{
    unit->m_index = GetDUCount();
    TDataUnit& added = *m_units.emplace_back(std::move(unit));
    InitAndLoad(added);
    return added;
}

TDataUnit& TDataMass::InsertDU(std::unique_ptr<TDataUnit> unit)
{
    for (const auto& other : m_units)
        ++other->m_index;
    unit->m_index = 0;
    return **m_units.insert(m_units.begin(), std::move(unit));
}

TDataUnit* TDataMass::FindDU(int id) const
{
    const auto found =
        std::ranges::find_if(m_units, [id](const auto& unit) { return unit->ContainsIdc(id); });
    return found != m_units.end() ? found->get() : nullptr;
}

bool TDataMass::IsDUNeeded(const TDataUnit&)
{
    return true;
}

bool TDataMass::IsDUMultiSel(const TDataUnit&)
{
    return false;
}

void TDataMass::InitAndLoad(const TDataUnit& unit) const
{
    unit.Init();
    if (IsDULoadable(unit))
        unit.Load(m_section);
}

void TDataMass::InitData()
{
    for (const auto& unit : m_units)
        unit->Init();
}

void TDataMass::LoadData()
{
    for (const auto& unit : m_units)
        InitAndLoad(*unit);
}

void TDataMass::SaveData()
{
    if (m_section.IsEmpty())
        return;
    for (const auto& unit : m_units) {
        if (unit->GetName().IsEmpty() || (IsDUMultiSel(*unit) && IsDUUndefined(*unit)))
            continue;
        if (IsDUNeeded(*unit))
            SaveDU(*unit);
    }
}

void TDataMass::DDXData(CDataExchange& dx, int first, int last, bool neededOnly)
{
    for (int index = first; index <= last; ++index) {
        const TDataUnit& unit = *m_units.at(index);
        if (neededOnly && !IsDUNeeded(unit))
            continue;
        if (dx.GetDlgItem(unit.GetIdc()))
            dx.PrepareCtrl(unit.GetIdc());
        dx.UndoOnFailure(unit.Remember());
        dx.Run([&] { DDXDU(dx, unit); });
    }
}

void TDataMass::ValidateData()
{
    for (const auto& unit : m_units) {
        if (!IsDUNeeded(*unit))
            ZeroDU(*unit);
    }
}

void TDataMass::FillMultiSel(int index, int& target, int value)
{
    Merge(index, target, value, CorvuMath::NanI);
}

void TDataMass::FillMultiSel(int index, Corvu::T3State& target, bool value)
{
    Merge(index, target, Corvu::T3State(value), Corvu::t3Undef);
}

void TDataMass::FillMultiSel(int index, double& target, double value)
{
    Merge(index, target, value, CorvuMath::Nan);
}

void TDataMass::FillMultiSel(int index, CString& target, const char* value)
{
    Merge(index, target, CString(value), CString());
}

void TDataMass::FillMultiSel(int index, CString& target, char value)
{
    FillMultiSel(index, target, CString(value).GetString());
}

void TDataMass::ReadMultiSel(int source, int& target)
{
    if (source != CorvuMath::NanI)
        target = source;
}

void TDataMass::ReadMultiSel(const Corvu::T3State& source, bool& target)
{
    if (source != Corvu::t3Undef)
        target = source;
}

void TDataMass::ReadMultiSel(double source, double& target)
{
    if (!CorvuMath::IsNan(source))
        target = source;
}

void TDataMass::ReadMultiSel(const char* source, CString& target)
{
    if (source && *source)
        target = source;
}

void TDataMass::ReadMultiSel(const char* source, char& target)
{
    if (source && *source)
        target = *source;
}

} // namespace CorvuGui
