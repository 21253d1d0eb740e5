#pragma once

#include "mirel/model/record/record_line.h"
#include "mirel/model/token_set.h"

#include "platform/archive.h"

/// Gathers the lines of a workspace file into records: a line whose key opens a record closes the one
/// before it, and the other lines add to the open record.
class TRecordGatherer
{
public:
    virtual ~TRecordGatherer() = default;

protected:
    /// Hands every line to TakeLine, then closes the last record.
    void ReadLines(CArchive& archive)
    {
        CString key, value;
        while (!ReadRecordLine(archive, key, value))
            TakeLine(key, value);
        CloseRecord();
    }

    /// Closes the open record and opens a new one with this line.
    void StartRecord(const char* key, const char* value)
    {
        CloseRecord();
        m_record.SetAt(key, value);
    }

    virtual void TakeLine(const char* key, const char* value) = 0;
    /// Turns the gathered record, which may be empty, into an object of the model.
    virtual void TakeRecord() = 0;

    TTokenSet2 m_record;

private:
    void CloseRecord()
    {
        TakeRecord();
        m_record.RemoveAll();
    }
};
