#include "corvu/gui/supertext/super_text.h"

#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/string_spacer.h"
#include "corvu/foundation/text/string_writer.h"
#include "corvu/foundation/threads/thread.h"
#include "corvu/gui/controls/rich_edit_pictures.h"
#include "corvu/gui/drawing/image.h"
#include "corvu/gui/supertext/draw_cache.h"
#include "platform/text_codec.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextBlock>
#include <QTextEdit>
#include <gmock/gmock.h>

#include <random>
#include <thread>

using namespace CorvuGui;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kYellow = RGB(255, 240, 120);
/// Far longer than any sound paging of these small texts takes, even on a busy machine.
constexpr int kWatchdogMs = 3000;

/// Colour 1 is red and 2 yellow. Special characters are bullets, and each drawn one is recorded.
class TSample : public TSuperText
{
public:
    explicit TSample(const char* text = "") { Add(text); }

    using TSuperText::Compute;

    struct TMark
    {
        int code;
        int line;
        bool bold;
        bool operator==(const TMark&) const = default;
    };
    mutable std::vector<TMark> m_drawn;

protected:
    int DrawSpecial(TDrawContext& dc, TDrawCache& cache, char16_t ch, const QPoint& position, bool bold,
                    bool) const override
    {
        const int side = cache.GetYFont();
        if (&position != &m_ptSizeOnly) {
            m_drawn.push_back({ch, position.y() / side, bold});
            dc.FillRect(Deflated({position, QSize(side, side)}, 4, 4), dc.GetTextColor());
        }
        return side;
    }
    CStringW SpecialToUnicode(char16_t) const override { return u"*"; }
    COLORREF GetRealColor(const TDrawContext&, int index) const override
    {
        return index == 1 ? kRed : index == 2 ? kYellow : kAutoColor;
    }
};

std::string Saved(const TSuperText& text)
{
    CorvuIO::TStringWriter writer(1000, " ");
    text.Save(writer);
    return writer.GetBuffer().GetString();
}

void Load(TSuperText& text, const std::string& form)
{
    CorvuIO::TStringSpacer spacer(form.c_str());
    text.Load(spacer);
}

class SuperTextLayoutTest : public testing::Test
{
protected:
    int Width(const char* text) { return Extent(TSample(text)).width(); }
    int Line() { return TSample().Compute(m_dc).GetYFont(); }

    QSize Extent(const TSuperText& text)
    {
        QSize extent;
        text.GetExtent(m_dc, extent);
        return extent;
    }

    /// The special characters of each page, as letters: code 1 is "a". Paging that does not end fails the
    /// test when the watchdog's time is up, and every later paging of the test at once; the watchdog
    /// stops it at its next cancellation point.
    std::vector<std::string> Pages(const TSample& text, int lines)
    {
        if (m_pagingHung) {
            ADD_FAILURE() << "an earlier paging did not end";
            return {};
        }
        const int height = lines * Line();
        const CorvuThread::CThread paging = CorvuThread::CThread::Start([&] {
            text.StartPaging(m_dc);
            while (text.ProcessNextPage(m_dc, height))
                EXPECT_FALSE(text.IsPaged(m_dc));
        });
        if (!paging.WaitFor(kWatchdogMs)) {
            paging.Stop();
            m_pagingHung = true;
            ADD_FAILURE() << "the paging did not end";
            return {};
        }
        std::vector<std::string> pages(text.GetPageCount(m_dc));
        for (int page = 0; page < std::ssize(pages); ++page) {
            text.DrawPage(m_dc, {}, page);
            for (const TSample::TMark& mark : std::exchange(text.m_drawn, {}))
                pages[page] += static_cast<char>((mark.bold ? 'A' : 'a') + mark.code - 1);
        }
        return pages;
    }

    TDrawContext m_dc{TDeviceInfo::OfScreen()};
    bool m_pagingHung = false;
};

} // namespace

TEST(SuperTextTest, SavesAndLoadsItsTextForm)
{
    TSample text("a\t");
    text.SetBold(true);
    text.Add("b\r\n");
    EXPECT_EQ(Saved(text), R"([ Text 00000000 "a" 00000101 00000008 "b" 0000020A ])");
    EXPECT_EQ(Saved(TSample()), "[ Text ]");

    text.MarkHeader();
    text.SetMinTabWidth(1, 4.5);
    text.SetPadding(0.25);
    text.SetLineSkipCount(2);
    text.Add("é😀\a\f");
    EXPECT_THAT(Saved(text), testing::StartsWith("[ Tabs=(0 4.5) Padding=0.25 Skips=2 Heading=14 Text "));
    TSample loaded("old");
    Load(loaded, Saved(text));
    EXPECT_EQ(Saved(loaded), Saved(text));
    EXPECT_EQ(Narrow(loaded.ToUnicode()), "a\tb\r\né😀*\r\n\r\n");
}

