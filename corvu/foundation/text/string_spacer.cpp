#include "corvu/foundation/text/string_spacer.h"

#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/scratch_buffers.h"
#include "corvu/res/foundation_texts.h"
#include "platform/ascii.h"

#include <string>

namespace CorvuIO {

using CorvuPrivate::ThrowLibMessage;
using CorvuThread::BuildText;

namespace {

/// Keeps bytes as they are. Wide characters are converted run by run, so that a surrogate pair stays whole.
class TNarrowSink
{
public:
    explicit TNarrowSink(TStringBufferA& text) : m_text(text) {}

    void PutByte(char byte)
    {
        Flush();
        m_text += byte;
    }
    void PutWide(char16_t ch) { m_wideRun += ch; }
    void Flush()
    {
        m_text.Append(m_wideRun.data(), static_cast<int>(m_wideRun.size()));
        m_wideRun.clear();
    }

private:
    TStringBufferA& m_text;
    std::u16string m_wideRun;
};

struct TWideSink
{
    void PutByte(char byte) { text += char16_t{static_cast<unsigned char>(byte)}; }
    void PutWide(char16_t ch) { text += ch; }

    TStringBufferW& text;
};

} // namespace

char TStringSpacer::TakeChar(unsigned endOfTextId)
{
    if (IsEof())
        ThrowLibMessage(endOfTextId);
    const char ch = GetCurrent();
    ProtectedNext();
    return ch;
}

char16_t TStringSpacer::TakeCode(int digits)
{
    const CString code = BuildText([&](TStringBufferA& text) { ProtectedReadSegment(digits, text); });
    return static_cast<char16_t>(TStringParser(code).ReadHex());
}

template <class Sink>
void TStringSpacer::ReadEscape(Sink& sink)
{
    switch (const char ch = TakeChar(IDS_LIB_END_AFTER_BACKSLASH)) {
    case 'f':
        sink.PutByte('\f');
        break;
    case 'n':
        sink.PutByte('\r');
        sink.PutByte('\n');
        break;
    case 't':
        sink.PutByte('\t');
        break;
    case 'x':
        if (const char16_t code = TakeCode(2))
            sink.PutByte(static_cast<char>(code));
        break;
    case 'X':
        if (const char16_t code = TakeCode(4))
            sink.PutWide(code);
        break;
    default:
        if (Ascii::IsCntrl(ch))
            ThrowLibMessage(IDS_LIB_SPECIAL_IN_STRING);
        sink.PutByte(ch);
    }
}

template <class Sink>
void TStringSpacer::ReadPieces(Sink& sink)
{
    ProtectedTestSymbolHard('"');
    do {
        for (char ch; (ch = TakeChar(IDS_LIB_MISSING_QUOTE)) != '"';) {
            if (ch == '\\')
                ReadEscape(sink);
            else if (ch == '\r' || ch == '\n')
                ThrowLibMessage(IDS_LIB_EOL_IN_STRING);
            else if (Ascii::IsCntrl(ch))
                ThrowLibMessage(IDS_LIB_SPECIAL_IN_STRING);
            else
                sink.PutByte(ch);
        }
        EatSpaceIfOn();
    } while (GetConcat() && ProtectedTestSymbol('"'));
}

CString TStringSpacer::ReadCStr()
{
    return BuildText([&](TStringBufferA& text) {
        TNarrowSink sink(text);
        ReadPieces(sink);
        sink.Flush();
    });
}

CStringW TStringSpacer::ReadCStrW()
{
    return CorvuThread::BuildTextW([&](TStringBufferW& text) {
        TWideSink sink{text};
        ReadPieces(sink);
    });
}

CString TStringSpacer::ReadSafeStr()
{
    if (GetCurrent() == '"') {
        const TConcatManipulator onePiece(*this, false);
        return ReadCStr();
    }
    CString word = BuildText([&](TStringBufferA& text) {
        for (; !IsEof() && IsSafeChar(GetCurrent()); ProtectedNext())
            text += GetCurrent();
    });
    EatSpaceIfOn();
    return word;
}

} // namespace CorvuIO
