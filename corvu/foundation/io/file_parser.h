#pragma once

#include "corvu/foundation/text/string_buffer.h"
#include "corvu/foundation/threads/thread.h"
#include "platform/cstring.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>

class CFile;

namespace CorvuIO {

/// Cuts an open file into segments, while a thread of its own looks for the next one. A UTF-8 byte-order mark
/// is skipped and zero bytes become blanks. The file must stay open, and untouched by others, as long as the
/// reader lives. For one consuming thread.
class TFileParserAbstract
{
public:
    static constexpr int DefBlockSize = 4096;

    TFileParserAbstract(const TFileParserAbstract&) = delete;
    TFileParserAbstract& operator=(const TFileParserAbstract&) = delete;
    virtual ~TFileParserAbstract();

    /// True once the last segment has been returned, and from the start for an empty file.
    bool IsEof() const { return m_eof; }
    /// The next segment without its delimiter. Throws CExcMessage past the end or after a read error, and is
    /// a cancellation point.
    const TStringBufferA& GetNext();
    /// The segment that GetNext returned last.
    const TStringBufferA& GetCurrent() const { return m_current; }

    std::int64_t GetLength() const { return m_length; }
    /// The bytes consumed, delimiters included.
    std::int64_t GetPosition() const { return m_position; }
    /// Restarts at the offset, which is clamped to the file's text.
    void SetPosition(std::int64_t offset);

protected:
    /// The reader thread calls the virtual functions, so a derived class calls StartReader at the end of its
    /// constructor and StopReader in its destructor.
    TFileParserAbstract(CFile& file, int blockSize);

    void StartReader();
    void StopReader();

    /// Whether the buffer starts with a complete segment; if so, its length and that of its delimiter.
    virtual bool FindDelimiter(const TStringBufferA& buffer, int& segmentLength, int& delimiterLength) = 0;
    /// How much of what is left at the end of the file is the last segment.
    virtual int FindLastSegment(const TStringBufferA& buffer) { return buffer.GetLength(); }
    /// For FindDelimiter: the buffer's length when it last found nothing there, or 0 for a new segment.
    /// Searching on from about that point keeps the cost of a very long segment linear.
    int GetSearchedLength() const { return m_searchedLength; }

private:
    /// Whose turn it is. The read buffer and the three lengths belong to the reader thread in the state
    /// Wanted, and to the consumer in all others.
    enum class EState { Wanted, Ready, LastReady, Failed };

    void Reader();
    EState FindSegment();
    bool AwaitRequest();
    EState AwaitSegment();
    void SetState(EState state);

    CFile& m_file;
    const int m_readSize;
    const std::int64_t m_length;
    std::int64_t m_startOffset = 0;
    std::int64_t m_position = 0;
    bool m_eof = false;
    TStringBufferA m_current;

    TStringBufferA m_readBuffer;
    int m_segmentLength = 0;
    int m_delimiterLength = 0;
    int m_searchedLength = 0;

    CorvuThread::CThread m_thread;
    std::mutex m_sync;
    std::condition_variable m_changed;
    EState m_state = EState::Wanted;
    bool m_stop = false;
};

/// Cuts at a delimiter text. An empty delimiter is never found.
class TFileParser : public TFileParserAbstract
{
public:
    TFileParser(CFile& file, const char* delimiter, int blockSize = DefBlockSize);
    ~TFileParser() override { StopReader(); }

protected:
    bool FindDelimiter(const TStringBufferA& buffer, int& segmentLength, int& delimiterLength) override;

private:
    CString m_delimiter;
};

/// Cuts into lines, ended by CR, LF, or both in either order. A final pair gives a last empty line; a single
/// final character does not.
class TTextParser : public TFileParserAbstract
{
public:
    explicit TTextParser(CFile& file);
    ~TTextParser() override { StopReader(); }

protected:
    bool FindDelimiter(const TStringBufferA& buffer, int& segmentLength, int& delimiterLength) override;
    int FindLastSegment(const TStringBufferA& buffer) override;
};

} // namespace CorvuIO