TEST(SuperTextTest, ADamagedFormChangesNothing)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Text ]", "expected"},
        {"[ Colour=1 Text ]", "expected one of"},
        {"[ Text 00000201 00000101 ]", "corrupt supertext"},
        {"[ Text 0000FF01 ]", "corrupt supertext"},
        {R"([ Text "a\x00" ])", "corrupt supertext"},
        {"[ Skips=-1 Text ]", "corrupt supertext"},
        // Would write out 400 million characters, or more than memory holds.
        {R"([ Skips=200000000 Text "a" 00000003 "b" ])", "corrupt supertext"},
        {R"([ Skips=2000000000 Text "a" 00000003 "b" ])", "corrupt supertext"},
        {R"([ Text "a")", "hexadecimal"},
    };
    for (const auto& [form, message] : cases) {
        TSample text("kept");
        EXPECT_THAT([&] { Load(text, form); },
                    testing::ThrowsMessage<Corvu::CExcMessage>(HasSubstr(message)));
        EXPECT_EQ(Saved(text), Saved(TSample("kept"))) << form;
    }

    // What a text can be given, it can read back.
    for (const auto& [given, kept] : {std::pair(1000000, TSuperText::MaxLineSkipCount), {-5, 0}}) {
        TSample spaced("a\fb");
        spaced.SetLineSkipCount(given);
        TSample loaded;
        Load(loaded, Saved(spaced));
        EXPECT_EQ(loaded.GetLineSkipCount(), kept) << given;
    }
}

TEST(SuperTextTest, TabsOnlyMoveOnAndEndAtTheLastColumn)
{
    TSample text("\t");
    text.SetTab(3);
    text.SetTab(2);
    text.SetTab(999);
    text.Add("\t\n");
    EXPECT_EQ(Saved(text), "[ Text 00000101 00000301 0000FE01 0000FF02 ]");
}

TEST(SuperTextTest, AnAppendedTextGoesOnInTheColumnAndTakesTheColours)
{
    TSample text("\t\t");
    text.Add(TSample("\ta\n\t"));
    EXPECT_EQ(Saved(text), R"([ Text 00000101 00000201 00000301 00000000 "a" 00000402 00000101 ])");

    TSample coloured("a");
    coloured.Add(coloured);
    coloured.SetCIText(1);
    coloured.Add(TSample("b"));
    coloured.Add("c");
    EXPECT_EQ(Saved(coloured), R"([ Text 00000000 "aa" 01000000 "bc" ])");
}

TEST(SuperTextTest, TheHeadingMarkIsNotFooledByAZeroHalf)
{
    // The high half of the attribute and the character U+0002 read like the start of a line break.
    TSample text;
    Load(text, R"([ Heading=99 Text 00000000 "\x02bc" ])");
    EXPECT_THAT(Saved(text), testing::Not(HasSubstr("Heading")));
}

TEST_F(SuperTextLayoutTest, ColumnsAreAsWideAsTheirWidestCells)
{
    EXPECT_EQ(Extent(TSample()), QSize(0, 0));

    TSample table("a\tbb\nccc\td");
    const int gap = Line() / 2;
    EXPECT_EQ(table.Compute(m_dc).GetTabPositions()[1], Width("ccc") + gap);
    EXPECT_EQ(Extent(table), QSize(Width("ccc") + gap + Width("bb"), 2 * Line()));

    table.Add("\na cell across both columns");
    table.SetTab(2);
    EXPECT_EQ(table.Compute(m_dc).GetTabPositions()[1], Width("ccc") + gap);
    EXPECT_EQ(Extent(table), QSize(Width("a cell across both columns"), 3 * Line()));

    table.SetMinTabWidth(0, 100);
    EXPECT_EQ(table.Compute(m_dc).GetTabPositions()[1], 100 * Line());

    TSample paragraphs("a\fb");
    paragraphs.SetLineSkipCount(2);
    EXPECT_EQ(Extent(paragraphs).height(), 3 * Line());

    Load(table, R"([ Tabs=(1e300 1e300) Padding=1e300 Skips=255 Text "a" 00000103 00000103 "b" ])");
    EXPECT_GT(Extent(table).height(), 0);
}

