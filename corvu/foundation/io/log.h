#pragma once

#include "corvu/foundation/text/string_buffer.h"
#include "platform/cstring.h"

namespace CorvuIO {

/// A text log, one entry a line, that is only ever appended to its file. For one thread at a time.
class TLog
{
public:
    /// Without a path the entries stay in memory.
    explicit TLog(const char* path = nullptr, bool timeStamps = true);
    ~TLog() { Flush(); }
    TLog(const TLog&) = delete;
    TLog& operator=(const TLog&) = delete;

    /// The process-wide log: the program's path with ".log".
    static TLog& Get();

    /// False when the entry led to a flush that failed.
    bool Write(const char* text);
    /// False when the file cannot be written; the waiting entries are then lost.
    bool Flush();
    /// Hands the waiting entries over to another log.
    void FlushInto(TLog& other);
    /// Deletes the file and the waiting entries.
    void Clear();
    /// How many characters may wait before they are written; at first none.
    void SetBufferSize(int size) { m_bufferLimit = size < 0 ? 0 : size; }

private:
    CString m_path;
    bool m_timeStamps;
    int m_bufferLimit = 0;
    TStringBufferA m_buffer;
};

} // namespace CorvuIO
