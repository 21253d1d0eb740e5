#pragma once

#include "corvu/gui/dialogs/data_unit.h"

#include <memory>
#include <vector>

namespace Corvu {
class T3State;
}

namespace CorvuGui {

/// The data units of a dialog, in order, and the section of the user's settings that keeps them.
class TDataMass
{
public:
    virtual ~TDataMass() = default;

    /// Appends a unit and gives its variable the initial value, then the stored one if there is one.
    TDataUnit& AddDU(std::unique_ptr<TDataUnit> unit);

    /// The same for a unit made from the arguments: AddDU<TChkDataUnit>("NoDup", id, flag, false, false).
    template <class TUnit, class... TArgs>
    TUnit& AddDU(TArgs&&... args)
    {
        return static_cast<TUnit&>(AddDU(std::make_unique<TUnit>(std::forward<TArgs>(args)...)));
    }

    /// Puts a unit first; it is neither initialised nor loaded.
    TDataUnit& InsertDU(std::unique_ptr<TDataUnit> unit);

    int GetDUCount() const { return static_cast<int>(m_units.size()); }
    /// The first unit that owns the control, or null.
    TDataUnit* FindDU(int id) const;
    bool IsDULoadable(const TDataUnit& unit) const { return !m_section.IsEmpty() && unit.IsLoadable(); }

    virtual void ZeroDU(const TDataUnit& unit) { unit.Zero(); }
    virtual void SaveDU(const TDataUnit& unit) { unit.Save(m_section); }
    virtual void DDXDU(CDataExchange& dx, const TDataUnit& unit) { unit.DDX(dx, IsDUMultiSel(unit)); }
    /// A unit that is not needed is neither read from its control nor stored.
    virtual bool IsDUNeeded(const TDataUnit& unit);
    /// To be overridden by a dialog that edits several objects at once.
    virtual bool IsDUMultiSel(const TDataUnit& unit);
    virtual bool IsDUUndefined(const TDataUnit& unit) { return unit.IsUndefined(); }

    virtual void InitData();
    virtual void LoadData();
    /// Stores the named units that are needed, but not the mixed values of a multi-selection.
    virtual void SaveData();
    /// Exchanges the units first to last. Should the exchange fail, now or later, their variables get
    /// their former values back.
    virtual void DDXData(CDataExchange& dx, int first, int last, bool neededOnly);
    /// Zeroes the units that are not needed.
    virtual void ValidateData();

    /// Merges the value of the index-th selected object into a dialog's variable, which becomes undefined
    /// as soon as two objects differ.
    static void FillMultiSel(int index, int& target, int value);
    static void FillMultiSel(int index, Corvu::T3State& target, bool value);
    static void FillMultiSel(int index, double& target, double value);
    static void FillMultiSel(int index, CString& target, const char* value);
    static void FillMultiSel(int index, CString& target, char value);

    /// Writes a dialog's value back into one object, unless it is undefined.
    static void ReadMultiSel(int source, int& target);
    static void ReadMultiSel(const Corvu::T3State& source, bool& target);
    static void ReadMultiSel(double source, double& target);
    static void ReadMultiSel(const char* source, CString& target);
    static void ReadMultiSel(const char* source, char& target);

protected:
    /// Set before the first AddDU; while it is empty nothing is loaded or stored.
    CString m_section;

private:
    void InitAndLoad(const TDataUnit& unit) const;

    std::vector<std::unique_ptr<TDataUnit>> m_units;
};

} // namespace CorvuGui