TEST_F(SuperTextLayoutTest, ThreadsShareOneCacheForEachResolution)
{
    const TSample text("a\tb\nc\td");
    TDeviceInfo printer = m_dc.GetDevice();
    printer.dpiX = printer.dpiY = 600;
    std::array<const TSuperText::TDrawCache*, 4> caches;
    {
        std::vector<std::jthread> threads;
        for (auto& cache : caches) {
            threads.emplace_back([&] {
                TDrawContext dc(printer);
                text.Draw(dc, {});
                TSuperText::TDrawCache& shared = text.Compute(dc);
                cache = &shared;
                // A style that the text does not use: its font is made now, by whichever thread asks first,
                // under the cache's lock (the thread sanitizer's build tells when it is not).
                EXPECT_TRUE(shared.GetFont(0, dc, true, true).italic());
            });
        }
    }
    EXPECT_THAT(caches, testing::Each(caches[0]));
    EXPECT_GT(caches[0]->GetYFont(), 4 * text.Compute(m_dc).GetYFont());
}

TEST_F(SuperTextLayoutTest, PagesKeepParagraphsTogetherWhereTheyFit)
{
    EXPECT_THAT(Pages(TSample("\1\n\2\f\3\n\4\f\5\n\6\f"), 5), ElementsAre("abcd", "ef"));
    EXPECT_THAT(Pages(TSample("\1\f\2\n\3\n\4\n\5\n\6\f\7"), 3), ElementsAre("abc", "def", "g"));
    EXPECT_THAT(Pages(TSample("\1\n\2"), 0), ElementsAre("a", "b"));
    EXPECT_THAT(Pages(TSample(), 5), ElementsAre(""));

    TSample unskipped("\1\f\2\n\3\n\4\f");
    unskipped.SetLineSkipCount(0);
    EXPECT_THAT(Pages(unskipped, 2), ElementsAre("abc", "d"));
    EXPECT_THROW(unskipped.DrawPage(m_dc, {}, 2), CInvalidArgException);
}

TEST_F(SuperTextLayoutTest, TheHeadingRepeatsAndABreakKeepsItsStyleToItself)
{
    TSample text;
    for (const char* line : {"\1", "\2", "\3", "\4"}) {
        {
            const TSuperText::TBoldManipulator bold(text, true);
            text.Add(line);
        }
        text.Add('\f');
        if (*line == 1)
            text.MarkHeader();
    }
    EXPECT_THAT(Pages(text, 3), ElementsAre("ABC", "AD"));

    TSample loaded;
    Load(loaded, Saved(text));
    EXPECT_THAT(Pages(loaded, 3), ElementsAre("ABC", "AD"));
    loaded.DrawPage(m_dc, {}, 1);
    EXPECT_THAT(loaded.m_drawn, ElementsAre(TSample::TMark{1, 0, true}, TSample::TMark{4, 1, true}));

    // Plain text added after the plain break is plain, as in the text that was saved.
    text.Add("e");
    loaded.Add("e");
    EXPECT_EQ(Saved(loaded), Saved(text));
}

TEST_F(SuperTextLayoutTest, AMutilatedFormLoadsWholeOrNotAtAll)
{
    TSample text;
    text.SetBold(true);
    text.Add("Job\tDue\n");
    text.SetBold(false);
    text.MarkHeader();
    text.SetCIText(2);
    text.Add("J1\t\t5\f\u00e9\a x\n");
    text.SetMinTabWidth(2, 1.5);
    text.SetLineSkipCount(2);
    const std::string form = Saved(text);
    const std::string pieces = "0123456789abcdefx\"\\[]()= -";
    std::minstd_rand random(7);
    for (int round = 0; round < 1000; ++round) {
        std::string mutilated = form;
        for (int edit = 0; edit < 2; ++edit) {
            const std::size_t at = random() % mutilated.size();
            if (random() % 2 == 0)
                mutilated.erase(at, 1 + random() % 3);
            else
                mutilated.insert(at, 1, pieces[random() % pieces.size()]);
        }
        TSample loaded("kept");
        try {
            Load(loaded, mutilated);
        } catch (const Corvu::CExcMessage&) {
            EXPECT_EQ(Narrow(loaded.ToUnicode()), "kept") << mutilated;
            continue;
        }
        // Whatever was read can be laid out, paged to an end and drawn.
        for (const int lines : {0, 1, 3})
            Pages(loaded, lines);
        EXPECT_FALSE(loaded.ToRtf().IsEmpty()) << mutilated;
    }
}

TEST_F(SuperTextLayoutTest, DrawsColoursAndUnderlinesAcrossATabGap)
{
    TSample text;
    text.SetCIText(1);
    text.SetCIBack(2);
    text.SetUnderline(true);
    text.SetMinTabWidth(0, 5);
    text.Add("a\tb");
    CImageCv image;
    text.CreateImage(image);
    ASSERT_EQ(image.GetSize(), Extent(text));
    EXPECT_EQ(FromQColor(image.GetImage().pixelColor(3 * Line(), 1)), kYellow);
    EXPECT_EQ(FromQColor(image.GetImage().pixelColor(3 * Line(), Line() - 1)), kRed);
}

