#pragma once

#include "corvu/foundation/text/tri_state.h"
#include "corvu/gui/dialogs/data_unit.h"

namespace CorvuGui {

/// A check box bound to a bool or to a tri-state value, stored as an integer.
/// An undefined state counts as on, both for a check group and in Write.
class TChkDataUnit : public TDataUnit
{
public:
    TChkDataUnit(const char* name, int id, bool& value, bool init, bool zero, unsigned tipId = 0);
    TChkDataUnit(const char* name, int id, Corvu::T3State& value, Corvu::T3State init, Corvu::T3State zero,
                 unsigned tipId = 0);

    Corvu::T3State GetData() const;

    void Load(const char* section) const override;
    void Save(const char* section) const override;
    bool PeerNeeded(int offset) const override;
    void DDX(CDataExchange& dx, bool multiSel) const override;
    void Zero() const override { IntToData(m_zero); }
    void Init() const override { IntToData(m_init); }
    void Write(CorvuIO::TStringBufferA& buffer) const override;
    void Read(CorvuIO::TStringSpacer& spacer) const override;
    bool IsUndefined() const override;
    std::function<void()> Remember() const override;

protected:
    int DataToInt() const;
    void IntToData(int state) const;

private:
    // Exactly one of the two is set.
    bool* m_flag = nullptr;
    Corvu::T3State* m_state = nullptr;
    int m_init;
    int m_zero;
};

} // namespace CorvuGui
