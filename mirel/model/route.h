#pragma once

#include "mirel/model/basic_types.h"

#include "platform/cstring.h"

#include <vector>

class TJob;
class TOperation;

/// A route apart from any job, as the dialogs edit it: one line for each operation.
class TRoute
{
public:
    void FromJob(const TJob& job);
    /// Replaces the job's operations; a line whose workcenter came before is dropped. Returns the number
    /// of lines.
    int ApplyToJob(TJob& job) const;
    /// True when there are lines and all their workcenters exist.
    bool IsValid() const;
    /// One line of time 1 for each workcenter; in a single-operation shop only for the first.
    void SetDefault();

    void AddLine(const char* workcenterName, int time, char status = kDefaultStatus);
    void AddOperationLine(const TOperation& operation);
    void RemoveAll() { m_lines.clear(); }

    int GetCount() const { return int(m_lines.size()); }
    const CString& GetWorkcenter(int index) const { return m_lines.at(index).workcenter; }
    int GetTime(int index) const { return m_lines.at(index).time; }
    char GetStatus(int index) const { return m_lines.at(index).status; }
    TTime GetTotalTime() const;

    /// Exact, also in the letter case of the names.
    bool operator==(const TRoute&) const = default;

private:
    struct TLine
    {
        CString workcenter;
        int time;
        char status;

        bool operator==(const TLine&) const = default;
    };

    std::vector<TLine> m_lines;
};
