#include "tests/mirel/views/view_fixture.h"

#include "corvu/gui/printing/printer_settings.h"

#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>

namespace Testing {

TWorkspaceFiles ShopS()
{
    return {"Ordinary:\nWorkcenter: M1\nWorkcenter: M2\n",
            "Shop: Job\n"
            "Job: J1\nRGB: 250;200;0\nOper: M1;3;A\nOper: M2;2;A\n"
            "Job: J2\nRGB: 0;200;250\nOper: M2;4;A\nOper: M1;1;A\n",
            "Schedule: S\nMachine: M1\nOper: J1\nOper: J2\nMachine: M2\nOper: J2\nOper: J1\n"};
}

TWorkspaceFiles ShopSWithTwoSchedules()
{
    TWorkspaceFiles files = ShopS();
    files.schedules += "Schedule: T\nMachine: M1\nOper: J2\nOper: J1\nMachine: M2\nOper: J2\nOper: J1\n";
    return files;
}

TWorkspaceFiles ShopOfHugeTimes()
{
    return {"Ordinary:\nWorkcenter: M\nWorkcenter: N\n",
            "Shop: Job\nJob: A\nOper: M;2147483647;A\nJob: B\nOper: M;1;A\n"
            "Job: C\nOper: M;2147483638;A\nOper: N;1;A\n",
            "Schedule: H\nMachine: M\nOper: A\nOper: B\nOper: C\nMachine: N\nOper: C\n"};
}

TViewTest::TViewTest()
{
    CorvuGui::SetPrintFilePrompt([this](const CString&) { return CString(GetPrintJobPath(m_printJobs++)); });
    CorvuGui::GetAppPrinterSettings() = {};
    CorvuGui::GetAppPrinterSettings().destination = CorvuGui::TPrinterSettings::TDestination::Pdf;
    App().GetMainWnd()->showNormal();
    App().GetMainWnd()->resize(1400, 900);
    ShowAndActivate(*App().GetMainWnd());
}

TViewTest::~TViewTest()
{
    EXPECT_EQ(m_boxes.Take(), TTexts());
    CorvuGui::SetPrintFilePrompt({});
}

void TViewTest::Open(const TWorkspaceFiles& files)
{
    std::string last;
    for (const auto& [name, text] : {std::pair{"shop.mch", files.machines}, std::pair{"shop.job", files.jobs},
                                     std::pair{"shop.seq", files.schedules}}) {
        if (!text.empty())
            last = m_folder.Write(name, text);
    }
    m_app->OpenWorkspace(last.c_str(), true);
}

CViewSmart& TViewTest::ShowView(EWindow window, QSize size)
{
    App().GetDocTemplate(window).ActivateFrame();
    QApplication::processEvents();
    auto& view = dynamic_cast<CViewSmart&>(*App().GetView(window));
    const QSize border(2 * view.frameWidth(), 2 * view.frameWidth());
    CFrmSmart& frame = view.GetFrame();
    // The strips may grow with the frame.
    for (int round = 0; round < 3; ++round) {
        frame.setGeometry({QPoint(), frame.size() + size + border - view.size()});
        QApplication::processEvents();
    }
    EXPECT_EQ(view.size(), size + border);
    return view;
}

void TViewTest::SendMouse(CViewSmart& view, QEvent::Type type, QPoint point, Qt::KeyboardModifiers keys)
{
    point -= view.GetScrollPosition();
    QMouseEvent event(type, point, view.viewport()->mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, keys);
    QApplication::sendEvent(view.viewport(), &event);
}

std::string TViewTest::GetPrintJobPath(int job) const
{
    return m_folder.PathOf("print" + std::to_string(job) + ".pdf");
}

TViewTest::TTexts TViewTest::GetPrintedPages(int job) const
{
    QProcess reader;
    reader.start("pdftotext", {"-raw", GetPrintJobPath(job).c_str(), "-"});
    EXPECT_TRUE(reader.waitForFinished());
    QStringList pages = QString(reader.readAllStandardOutput()).split('\f');
    pages.removeLast();
    TTexts texts;
    for (const QString& page : pages)
        texts.push_back(page.simplified().toStdString());
    return texts;
}

std::vector<std::pair<std::string, QRectF>> TViewTest::GetPrintedWords(int job) const
{
    QProcess reader;
    reader.start("pdftotext", {"-bbox", GetPrintJobPath(job).c_str(), "-"});
    EXPECT_TRUE(reader.waitForFinished());
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<)re");
    std::vector<std::pair<std::string, QRectF>> words;
    for (auto match = word.globalMatch(reader.readAllStandardOutput()); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const QPointF topLeft(found.captured(1).toDouble(), found.captured(2).toDouble());
        const QPointF bottomRight(found.captured(3).toDouble(), found.captured(4).toDouble());
        words.emplace_back(found.captured(5).toStdString(), QRectF(topLeft, bottomRight));
    }
    return words;
}

} // namespace Testing
