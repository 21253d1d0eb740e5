#pragma once

#include "corvu/gui/dialogs/data_unit.h"

namespace CorvuGui {

/// A text, stored as it stands; the empty text is the undefined value.
class TSDataUnit : public TValueDataUnit<CString>
{
public:
    void Load(const char* section) const override;
    void Save(const char* section) const override;
    void Write(CorvuIO::TStringBufferA& buffer) const override;
    void Read(CorvuIO::TStringSpacer& spacer) const override;
    bool IsUndefined() const override { return Value().IsEmpty(); }

protected:
    TSDataUnit(const char* name, int id, CString& value, const char* init, const char* zero,
               unsigned tipId = 0);
};

/// An edit for a text of minLength to maxLength characters.
class TStrDataUnit : public TSDataUnit
{
public:
    TStrDataUnit(const char* name, int id, CString& value, const char* init, const char* zero, int minLength,
                 int maxLength, unsigned tipId = 0);

    void DDX(CDataExchange& dx, bool multiSel) const override;

protected:
    int m_minLength;
    int m_maxLength;
};

/// The text of a combo box.
class TCbsDataUnit : public TSDataUnit
{
public:
    TCbsDataUnit(const char* name, int id, CString& value, const char* init, const char* zero,
                 unsigned tipId = 0);

    void DDX(CDataExchange& dx, bool multiSel) const override;
};

/// An edit for a folder, which must exist or, with create, is made.
class TDirDataUnit : public TSDataUnit
{
public:
    TDirDataUnit(const char* name, int id, CString& value, const char* init, const char* zero, bool create,
                 unsigned tipId = 0);

    void DDX(CDataExchange& dx, bool multiSel) const override;

private:
    bool m_create;
};

} // namespace CorvuGui