TEST_F(SuperTextLayoutTest, MakesNoImageBeyondTheBound)
{
    // Paragraph breaks at the largest skip count, just enough that the image would pass the bound.
    TSample text("a");
    text.SetLineSkipCount(TSuperText::MaxLineSkipCount);
    text.Add('\f');
    const QSize paragraph = Extent(text);
    const std::uint64_t paragraphBytes = 4 * std::uint64_t(paragraph.width()) * paragraph.height();
    for (std::uint64_t bytes = paragraphBytes; bytes <= TSuperText::MaxImageBytes; bytes += paragraphBytes)
        text.Add('\f');
    const QSize extent = Extent(text);
    ASSERT_EQ(extent.width(), paragraph.width());
    ASSERT_GT(4 * std::uint64_t(extent.width()) * extent.height(), TSuperText::MaxImageBytes);

    CImageCv image;
    text.CreateImage(image);
    EXPECT_TRUE(image.IsNull()) << image.GetWidth() << " x " << image.GetHeight();
}

TEST_F(SuperTextLayoutTest, UploadsNoPictureBeyondTheBound)
{
    // A run of special characters becomes a picture one line high; a run just long enough that its
    // picture would pass the bound is left out, as a picture that cannot be made, and a short one stays.
    // The control and RTF lay the text out for their own devices.
    QTextEdit edit;
    TDrawContext editDC(TDeviceInfo::Of(edit));
    TSample text("\1a");
    const int line = std::min(text.Compute(editDC).GetYFont(), text.Compute(m_dc).GetYFont());
    const std::uint64_t characterBytes = 4 * std::uint64_t(line) * line;
    const std::u16string longRun(TSuperText::MaxImageBytes / characterBytes + 1, u'\2');
    text.Add(longRun.c_str());
    text.Add("b");
    ASSERT_GT(longRun.size() * characterBytes, TSuperText::MaxImageBytes);

    // RTF has the short run's picture alone.
    const std::string rtf = text.ToRtf().GetString();
    EXPECT_THAT(rtf, HasSubstr("{\\pict"));
    EXPECT_EQ(rtf.find("{\\pict"), rtf.rfind("{\\pict"));
    text.UploadRich(edit);
    // "#" stands for a picture.
    EXPECT_EQ(edit.document()->toRawText().replace(QChar::ObjectReplacementCharacter, u'#').toStdString(),
              "#ab");
}

TEST_F(SuperTextLayoutTest, UploadsTextStylesTabStopsAndPictures)
{
    TSample text("a\tb\tc\na cell past the first stop");
    text.SetTab(2);
    text.SetBold(true);
    text.Add("\1d\n\n");

    QTextEdit edit("old");
    text.UploadClearRich(edit, true);
    EXPECT_EQ(edit.document()->toRawText(), u"a\tb\tc\u2029a cell past the first stop\t\uFFFCd");
    EXPECT_EQ(edit.textCursor().position(), 0);
    edit.moveCursor(QTextCursor::End);
    EXPECT_EQ(edit.fontWeight(), QFont::Bold);
    EXPECT_EQ(edit.textCursor().blockFormat().tabPositions().at(1).position,
              text.Compute(m_dc).GetTabPositions()[2]);

    CImageCv picture;
    picture.CreateScreen({4, 4});
    AddBitmapToRichEdit(edit, picture, {2540, 2540});
    EXPECT_EQ(edit.textCursor().charFormat().toImageFormat().width(), edit.logicalDpiX());
}

TEST(SuperTextTest, CopiesEscapedRtfTogetherWithPlainText)
{
    TSample text;
    text.SetBold(true);
    text.SetCIText(1);
    text.Add("{é\\}😀\t\1\n");
    text.Copy();
    const QMimeData* contents = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(contents->text(), "{é\\}😀\t*\r\n");
    const std::string rtf = contents->data("text/rtf").toStdString();
    EXPECT_THAT(rtf, HasSubstr(R"(\b\cf1 \{\u233?\\\}\u-10179?\u-8704?\tab })"));
    EXPECT_THAT(rtf, HasSubstr(R"({\colortbl;\red200\green0\blue0;})"));
    EXPECT_THAT(rtf, HasSubstr("89504e47"));
    EXPECT_EQ(std::ranges::count(rtf, '{'), std::ranges::count(rtf, '}'));
}
