#pragma once

#include "corvu/foundation/text/concat_handler.h"
#include "corvu/foundation/text/string_parser.h"
#include "platform/cstring.h"

namespace CorvuIO {

/// The parser for text with free spacing: it skips white space at the start and after every read. It also
/// reads the words and quoted strings of TStringWriter.
class TStringSpacer : public TStringParserGeneral, public CorvuPrivate::TConcatHandler
{
public:
    explicit TStringSpacer(const char* text) : TStringParserGeneral(text, true) {}
    /// The text would not outlive the parser.
    explicit TStringSpacer(CString&&) = delete;

    /// A quoted string with backslash escapes; \n gives CR LF. Adjacent pieces are joined while the
    /// concatenation flag is on. Plain bytes and \xNN come back as those very bytes; \XNNNN is converted.
    CString ReadCStr();
    /// As ReadCStr; a byte becomes the wide character of the same number.
    CStringW ReadCStrW();
    /// One quoted piece, or else the run of safe characters at the position, which may be empty.
    CString ReadSafeStr();

private:
    template <class Sink>
    void ReadPieces(Sink& sink);
    template <class Sink>
    void ReadEscape(Sink& sink);
    char TakeChar(unsigned endOfTextId);
    char16_t TakeCode(int digits);
};

} // namespace CorvuIO
