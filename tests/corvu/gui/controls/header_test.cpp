#include "corvu/foundation/text/exc_message.h"
#include "corvu/gui/controls/wnd_cv_header.h"
#include "tests/support/gui/dialog_driver.h"
#include "tests/support/gui/pointer.h"

#include <QScrollBar>
#include <QTest>
#include <gmock/gmock.h>

using namespace CorvuGui;
using testing::ElementsAre;
using TSortKey = CWndCvHeader::TSortKey;

namespace {

class CHeader : public CWndCvHeader
{
public:
    bool m_agree = true;
    int m_changes = 0;

protected:
    bool OnShowColumn(int, bool) override { return m_agree; }
    bool OnSortColumn(int, bool) override { return m_agree; }
    void OnChangeView() override { ++m_changes; }
};

class HeaderTest : public testing::Test
{
protected:
    enum TButton { kClose, kDescending, kAscending };

    HeaderTest()
    {
        for (const char* title : {"Job", "Due date", "Weight"})
            m_header.AddColumn({title, 100, true, true});
        m_header.Create(&m_window, &m_bar);
        m_header.resize(340, m_header.sizeHint().height());
        Testing::ShowAndActivate(m_window);
    }

    void Click(int column, TButton button)
    {
        int left = 0;
        int right = 0;
        m_header.GetInterval(column, left, right);
        const int pitch = qRound(m_header.fontMetrics().height() * 0.55) + 1;
        QTest::mouseClick(&m_header, Qt::LeftButton, {}, {right - 2 - button * pitch, 3});
    }

    QWidget m_window;
    QScrollBar m_bar{Qt::Horizontal};
    CHeader m_header;
};

} // namespace

TEST_F(HeaderTest, RanksStayInOrder)
{
    const struct
    {
        const char* before;
        int column;
        int rank;
        const char* after;
    } cases[] = {
        {"1 2 3", 0, 2, "2 1 3"},
        {"1 2 3", 2, 1, "2 3 1"},
        {"1 -2 0", 2, 1, "2 -3 1"},
        {"1 2 3", 1, 0, "1 0 2"},
    };
    for (const auto& [before, column, rank, after] : cases) {
        m_header.LoadState(before);
        m_header.SetSortOrder(column, rank, true);
        EXPECT_EQ(m_header.SaveState(), after);
    }

    m_header.LoadState("1 -2 3");
    m_header.DeleteColumn(0);
    EXPECT_TRUE(m_header.GetSortArray().IsEmpty());
    EXPECT_FALSE(m_header.grab().isNull());
    EXPECT_THROW(m_header.SetSortOrder(2, 1), CInvalidArgException);
}

TEST_F(HeaderTest, ADamagedStateChangesNothing)
{
    m_header.LoadState("2 U -1");
    EXPECT_THAT(m_header.GetSortArray(), ElementsAre(TSortKey{2, false}, TSortKey{0, true}));
    EXPECT_THAT([&] { m_header.LoadState("2 U"); },
                testing::ThrowsMessage<Corvu::CExcMessage>("too few columns"));
    for (const char* state : {"1 2 4", "1 2 -2147483648", "1 2 3 0", "1 x 3"})
        EXPECT_THROW(m_header.LoadState(state), Corvu::CExcMessage) << state;
    EXPECT_EQ(m_header.SaveState(), "2 U -1");
}

TEST_F(HeaderTest, ClicksSortHideAndShowWhereverTheListIsScrolled)
{
    m_bar.setValue(30);
    Click(0, kAscending);
    Click(1, kDescending);
    EXPECT_EQ(m_header.SaveState(), "1 0 0");
    Click(1, kDescending);
    EXPECT_EQ(m_header.SaveState(), "2 -1 0");
    Click(1, kClose);
    EXPECT_EQ(m_header.SaveState(), "1 U 0");

    m_header.m_agree = false;
    Click(1, kClose);
    Click(2, kAscending);
    EXPECT_EQ(m_header.SaveState(), "1 U 0");
    m_header.m_agree = true;
    QTest::mouseClick(&m_header, Qt::LeftButton, {}, {73, m_header.height() - 3});
    EXPECT_TRUE(m_header.IsVisible(1));
    EXPECT_EQ(m_header.m_changes, 5);
}
