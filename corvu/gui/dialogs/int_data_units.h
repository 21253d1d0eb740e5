#pragma once

#include "corvu/gui/dialogs/data_unit.h"

#include <limits>

namespace CorvuGui {

/// An int, stored as an integer; CorvuMath::NanI is the undefined value.
class TIDataUnit : public TValueDataUnit<int>
{
public:
    void Load(const char* section) const override;
    void Save(const char* section) const override;
    void Write(CorvuIO::TStringBufferA& buffer) const override;
    void Read(CorvuIO::TStringSpacer& spacer) const override;
    bool IsUndefined() const override;

protected:
    TIDataUnit(const char* name, int firstId, int& value, int init, int zero, int controlCount,
               unsigned tipId);

    /// When saving, no choice in a multi-selection is the undefined value.
    void MarkNoChoice(const CDataExchange& dx, bool multiSel) const;
};

/// An edit for a whole number from min to max.
class TIntDataUnit : public TIDataUnit
{
public:
    TIntDataUnit(const char* name, int id, int& value, int init, int zero, int min, int max,
                 unsigned tipId = 0);

    void DDX(CDataExchange& dx, bool multiSel) const override;

protected:
    int m_min;
    int m_max;
};

/// The same with a spin control.
class TSpnDataUnit : public TIntDataUnit
{
public:
    TSpnDataUnit(const char* name, int editId, int spinId, int& value, int init, int zero, int min, int max,
                 unsigned tipId = 0);

    void DDX(CDataExchange& dx, bool multiSel) const override;

protected:
    int m_spinId;
};

/// The same with a CSpinInfinity, whose top stands for kInfinite.
class TSpnInfDataUnit : public TIntDataUnit
{
public:
    static constexpr int kInfinite = std::numeric_limits<int>::max();

    TSpnInfDataUnit(const char* name, int editId, int spinId, int& value, int init, int zero, int min,
                    int max, unsigned tipId = 0);

    void DDX(CDataExchange& dx, bool multiSel) const override;

private:
    int m_spinId;
};

/// The index of the checked one of a run of radio buttons.
class TRadDataUnit : public TIDataUnit
{
public:
    TRadDataUnit(const char* name, int firstId, int& value, int init, int zero, int radioCount,
                 unsigned tipId = 0);

    void DDX(CDataExchange& dx, bool multiSel) const override;
    bool PeerNeeded(int offset) const override { return Value() == offset; }
};

/// One bit for each of a run of check boxes. With a message id, an empty mask is refused.
class TMskDataUnit : public TIDataUnit
{
public:
    TMskDataUnit(const char* name, int firstId, int& value, int init, int zero, int boxCount,
                 unsigned messageId, unsigned tipId = 0);

    void DDX(CDataExchange& dx, bool multiSel) const override;
    bool PeerNeeded(int offset) const override;
    bool IsUndefined() const override { return false; }

private:
    unsigned m_messageId;
};

/// The item data of a combo box's selection; of several items with the same data the last is shown.
class TCbdDataUnit : public TIDataUnit
{
public:
    TCbdDataUnit(const char* name, int id, int& value, int init, int zero, unsigned tipId = 0);

    void DDX(CDataExchange& dx, bool multiSel) const override;
};

/// The index of a combo box's selection.
class TCbiDataUnit : public TIDataUnit
{
public:
    TCbiDataUnit(const char* name, int id, int& value, int init, int zero, unsigned tipId = 0);

    void DDX(CDataExchange& dx, bool multiSel) const override;
};

} // namespace CorvuGui
