// A TSuperText on its way into a rich edit, an RTF document or the clipboard.

#include "corvu/gui/supertext/super_text.h"

#include "corvu/gui/controls/rich_edit_pictures.h"
#include "corvu/gui/drawing/image.h"
#include "corvu/gui/supertext/draw_cache.h"
#include "corvu/gui/supertext/rtf_writer.h"
#include "corvu/gui/supertext/run_walker.h"
#include "platform/text_codec.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextEdit>

#include <algorithm>

namespace CorvuGui {

using CorvuPrivate::TRichSink;
using CorvuPrivate::TRun;

namespace {

constexpr int kMaxTabStops = 32;

/// Appends to a control's document, which is laid out anew only once, at the end.
class TEditSink : public TRichSink
{
public:
    explicit TEditSink(QTextEdit& edit) : m_cursor(edit.document())
    {
        m_cursor.movePosition(QTextCursor::End);
        m_cursor.beginEditBlock();
    }
    ~TEditSink() override { m_cursor.endEditBlock(); }

    void SetParagraphFormat(int lineHeight, const QList<int>& tabStops) override
    {
        QList<QTextOption::Tab> tabs;
        for (const int stop : tabStops)
            tabs.emplace_back(stop, QTextOption::LeftTab);
        QTextBlockFormat format;
        format.setLineHeight(lineHeight, QTextBlockFormat::FixedHeight);
        format.setTabPositions(tabs);
        m_cursor.mergeBlockFormat(format);
    }

    void AddText(const QString& text, const QTextCharFormat& format) override
    {
        m_cursor.insertText(text, format);
    }

    void AddPicture(const CImageCv& picture) override { InsertPicture(m_cursor, picture, picture.GetSize()); }

private:
    QTextCursor m_cursor;
};

/// Joins neighbouring pieces of one format before they go to the sink.
class TTextCollector
{
public:
    explicit TTextCollector(TRichSink& sink) : m_sink(sink) {}

    void Add(QStringView text, const QTextCharFormat& format)
    {
        if (format != m_format)
            FlushRich();
        m_format = format;
        m_text += text;
    }

    void FlushRich()
    {
        if (!m_text.isEmpty())
            m_sink.AddText(std::exchange(m_text, {}), m_format);
    }

private:
    TRichSink& m_sink;
    QString m_text;
    QTextCharFormat m_format;
};

/// The tab stops between the end of a cell's text and the column that its tab reaches.
int CountStopsAhead(const Corvu::CIntArray& positions, const TRun& tab, int cellWidth)
{
    const auto first = positions.begin() + tab.column;
    return std::count_if(first + 1, first + 1 + tab.advance, [&](int x) { return x - *first > cellWidth; });
}

} // namespace

void TSuperText::Export(TRichSink& sink, TDrawContext& dc, COLORREF ground, int end) const
{
    dc.SetTextColor(GetSysColor(TSysColor::ButtonText));
    TDrawCache& cache = Compute(dc);
    const Corvu::CIntArray& positions = cache.GetTabPositions();
    if (positions.GetSize() > 1)
        sink.SetParagraphFormat(cache.GetYFont(),
                                QList<int>(positions.begin(), positions.end()).mid(1, kMaxTabStops));

    const auto addPicture = [&](const TRun& run, int width) {
        CImageCv picture;
        if (!CreateScreenImage(picture, {width, cache.GetYFont()}))
            return;
        picture.Fill(ground);
        {
            const auto pictureDC = picture.GetCDC();
            cache.MeasureRun(*pictureDC, run);
            cache.DrawRun(*pictureDC, run, {}, width);
        }
        sink.AddPicture(picture);
    };

    const TFontDescriptor font = CorvuPrivate::DescriptorOrDefault(m_guts.font);
    TTextCollector collector(sink);
    int cellWidth = 0;
    for (CorvuPrivate::TRunWalker walker(m_guts, {0}, end); const auto run = walker.Next();) {
        const TSuperAttribute style = run->attribute;
        QTextCharFormat format;
        font.FillCharacterFormat(format, style.IsBold(), style.IsItalic(), style.IsUnderline(),
                                 GetRealColor(dc, style.GetCIText()), GetRealColor(dc, style.GetCIBack()));
        const int width = style.IsBreak() ? 0 : cache.MeasureRun(dc, *run);
        if (run->IsTab()) {
            collector.Add(QString(CountStopsAhead(positions, *run, cellWidth), u'\t'), format);
        } else if (style.EndsLine()) {
            collector.Add(run->GetBreakText().View(), format);
        } else if (style.IsSpecial()) {
            collector.FlushRich();
            addPicture(*run, width);
        } else {
            collector.Add(run->text, format);
        }
        cellWidth = style.IsBreak() ? 0 : cellWidth + width;
    }
    collector.FlushRich();
}

void TSuperText::Upload(QTextEdit& edit, int end) const
{
    if (end == 0)
        return;
    TDrawContext dc(TDeviceInfo::Of(edit));
    TEditSink sink(edit);
    Export(sink, dc, FromQColor(edit.palette().color(QPalette::Base)), end);
}

void TSuperText::UploadRich(QTextEdit& edit) const
{
    Upload(edit, m_guts.GetLength());
}

void TSuperText::UploadClearRich(QTextEdit& edit, bool selectStart) const
{
    edit.clear();
    Upload(edit, m_guts.realLength);
    if (selectStart)
        edit.moveCursor(QTextCursor::Start);
}

CString TSuperText::ToRtf() const
{
    TDrawContext dc(TDeviceInfo::OfScreen());
    CorvuPrivate::TRtfWriter writer(dc.GetDevice());
    Export(writer, dc, GetSysColor(TSysColor::Window), m_guts.GetLength());
    return writer.GetDocument();
}

void TSuperText::Copy() const
{
    auto contents = std::make_unique<QMimeData>();
    contents->setData("text/rtf", ToRtf().GetString());
    contents->setText(ToQString(ToUnicode()));
    QGuiApplication::clipboard()->setMimeData(contents.release());
}

} // namespace CorvuGui
