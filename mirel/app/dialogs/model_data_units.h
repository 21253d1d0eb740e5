#pragma once

#include "corvu/gui/dialogs/data_units.h"
#include "mirel/model/basic_types.h"

/// An edit for the ID of an object of the kind. A remembered ID starts its number again: J007 gives J001.
class TIDDataUnit : public CorvuGui::TStrDataUnit
{
public:
    TIDDataUnit(const char* name, int id, CString& value, const char* init, EKind kind);

    void Load(const char* section) const override;
    void DDX(CorvuGui::CDataExchange& dx, bool multiSel) const override;

protected:
    void Check(const CorvuGui::CDataExchange& dx, bool multiSel) const;

private:
    EKind m_kind;
};

/// A combo box that chooses an existing object; a remembered ID stays as it is.
class TCbsIDDataUnit : public TIDDataUnit
{
public:
    using TIDDataUnit::TIDDataUnit;

    void Load(const char* section) const override { TStrDataUnit::Load(section); }
    void DDX(CorvuGui::CDataExchange& dx, bool multiSel) const override;
};

/// An edit with a spin control for a number of objects of the kind, from 1 up.
class TCountDataUnit : public CorvuGui::TSpnDataUnit
{
public:
    static constexpr int kMaxCount = 9999;

    TCountDataUnit(const char* name, int editId, int spinId, int& value, EKind kind, int init = 1);

    void DDX(CorvuGui::CDataExchange& dx, bool multiSel) const override;
};

/// An edit for a status letter, which is kept in upper case.
class TStatusDataUnit : public CorvuGui::TSDataUnit
{
public:
    TStatusDataUnit(const char* name, int id, CString& value);

    void DDX(CorvuGui::CDataExchange& dx, bool multiSel) const override;
};

/// As much as an edit can hold.
inline constexpr int kMaxCommentLength = 32767;

/// Tells the user that the ID in the control is taken, and fails the exchange there.
[[noreturn]] void DDX_FailDuplicateID(CorvuGui::CDataExchange& dx, int id, EKind kind);
