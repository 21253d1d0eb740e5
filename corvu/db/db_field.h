#pragma once

#include "platform/cstring.h"

namespace CorvuDB {

/// A column name with a process-wide number, by which a recordset finds its column without a search.
class TDBField
{
public:
    static constexpr int kMaxFields = 4096;
    static constexpr int kNoID = -1;

    /// Registers the name; case counts. Once kMaxFields names are known, a new one gets no number and
    /// works by name alone.
    explicit TDBField(const char* name);

    const CString& GetName() const { return m_name; }
    int GetID() const { return m_id; }

    /// The number of a registered name, else kNoID.
    static int GetFieldID(const char* name);

private:
    CString m_name;
    int m_id = kNoID;
};

} // namespace CorvuDB
