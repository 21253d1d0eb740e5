// Times painting a screenful of 4,000 tiles of each kind, at screen scales 1 and 2.

#include "corvu/gui/drawing/text_drawing.h"
#include "mirel/app/tiles.h"
#include "mirel/model/id.h"

#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <ctime>
#include <vector>

using namespace CorvuGui;

namespace {

constexpr QSize kWindow(1600, 900);
constexpr int kTiles = 4000;
constexpr int kNames = 200;
constexpr int kRepeats = 10;

struct TCase
{
    const char* name;
    EKind kind;
    bool labelled;
    QSize tile;
};

/// The processor time of one repaint, in milliseconds.
double TimeRepaint(const TCase& test, int scale)
{
    std::vector<TID> objects;
    for (int i = 0; i < kNames; ++i)
        objects.emplace_back(test.kind, ("J" + std::to_string(i)).c_str(), RGB(255, 55 + i, 255 - i));
    QImage screen(kWindow * scale, QImage::Format_RGB32);
    screen.setDevicePixelRatio(scale);
    const int columns = kWindow.width() / test.tile.width();

    const std::clock_t start = std::clock();
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        QPainter painter(&screen);
        TDrawContext dc(painter);
        dc.SetFont(CreateAbsoluteFont("Arial", -11));
        dc.SetTextAlign(TTextAlign::Center);
        for (int i = 0; i < kTiles; ++i) {
            const QPoint corner(i % columns * test.tile.width(), i / columns * test.tile.height());
            DrawTile(dc, objects[i % kNames], QRect(corner, test.tile), test.labelled ? nullptr : "");
        }
    }
    return 1000.0 * (std::clock() - start) / CLOCKS_PER_SEC / kRepeats;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const TCase cases[] = {
        {"jobs", EKind::Job, false, {8, 40}},
        {"jobs, too narrow for their names", EKind::Job, true, {8, 40}},
        {"jobs, names cut", EKind::Job, true, {20, 18}},
        {"jobs, names whole (1,000 in view)", EKind::Job, true, {40, 36}},
        {"setups", EKind::Setup, false, {8, 40}},
        {"workcenters", EKind::Workcenter, false, {20, 18}},
    };
    for (const TCase& test : cases)
        std::printf("%-36s %6.1f ms, at scale 2 %6.1f ms\n", test.name, TimeRepaint(test, 1),
                    TimeRepaint(test, 2));
}
