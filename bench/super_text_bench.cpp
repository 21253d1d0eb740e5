// Times the library's formatted text on tables of growing length: building, laying out, paging, the text
// form and RTF. Each figure should grow in proportion to the number of lines.

#include "bench/bench_support.h"
#include "corvu/foundation/text/string_spacer.h"
#include "corvu/foundation/text/string_writer.h"
#include "corvu/gui/drawing/draw_context.h"
#include "corvu/gui/supertext/super_text.h"

#include <QApplication>

#include <string>

namespace {

using CorvuGui::TDeviceInfo;
using CorvuGui::TDrawContext;
using CorvuGui::TSuperText;

/// A table of jobs with a bold heading, one line per job and a paragraph break every ten lines.
void FillTable(TSuperText& text, int lines)
{
    text.SetBold(true);
    text.Add("Job\tRelease\tDue date\tWeight\n");
    text.SetBold(false);
    text.MarkHeader();
    for (int line = 0; line < lines; ++line) {
        const std::string number = std::to_string(line);
        text.Add(("J" + number + "\t" + number + "\t").c_str());
        text.SetItalic(line % 3 == 0);
        text.Add((std::to_string(line * 7 % 1000) + "\t").c_str());
        text.SetItalic(false);
        text.Add(line % 10 == 9 ? "2\f" : "1\n");
    }
}

void MeasureLines(int lines)
{
    const std::string size = " " + std::to_string(lines) + " lines";
    TSuperText text;
    Measure(("build" + size).c_str(), [&] { FillTable(text, lines); }, [&] { text.Clear(); });

    TDrawContext dc(TDeviceInfo::OfScreen());
    QSize extent;
    Measure(("lay out" + size).c_str(), [&] { text.GetExtent(dc, extent); }, [&] { text.ClearCache(); });
    Measure(("page" + size).c_str(), [&] {
        text.StartPaging(dc);
        while (text.ProcessNextPage(dc, 60 * text.GetExtent(dc, extent)))
            ;
    });

    CString form;
    Measure(("save" + size).c_str(), [&] {
        CorvuIO::TStringWriter writer(100, " ");
        text.Save(writer);
        form = writer.GetBuffer().GetString();
    });
    Measure(("load" + size).c_str(), [&] {
        TSuperText loaded;
        CorvuIO::TStringSpacer spacer(form);
        loaded.Load(spacer);
    });
    Measure(("RTF" + size).c_str(), [&] { text.ToRtf(); });
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    for (const int lines : {1'000, 10'000, 100'000})
        MeasureLines(lines);
    PrintPeakMemory();
    return 0;
}
