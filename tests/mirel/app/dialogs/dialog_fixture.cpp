#include "tests/mirel/app/dialogs/dialog_fixture.h"

#include "mirel/app/doc_smart.h"

#include <QPaintEngine>
#include <QStringList>
#include <QWidget>
#include <climits>

namespace Testing {
namespace {

/// A paint engine that keeps the texts drawn and draws nothing.
class TTextRecorder : public QPaintEngine
{
public:
    TTextRecorder() : QPaintEngine(AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { m_texts << item.text(); }
    Type type() const override { return User; }

    QStringList m_texts;
};

class TTextDevice : public QPaintDevice
{
public:
    explicit TTextDevice(QSize size) : m_size(size) {}

    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QStringList& GetTexts() const { return m_engine.m_texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 96;
        }
    }

private:
    QSize m_size;
    mutable TTextRecorder m_engine;
};

} // namespace

std::string PaintedTexts(QWidget& widget)
{
    TTextDevice device(widget.size());
    widget.render(&device);
    return device.GetTexts().join('|').toStdString();
}

void TDialogTest::MakeShop(EShopType type, int workcenters)
{
    SetFlexibleMode(false);
    SetShopType(type);
    for (int number = 1; number <= workcenters; ++number) {
        const TID id(EKind::Workcenter, ("W" + std::to_string(number)).c_str(), RGB(20 * number, 60, 120));
        Workcenters().Add(new TWorkcenter(id, 1, 0, kDefaultStatus));
    }
    App().UpdateData(kMachinePark, false);
}

TJob& TDialogTest::AddJob(const char* name, std::initializer_list<TStep> route, int due)
{
    auto* job = new TJob(name);
    Jobs().Add(job);
    job->m_due = due;
    job->m_color = RGB(200, 200, 160);
    for (const TStep& step : route)
        job->AddOperation(step.workcenter, step.time, step.status);
    App().UpdateData(kJobPool, false);
    return *job;
}

TSchedule& TDialogTest::AddSchedule(const char* name)
{
    auto* schedule = new TSchedule;
    Schedules().Add(schedule);
    schedule->m_name = name;
    schedule->Dispatch(ERule::EDD);
    App().ActivateSchedule(schedule, false);
    return *schedule;
}

void TDialogTest::EditJobs(std::initializer_list<TJob*> jobs, TDialogStep step)
{
    TJobArray selection;
    for (TJob* job : jobs)
        selection.Add(job);
    const TDialogScript script(std::move(step));
    App().EditJobs(selection);
}

void TDialogTest::Reopen()
{
    const CString base = (m_folder.Path() / "shop").string();
    ASSERT_TRUE(App().GetDocument(kMachinePark)->OnSaveDocument(base + ".mch"));
    ASSERT_TRUE(App().GetDocument(kJobPool)->OnSaveDocument(base + ".job"));
    ASSERT_TRUE(App().CloseDataDocuments());
    ASSERT_TRUE(App().OpenWorkspace(base + ".job", true));
    EXPECT_EQ(m_boxes.Take(), TTexts());
}

bool TDialogTest::IsModified(EWindow window)
{
    return App().GetDocument(window)->IsModified();
}

std::string TDialogTest::RouteOf(const char* jobName)
{
    const TJob* job = Jobs().FindKey(jobName);
    if (!job)
        return "no such job";
    std::string text;
    for (const TOperation* operation : job->m_route) {
        text += (text.empty() ? "" : " ") + operation->m_workcenterName.Str() + ";" +
                std::to_string(operation->m_time) + ";" + operation->m_status;
    }
    return text;
}

TDialogStep Click(int id)
{
    return [id](TDialogDriver& dialog) { dialog.Click(id); };
}

} // namespace Testing
