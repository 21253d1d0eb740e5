#pragma once

#include "mirel/model/basic_types.h"
#include "mirel/model/color.h"

#include "platform/cstring.h"

class CArchive;
class TTokenSet;

/// What jobs, workcenters, machines and schedules share: a name, a comment and a colour.
class TID
{
public:
    explicit TID(EKind kind, const char* name = "", COLORREF color = kDefaultColor);
    TID(const TID&) = default;
    TID& operator=(const TID&) = default;
    virtual ~TID() = default;

    /// The capitalised word of the kind, which is also the key of its records.
    static CString GetKindNameOf(EKind kind);
    CString GetKindName() const { return GetKindNameOf(m_kind); }

    const CString& GetGLKey() const { return m_name; }

    /// Picks a colour that suits the kind and stands out from the others of its global list. Not for
    /// machines.
    void SetRandomColor();

    /// Writes the name, comment and colour lines; in the simplified-names mode the generic name alone.
    void Write(CArchive& archive) const;
    /// Takes the name, comment and colour; a record without a colour gives a random one.
    void Read(const TTokenSet& record);

    EKind m_kind;
    CString m_name;
    /// The name in simplified exchange files; see `SetSimplifiedNames`.
    CString m_genericName;
    CString m_comment;
    COLORREF m_color;
};
