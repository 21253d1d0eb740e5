#include "corvu/foundation/text/quoting.h"

#include "corvu/foundation/text/scratch_buffers.h"

#include <cstring>

namespace Corvu {

using CorvuIO::TStringBufferA;

namespace {

void AppendInBrackets(TStringBufferA& buffer, char ch)
{
    buffer += '[';
    buffer += ch;
    buffer += ']';
}

CString Quote(const char* text, char quote, const char* wildCards)
{
    return CorvuThread::BuildText([&](TStringBufferA& quoted) {
        quoted += quote;
        for (; text && *text; ++text) {
            if (std::strchr(wildCards, *text))
                AppendInBrackets(quoted, *text);
            else
                quoted.AppendCh(*text, *text == quote ? 2 : 1);
        }
        quoted += quote;
    });
}

/// Translates one character of an Access pattern that stands outside brackets.
void AppendStandardForm(TStringBufferA& buffer, char ch)
{
    if (ch == '*')
        buffer += '%';
    else if (ch == '?')
        buffer += '_';
    else if (ch == '#')
        buffer += "[0-9]";
    else if (ch == '%' || ch == '_')
        AppendInBrackets(buffer, ch);
    else
        buffer += ch;
}

} // namespace

CString QuoteString(const char* text)
{
    return Quote(text, '"', "");
}

CString QuoteStringSQL(const char* text)
{
    return Quote(text, '\'', "");
}

CString QuoteStringLike(const char* text)
{
    return Quote(text, '\'', "%_[");
}

CString QuoteStringLikeAcc(const char* text)
{
    return Quote(text, '\'', "*?#[");
}

CString PrepareAccLike(const char* pattern)
{
    return QuoteStringSQL(CorvuThread::BuildText([&](TStringBufferA& standard) {
        const char* classStart = nullptr; // the first character after the open "["
        for (const char* at = pattern; *at; ++at) {
            if (classStart)
                standard += at == classStart && *at == '!' ? '^' : *at;
            else
                AppendStandardForm(standard, *at);

            if (*at == ']')
                classStart = nullptr;
            else if (*at == '[' && !classStart)
                classStart = at + 1;
        }
        if (classStart)
            standard += ']';
    }));
}

} // namespace Corvu
