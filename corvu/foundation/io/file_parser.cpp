#include "corvu/foundation/io/file_parser.h"

#include "corvu/foundation/text/exc_message.h"
#include "corvu/res/foundation_texts.h"
#include "platform/file.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string_view>

namespace CorvuIO {

using CorvuPrivate::ThrowLibMessage;
using CorvuThread::CThread;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// What a read leaves free of a block, for the terminator and a short unfinished segment.
constexpr int kBlockReserve = 16;
constexpr std::chrono::milliseconds kWaitSlice{10};

/// The offset of the file's text, where the file is left.
std::int64_t SkipByteOrderMark(CFile& file)
{
    char head[kByteOrderMark.size()];
    file.SeekToBegin();
    const bool marked = std::string_view(head, file.Read(head, sizeof head)) == kByteOrderMark;
    if (!marked)
        file.SeekToBegin();
    return file.GetPosition();
}

/// The index of the first line end at or after start, else the length. What was read holds no zero.
int FindLineEnd(const TStringBufferA& buffer, int start)
{
    return start + static_cast<int>(std::strcspn(buffer.GetString() + start, "\r\n"));
}

} // namespace

TFileParserAbstract::TFileParserAbstract(CFile& file, int blockSize)
    : m_file(file), m_readSize(std::max(blockSize, kBlockReserve + 1) - kBlockReserve),
      m_length(file.GetLength()), m_startOffset(SkipByteOrderMark(file)), m_position(m_startOffset),
      m_eof(m_startOffset == m_length), m_current(blockSize), m_readBuffer(blockSize)
{}

TFileParserAbstract::~TFileParserAbstract()
{
    StopReader();
}

void TFileParserAbstract::StartReader()
{
    m_state = EState::Wanted;
    m_stop = false;
    m_thread = CThread::Start([this] { Reader(); });
}

void TFileParserAbstract::StopReader()
{
    {
        const std::scoped_lock lock(m_sync);
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.WaitFor();
}

void TFileParserAbstract::SetState(EState state)
{
    {
        const std::scoped_lock lock(m_sync);
        m_state = state;
    }
    m_changed.notify_all();
}

/// Waits for the reader thread's turn; false when it is to stop.
bool TFileParserAbstract::AwaitRequest()
{
    std::unique_lock lock(m_sync);
    m_changed.wait(lock, [this] { return m_stop || m_state == EState::Wanted; });
    return !m_stop;
}

/// Looks at the buffer and reads at most one block; the result stays Wanted while no segment is complete.
TFileParserAbstract::EState TFileParserAbstract::FindSegment()
{
    try {
        if (FindDelimiter(m_readBuffer, m_segmentLength, m_delimiterLength))
            return EState::Ready;
        m_searchedLength = m_readBuffer.GetLength();
        // With a fixed grow step a very long segment would be copied once for every block.
        if (m_searchedLength / 2 > m_readBuffer.GetGrowBy())
            m_readBuffer.SetGrowBy(m_searchedLength);
        if (m_readBuffer.Read(m_file, m_readSize) > 0)
            return EState::Wanted;
        m_segmentLength = FindLastSegment(m_readBuffer);
        m_delimiterLength = m_readBuffer.GetLength() - m_segmentLength;
        return EState::LastReady;
    } catch (const std::exception&) {
        return EState::Failed;
    }
}

void TFileParserAbstract::Reader()
{
    while (AwaitRequest()) {
        const EState state = FindSegment();
        SetState(state);
        if (state == EState::LastReady || state == EState::Failed)
            return;
    }
}

TFileParserAbstract::EState TFileParserAbstract::AwaitSegment()
{
    for (;;) {
        CThread::Break();
        std::unique_lock lock(m_sync);
        if (m_changed.wait_for(lock, kWaitSlice, [this] { return m_state != EState::Wanted; }))
            return m_state;
    }
}

const TStringBufferA& TFileParserAbstract::GetNext()
{
    m_current.Empty();
    if (m_eof)
        ThrowLibMessage(IDS_LIB_READ_PAST_END);

    const EState state = AwaitSegment();
    m_eof = state != EState::Ready;
    if (state == EState::Failed)
        ThrowLibMessage(IDS_LIB_READ_ERROR);

    const int consumed = m_segmentLength + m_delimiterLength;
    m_current.Append(m_readBuffer.GetString(), m_segmentLength);
    m_readBuffer.Delete(0, consumed);
    m_searchedLength = 0;
    m_position += consumed;
    if (!m_eof)
        SetState(EState::Wanted);
    return m_current;
}

void TFileParserAbstract::SetPosition(std::int64_t offset)
{
    StopReader();
    if (m_state == EState::Failed)
        ThrowLibMessage(IDS_LIB_READ_ERROR);

    // Should the seek throw, GetNext must not wait for a thread that is gone.
    m_state = EState::Failed;
    m_position = std::max(m_startOffset, std::min(offset, m_length));
    m_file.Seek(m_position);
    m_eof = m_position == m_length;
    m_current.Empty();
    m_readBuffer.Empty();
    m_searchedLength = 0;
    StartReader();
}

TFileParser::TFileParser(CFile& file, const char* delimiter, int blockSize)
    : TFileParserAbstract(file, blockSize), m_delimiter(delimiter)
{
    StartReader();
}

bool TFileParser::FindDelimiter(const TStringBufferA& buffer, int& segmentLength, int& delimiterLength)
{
    delimiterLength = m_delimiter.GetLength();
    // The delimiter may have begun in the part already searched.
    const int start = std::max(GetSearchedLength() - delimiterLength, 0);
    segmentLength = m_delimiter.IsEmpty() ? -1 : buffer.Find(m_delimiter, start);
    return segmentLength >= 0;
}

TTextParser::TTextParser(CFile& file) : TFileParserAbstract(file, DefBlockSize)
{
    StartReader();
}

bool TTextParser::FindDelimiter(const TStringBufferA& buffer, int& segmentLength, int& delimiterLength)
{
    // A line end at the very end of the buffer may still get its partner, so it is looked at again.
    segmentLength = FindLineEnd(buffer, std::max(GetSearchedLength() - 1, 0));
    if (segmentLength + 1 >= buffer.GetLength())
        return false;
    const char* lineEnd = buffer.GetString() + segmentLength;
    delimiterLength = lineEnd[1] == (lineEnd[0] == '\r' ? '\n' : '\r') ? 2 : 1;
    return true;
}

int TTextParser::FindLastSegment(const TStringBufferA& buffer)
{
    return FindLineEnd(buffer, 0);
}

} // namespace CorvuIO
