// The stored form of a TSuperText, such as: [ Tabs=(2 4.5) Heading=7 Text 00000000 "a" 00000102 ]

#include "corvu/gui/supertext/super_text.h"

#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/string_spacer.h"
#include "corvu/foundation/text/string_writer.h"
#include "corvu/foundation/threads/thread.h"
#include "corvu/res/dialogs_texts.h"

namespace CorvuGui {

namespace {

using CorvuIO::TStringSpacer;
using CorvuIO::TStringWriter;
using CorvuPrivate::TSuperTextGuts;
using CorvuThread::CThread;

enum TKey { keyTabs, keyPadding, keySkips, keyHeading };
constexpr const char* kKeys[] = {"Tabs", "Padding", "Skips", "Heading", nullptr};
constexpr const char* kTextWord = "Text";
constexpr int kDecimals = 6;
constexpr int kAttributeDigits = 8;

void WriteSetting(TStringWriter& writer, TKey key, const CString& value)
{
    writer.Write(CString(kKeys[key]) + '=' + value);
}

void WriteSettings(TStringWriter& writer, const TSuperTextGuts& guts)
{
    if (const auto& widths = guts.minTabWidths; !widths.IsEmpty()) {
        WriteSetting(writer, keyTabs, '(' + Corvu::DoubleToStr(widths[0], kDecimals));
        for (int column = 1; column < widths.GetSize(); ++column)
            writer.Write(Corvu::DoubleToStr(widths[column], kDecimals));
        writer.WriteNoDelim(")");
    }
    if (guts.padding != TSuperText::DefaultPadding)
        WriteSetting(writer, keyPadding, Corvu::DoubleToStr(guts.padding, kDecimals));
    if (guts.lineSkipCount != TSuperText::DefaultLineSkipCount)
        WriteSetting(writer, keySkips, Corvu::IntToStr(guts.lineSkipCount));
    if (guts.heading.position != 0)
        WriteSetting(writer, keyHeading, Corvu::IntToStr(guts.heading.position));
}

void RequireSound(bool sound)
{
    if (!sound)
        CorvuPrivate::ThrowLibMessage(IDS_LIB_CORRUPT_SUPERTEXT);
}

/// Reads up to the word that starts the text, and returns the position of the heading mark.
int ReadSettings(TStringSpacer& spacer, TSuperTextGuts& guts)
{
    int heading = 0;
    while (!spacer.TestSymbol(kTextWord)) {
        const int key = spacer.TestSymbolArrayHard(kKeys);
        spacer.TestSymbolHard("=");
        if (key == keyTabs) {
            for (spacer.TestSymbolHard("("); !spacer.TestSymbol(")");)
                guts.minTabWidths.Add(spacer.ReadDouble());
        } else if (key == keyPadding) {
            guts.padding = spacer.ReadDouble();
        } else if (key == keySkips) {
            guts.lineSkipCount = spacer.ReadInt();
            RequireSound(guts.lineSkipCount >= 0 && guts.lineSkipCount <= TSuperText::MaxLineSkipCount);
        } else {
            heading = spacer.ReadInt();
        }
    }
    return heading;
}

/// Whether a well-formed quoted string spells the character 0, which the spacer drops without a word.
bool SpellsZero(std::string_view quoted)
{
    for (auto at = quoted.find('\\'); at != quoted.npos; at = quoted.find('\\', at + 2)) {
        if (quoted.substr(at).starts_with("\\x00") || quoted.substr(at).starts_with("\\X0000"))
            return true;
    }
    return false;
}

void ReadString(TStringSpacer& spacer, TSuperTextGuts& guts)
{
    const char* const start = spacer.GetInitPtr() + spacer.GetPos();
    const CStringW text = spacer.ReadCStrW();
    RequireSound(!SpellsZero({start, spacer.GetInitPtr() + spacer.GetPos()}));
    guts.AppendText(text.View());
}

void ReadAttribute(TStringSpacer& spacer, TSuperTextGuts& guts)
{
    const TSuperAttribute attribute(spacer.ReadHex());
    if (attribute.GetBrk() == TBrk::Tab) {
        RequireSound(attribute.GetColumn() >= guts.column &&
                     attribute.GetColumn() <= TSuperText::MaxTabIndex);
        guts.column = attribute.GetColumn();
    } else if (attribute.EndsLine()) {
        guts.column = 0;
    }
    guts.AppendAttribute(attribute);
}

} // namespace

void TSuperText::Save(TStringWriter& writer) const
{
    writer.Write("[");
    WriteSettings(writer, m_guts);
    writer.Write(kTextWord);
    for (int position = 0; position < m_guts.GetLength();) {
        CThread::Break();
        const TGuts::TToken token = m_guts.ReadNextToken(position, m_guts.GetLength());
        if (token.IsText())
            writer.WriteCStr(CStringW(token.text));
        else
            writer.Write(Corvu::HexToStr(token.attribute.GetBits(), kAttributeDigits));
    }
    writer.Write("]");
}

void TSuperText::Load(TStringSpacer& spacer)
{
    TGuts loaded;
    spacer.TestSymbolHard("[");
    const int heading = ReadSettings(spacer, loaded);
    while (!spacer.TestSymbol("]")) {
        CThread::Break();
        if (spacer.GetCurrent() == '"')
            ReadString(spacer, loaded);
        else
            ReadAttribute(spacer, loaded);
    }
    loaded.MarkHeader(heading);

    Clear();
    loaded.font = m_guts.font;
    loaded.growBy = m_guts.growBy;
    m_guts = std::move(loaded);
}

} // namespace CorvuGui
