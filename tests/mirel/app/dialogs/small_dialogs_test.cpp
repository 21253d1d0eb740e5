#include "tests/mirel/app/dialogs/dialog_fixture.h"

#include "mirel/app/dialogs/dlg_3_button.h"
#include "mirel/app/dialogs/dlg_about.h"
#include "mirel/app/dialogs/dlg_confirm.h"
#include "mirel/app/dialogs/dlg_init.h"
#include "mirel/app/dialogs/dlg_menu.h"
#include "mirel/app/dialogs/dlg_obj2.h"
#include "mirel/app/dialogs/dlg_options.h"
#include "mirel/app/dialogs/dlg_parameter.h"
#include "mirel/app/dialogs/dlg_title.h"

namespace Testing {
namespace {

using SmallDialogs = TDialogTest;

TEST_F(SmallDialogs, EnterPressesTheMainMenusFocusedButton)
{
    for (const int choice : {0, 3, int(CDlgMenu::kExit)}) {
        CDlgMenu dialog;
        EXPECT_EQ(IDOK, RunModal(dialog, [choice](TDialogDriver& menu) {
                      for (int step = 0; step < choice; ++step)
                          menu.Press(Qt::Key_Tab);
                      menu.Press(Qt::Key_Return);
                  }));
        EXPECT_EQ(dialog.m_choice, choice);
    }
}

TEST_F(SmallDialogs, TheAboutBoxCanBeKeptFromTheStartUp)
{
    CDlgTitle splash;
    EXPECT_EQ(IDOK, RunModal(splash, [](TDialogDriver& title) { title.Press(Qt::Key_Escape); }));

    TDialogScript script([](TDialogDriver& about) {
        about.Click(IDC_SHOW_AT_START_UP);
        about.Click(IDOK);
    });
    CDlgAbout(false).DoModal();
    EXPECT_EQ(CDlgAbout(false).DoModal(), IDOK);
    script.Then([](TDialogDriver& about) { EXPECT_FALSE(about.IsChecked(IDC_SHOW_AT_START_UP)); });
    CDlgAbout(true).DoModal();
}

TEST_F(SmallDialogs, ASingleMachineLeavesTheRememberedCountAlone)
{
    const auto run = [](int environment, TDialogStep step) {
        SetFlexibleMode(EnvironmentIsFlexible(environment));
        SetShopType(EnvironmentShopType(environment));
        CDlgInit dialog;
        RunModal(dialog, std::move(step));
        return std::pair(dialog.m_machineCount, dialog.m_jobCount);
    };
    run(2, [](TDialogDriver& init) {
        EXPECT_EQ(init.Title(), "Flow Shop");
        init.Type(IDC_MACHINE_COUNT, "7");
        init.Type(IDC_JOB_COUNT, "9\n");
    });
    EXPECT_EQ(run(0, Click(IDOK)), std::pair(1, 9));
    EXPECT_EQ(run(1, Click(IDOK)), std::pair(7, 9));
}

TEST_F(SmallDialogs, SchedulesThatCannotBeSavedCanOnlyBeDiscarded)
{
    for (const bool saveAllowed : {true, false}) {
        CDlg3Button dialog(CDlg3Button::kClearingSequences, saveAllowed);
        EXPECT_EQ(saveAllowed ? IDOK : IDNO, RunModal(dialog, [saveAllowed](TDialogDriver& question) {
                      EXPECT_EQ(question.Text(IDC_MESSAGE),
                                std::string("You are about to change the machine/job environment.  All "
                                            "sequencing data has to be cleared.  Do you wish to ") +
                                    (saveAllowed ? "save" : "discard") + " the active sequences?");
                      EXPECT_EQ(question.IsEnabled(IDOK), saveAllowed);
                      question.Press(Qt::Key_Return);
                  }));
    }
}

TEST_F(SmallDialogs, OnlyConfirmationsAboveLevelZeroCanBeSilenced)
{
    CDlgConfirm always("Sure?", 0);
    RunModal(always, [](TDialogDriver& confirm) { EXPECT_FALSE(confirm.IsEnabled(IDC_STOP_ASKING)); });

    CDlgConfirm ordinary("Sure?", 2);
    EXPECT_EQ(IDNO, RunModal(ordinary, [](TDialogDriver& confirm) {
                  confirm.Click(IDC_STOP_ASKING);
                  confirm.Click(IDNO);
              }));
    EXPECT_TRUE(ordinary.m_stopAsking);
}

TEST_F(SmallDialogs, AtLeastOneObjectiveIsChosen)
{
    CDlgObj2 dialog(0b10);
    RunModal(dialog, [&](TDialogDriver& objectives) {
        objectives.Click(IDC_FIRST_OBJECTIVE + 1);
        objectives.Click(IDOK);
        EXPECT_EQ(m_boxes.Take(), TTexts{"You have to select at least one objective."});
        objectives.Click(IDC_FIRST_OBJECTIVE + 7);
        objectives.Click(IDOK);
    });
    EXPECT_EQ(dialog.m_mask, 0x80);
}

TEST_F(SmallDialogs, OptionsKeepAFaceThatIsNotInstalled)
{
    CDlgOptions dialog("No Such Face", 9, 2);
    RunModal(dialog, [](TDialogDriver& options) {
        EXPECT_EQ(options.Text(IDC_FONT_FACE), "No Such Face");
        options.Press(Qt::Key_Left);
        options.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(dialog.m_face, dialog.m_size, dialog.m_confirmLevel),
              std::tuple("No Such Face", 9, 1));
}

TEST_F(SmallDialogs, TheRuleParametersAreCheckedAndRemembered)
{
    CDlgParameter dialog;
    RunModal(dialog, [&](TDialogDriver& parameters) {
        parameters.Type(IDC_K2, "0\n");
        EXPECT_EQ(m_boxes.Take().size(), 1u);
        parameters.Type(IDC_K2, "0.000001\n");
    });
    EXPECT_DOUBLE_EQ(CDlgParameter().m_k2, 1e-6);
}

} // namespace
} // namespace Testing
