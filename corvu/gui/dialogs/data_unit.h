#pragma once

#include "platform/cstring.h"

#include <functional>

namespace CorvuIO {
class TStringBufferA;
class TStringSpacer;
} // namespace CorvuIO

namespace CorvuGui {

class CDataExchange;

/// Binds a variable to a control, or to a run of controls, and to a value of the user's settings.
/// The operations are const because they act on the variable, not on the unit.
class TDataUnit
{
public:
    virtual ~TDataUnit() = default;

    /// The name of the settings value; empty for a unit that is never stored.
    const CString& GetName() const { return m_name; }
    int GetIdc() const { return m_firstId; }
    int GetControlCount() const { return m_controlCount; }
    bool ContainsIdc(int id) const { return id >= m_firstId && id - m_firstId < m_controlCount; }
    /// The position in the dialog's list of units.
    int GetIndex() const { return m_index; }
    /// The application's text that is the tooltip of the unit's controls, or 0.
    unsigned GetTipId() const { return m_tipId; }

    /// A missing or unreadable setting leaves the variable alone. The base keeps the text of Write.
    virtual void Load(const char* section) const;
    virtual void Save(const char* section) const;
    virtual bool IsLoadable() const { return !m_name.IsEmpty(); }

    /// For the controller of a check group: whether the dependent control at this offset is needed.
    virtual bool PeerNeeded(int offset) const;

    /// In a multi-selection an empty control stands for values that differ.
    virtual void DDX(CDataExchange& dx, bool multiSel) const = 0;

    /// Gives the variable the value it has when its control is not needed.
    virtual void Zero() const = 0;
    virtual void Init() const = 0;
    virtual void Write(CorvuIO::TStringBufferA& buffer) const = 0;
    virtual void Read(CorvuIO::TStringSpacer& spacer) const = 0;
    virtual bool IsUndefined() const = 0;

    /// Returns a function that gives the variable its present value back.
    virtual std::function<void()> Remember() const = 0;

protected:
    TDataUnit(const char* name, int firstId, int controlCount, unsigned tipId);

    /// The text that stands for a setting that is not there.
    static CString NoDataText();

private:
    friend class TDataMass;

    CString m_name;
    int m_firstId;
    int m_controlCount;
    int m_index = 0;
    unsigned m_tipId;
};

/// A unit bound to a variable of type T, which must outlive it.
template <class T>
class TValueDataUnit : public TDataUnit
{
public:
    void Zero() const override { Value() = m_zero; }
    void Init() const override { Value() = m_init; }

    std::function<void()> Remember() const override
    {
        return [&value = Value(), before = Value()] { value = before; };
    }

protected:
    TValueDataUnit(const char* name, int firstId, int controlCount, T& value, T init, T zero, unsigned tipId)
        : TDataUnit(name, firstId, controlCount, tipId), m_value(&value), m_init(std::move(init)),
          m_zero(std::move(zero))
    {}

    T& Value() const { return *m_value; }

private:
    T* m_value;
    T m_init;
    T m_zero;
};

} // namespace CorvuGui
