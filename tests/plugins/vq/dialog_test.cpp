#include "plugins/vq/dialog/vq_app.h"
#include "plugins/vq/exchange.h"
#include "plugins/vq/run.h"
#include "plugins/vq/strategy.h"
#include "tests/plugins/vq/shop_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>

using namespace Vq;
using namespace VqTest;

namespace {

TEST(ProgressDialog, MarksOnePhaseAtATime)
{
    CVQDlg dialog;
    dialog.Create();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.windowIcon().pixmap(32).toImage().pixelColor(8, 16).alpha(), 0);

    const std::pair<TPhase, int> phases[] = {{TPhase::FindBottleneck, 101},
                                             {TPhase::SequenceBottleneck, 102},
                                             {TPhase::LocalReoptimisation, 103},
                                             {TPhase::GlobalReoptimisation, 104}};
    for (const auto& [phase, id] : phases) {
        dialog.ShowPhase(phase);
        std::vector<int> checked;
        for (const QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
            if (button->isChecked())
                checked.push_back(button->property("id").toInt());
        }
        EXPECT_EQ(checked, std::vector{id});
    }
}

TEST(ProgressDialog, TooManyMachinesEndTheRunWithAMessage)
{
    const Testing::TScratchFolder folder;
    WriteShop(folder, Shop({Parallel(kMaxMachines), Parallel(1)}, {Job({{0, 1}})}));

    QString message;
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = box->text();
            box->accept();
        }
    });
    reader.start(1);

    EXPECT_EQ(CVQApp().InitInstance(*FindStrategy(1), folder.Path()), kExitFailure);
    EXPECT_EQ(message.toStdString(), "Shifting Bottleneck supports only 1000 machines");
    EXPECT_FALSE(folder.Has("_user.seq"));
}

} // namespace
