#include "corvu/gui/supertext/super_text.h"

#include "corvu/gui/supertext/draw_cache.h"
#include "corvu/gui/supertext/run_walker.h"
#include "platform/text_codec.h"

#include <algorithm>

namespace CorvuGui {

using CorvuPrivate::TRunWalker;

TSuperText::TSuperText(const TFontDescriptor* font)
{
    m_guts.font = font;
}

TSuperText::TSuperText(const TSuperText& other) : m_guts(other.m_guts) {}

TSuperText& TSuperText::operator=(const TSuperText& other)
{
    ClearCache();
    m_guts = other.m_guts;
    return *this;
}

TSuperText::~TSuperText() = default;

void TSuperText::Clear()
{
    ClearCache();
    TGuts empty;
    empty.font = m_guts.font;
    empty.growBy = m_guts.growBy;
    m_guts = std::move(empty);
}

void TSuperText::Add(char16_t ch)
{
    switch (ch) {
    case u'\0':
    case u'\r':
        return;
    case u'\t':
        return SetTab(m_guts.column + 1);
    case u'\n':
        return AddBrk(TBrk::Line);
    case u'\f':
        return AddBrk(TBrk::Paragraph);
    default:
        return ch < u' ' ? AddSpecial(ch) : AddChar(ch);
    }
}

void TSuperText::Add(const char* text)
{
    Add(Widen(text).GetString());
}

void TSuperText::Add(const char16_t* text)
{
    for (; text && *text; ++text)
        Add(*text);
}

void TSuperText::AddChar(char16_t ch)
{
    if (ch == 0)
        return;
    ClearCache();
    if (m_guts.attribute != m_guts.lastWritten)
        m_guts.AppendAttribute(m_guts.attribute);
    m_guts.AppendText({&ch, 1});
}

void TSuperText::AddSpecial(char16_t ch)
{
    m_guts.attribute.SetSpecial(true);
    AddChar(ch);
    m_guts.attribute.SetSpecial(false);
}

void TSuperText::AddBrk(TBrk kind)
{
    ClearCache();
    m_guts.AppendAttribute(m_guts.attribute.WithBreak(kind, ++m_guts.column));
    if (kind != TBrk::Tab)
        m_guts.column = 0;
}

void TSuperText::SetTab(int column)
{
    column = std::min(column, MaxTabIndex);
    if (column <= m_guts.column)
        return;
    m_guts.column = column - 1;
    AddBrk(TBrk::Tab);
}

void TSuperText::Add(const TSuperText& other)
{
    if (other.IsEmpty())
        return;
    if (&other == this)
        return Add(TSuperText(other));

    ClearCache();
    AppendTokens(other.m_guts);
    m_guts.column = std::min(m_guts.column + other.m_guts.column, MaxTabIndex);
    m_guts.lastWritten = TranslateAttribute(other.m_guts.lastWritten);
    m_guts.attribute = TranslateAttribute(other.m_guts.attribute);
}

void TSuperText::AppendTokens(const TGuts& other)
{
    for (int position = 0; position < other.GetLength();) {
        const bool leading = position == 0;
        const TGuts::TToken token = other.ReadNextToken(position, other.GetLength());
        if (token.IsText()) {
            m_guts.AppendText(token.text);
            continue;
        }
        const TSuperAttribute attribute = TranslateAttribute(token.attribute);
        if (attribute.IsBreak()) {
            const int limit = attribute.EndsLine() ? MaxTabIndex + 1 : MaxTabIndex;
            const int column = std::min(attribute.GetColumn() + m_guts.column, limit);
            m_guts.AppendAttribute(attribute.WithBreak(attribute.GetBrk(), column));
            if (attribute.EndsLine())
                m_guts.column = 0;
        } else if (!leading || attribute != m_guts.lastWritten) {
            m_guts.AppendAttribute(attribute);
        }
    }
}

TSuperAttribute TSuperText::TranslateAttribute(TSuperAttribute attribute) const
{
    if (attribute == BadAttribute)
        return attribute;
    if (attribute.GetCIText() == 0)
        attribute.SetCIText(GetCIText());
    if (attribute.GetCIBack() == 0)
        attribute.SetCIBack(GetCIBack());
    return attribute;
}

void TSuperText::SetMinTabWidth(int column, double width)
{
    ClearCache();
    m_guts.minTabWidths.SetAtGrow(column, width);
}

double TSuperText::GetMinTabWidth(int column) const
{
    return column >= 0 && column < m_guts.minTabWidths.GetSize() ? m_guts.minTabWidths[column] : 0;
}

void TSuperText::SetLineSkipCount(int count)
{
    ClearCache();
    m_guts.lineSkipCount = std::clamp(count, 0, MaxLineSkipCount);
}

void TSuperText::SetPadding(double padding)
{
    ClearCache();
    m_guts.padding = padding;
}

void TSuperText::SetGrowBy(int growBy)
{
    m_guts.growBy = std::max(growBy, 1);
}

void TSuperText::SetFontDescriptor(const TFontDescriptor* font)
{
    ClearCache();
    m_guts.font = font;
}

void TSuperText::MarkHeader()
{
    ClearCache();
    m_guts.MarkHeader(m_guts.GetLength());
}

CStringW TSuperText::ToUnicode() const
{
    CStringW plain;
    for (TRunWalker walker(m_guts); const auto run = walker.Next();) {
        if (run->attribute.IsBreak()) {
            plain += run->GetBreakText();
        } else if (run->attribute.IsSpecial()) {
            for (const char16_t ch : run->text)
                plain += SpecialToUnicode(ch);
        } else {
            plain.Append(run->text);
        }
    }
    return plain;
}

CStringW TSuperText::SpecialToUnicode(char16_t) const
{
    return {};
}

} // namespace CorvuGui
