#pragma once

#include "corvu/gui/dialogs/data_unit.h"

namespace CorvuGui {

/// A double, stored as text; NaN is the undefined value.
class TDDataUnit : public TValueDataUnit<double>
{
public:
    void Write(CorvuIO::TStringBufferA& buffer) const override;
    void Read(CorvuIO::TStringSpacer& spacer) const override;
    bool IsUndefined() const override;

protected:
    TDDataUnit(const char* name, int id, double& value, double init, double zero, unsigned tipId);
};

/// An edit for a number from min to max.
class TDblDataUnit : public TDDataUnit
{
public:
    TDblDataUnit(const char* name, int id, double& value, double init, double zero, double min, double max,
                 unsigned tipId = 0);

    void DDX(CDataExchange& dx, bool multiSel) const override;

protected:
    double m_min;
    double m_max;
};

/// An edit that shows a fraction in percent; init, zero, min and max are fractions too.
class TPrcDataUnit : public TDDataUnit
{
public:
    TPrcDataUnit(const char* name, int id, double& value, double init, double zero, double min, double max,
                 unsigned tipId = 0);

    void DDX(CDataExchange& dx, bool multiSel) const override;

protected:
    double m_min;
    double m_max;
};

/// The same with a spin control that steps by one percent.
class TSpnPrcDataUnit : public TPrcDataUnit
{
public:
    TSpnPrcDataUnit(const char* name, int editId, int spinId, double& value, double init, double zero,
                    double min, double max, unsigned tipId = 0);

    void DDX(CDataExchange& dx, bool multiSel) const override;

private:
    int m_spinId;
};

} // namespace CorvuGui
