// The options dialog's pages: the grids of the options file, the fixed pages,
// and the memory label following its slider.
#include "Forms/Settings/fmDefParam.h"

#include "Platform/Core/kvldEncoding.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "support/ProgramDataScope.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// GoogleTest builds a new fixture object for each test, so the application context in the base is
// new each time too.
struct DefParamForm : kvld::test::TFreshAppContext, ::testing::Test {};

TEST_F(DefParamForm, ShowsTheOptionsAndTheFixedPages)
{
    // Locals are destroyed in reverse order: the form goes first, then the program data scope, and
    // the folder they use last.
    kvld::test::TTempFolder folder;
    kvld::test::TProgramDataScope data(folder.Path());
    // The XML header declares GB2312, so the UTF-8 literals are converted to GBK, which contains
    // that set; raw UTF-8 bytes would contradict the header. The file describes one table with
    // three fields and one row.
    const auto file = folder.Write(
        "系统数据/RUMBOX2009.stb",
        kvld::Utf8ToGbk("<?xml version=\"1.0\" encoding=\"GB2312\"?><RUMBOX2009><SYSDEF CAPTION=\"系统参数\" "
                        "VISIBLE=\"T\" INVERTED=\"T\"><FIELD><字段 NAME=\"PropName\"/><字段 NAME=\"Caption\"/>"
                        "<字段 NAME=\"Value\"/></FIELD><DATA><数据 PropName=\"UndoRedoCount\" Caption=\"撤销步数\" "
                        "Value=\"5\"/></DATA></SYSDEF></RUMBOX2009>"));
    TfrmDefParam form;
    ASSERT_TRUE(form.Setup(file));
    EXPECT_EQ(form.windowTitle().toStdString(), "RUMBOX2009维护");
    ASSERT_EQ(form.pgcParams->count(), 5);
    EXPECT_EQ(form.pgcParams->tabText(4).toStdString(), "轴网样式");
    form.edtArrowSize->clear();
    // Typed key by key because setText() bypasses a line edit's validator. Of "1a2" the letter is
    // rejected and "12" remains.
    QTest::keyClicks(form.edtArrowSize, "1a2");
    EXPECT_EQ(form.edtArrowSize->text().toStdString(), "12");
    EXPECT_EQ(form.LabelSides.size(), 4u);
    EXPECT_EQ(form.pgcParams->tabText(1).toStdString(), "快捷键");
    // The options file has a single table, hence one grid, although the dialog has five tabs.
    ASSERT_EQ(form.Grids.size(), 1u);
    EXPECT_EQ(form.Grids[0]->item(0, 1)->text().toStdString(), "撤销步数");
    // The cell does not keep the 99: it reads 5 again, the value from the file.
    form.Grids[0]->item(0, 2)->setText("99");
    EXPECT_EQ(form.Grids[0]->item(0, 2)->text().toStdString(), "5");
    // The axis-net colours and the hidden automatic area label are there.
    ASSERT_NE(form.btnAxisColor, nullptr);
    // The dialog is never shown here, so isVisible() would be false for every button. isHidden()
    // tells whether the widget itself was hidden explicitly.
    EXPECT_FALSE(form.btnAxisColor->isHidden());
    EXPECT_FALSE(form.btnRemarkColor->isHidden());
    EXPECT_TRUE(form.btnLockedColor->isHidden());
    EXPECT_TRUE(form.chkAutoLabelArea->isHidden());
    // The clarity and wheel sliders name their ends; the spaced ones show ticks.
    std::vector<std::string> words;
    // The end labels are looked for by their text among all labels of the form, wherever the
    // layout puts them.
    for (const QLabel* label : form.findChildren<QLabel*>())
        words.push_back(label->text().toStdString());
    for (const char* word : {"清晰", "模糊", "不敏感", "敏感"})
        EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word;
    struct TTicks {
        int Min, Max, Interval;
    };
    // A slider is recognised by its range and then checked for its ticks, such as 105 to 200 with
    // a tick every 5. Two sliders with the same range could not be told apart, as find_if stops at
    // the first.
    for (const TTicks& t : {TTicks{105, 200, 5}, TTicks{16, 256, 8}, TTicks{10, 100, 10}}) {
        const auto sliders = form.findChildren<QSlider*>();
        const auto found = std::find_if(sliders.begin(), sliders.end(), [&](const QSlider* Slider) {
            return Slider->minimum() == t.Min && Slider->maximum() == t.Max;
        });
        ASSERT_NE(found, sliders.end()) << t.Min;
        EXPECT_EQ((*found)->tickInterval(), t.Interval) << t.Min;
        EXPECT_EQ((*found)->tickPosition(), QSlider::TicksBelow) << t.Min;
    }
    // At position 30 the label reads 150.00M, five times the slider's value.
    form.tbMemory->setValue(30);
    EXPECT_EQ(form.lblMemory->text().toStdString(), "当前内存值:150.00M");
    // The handler is called directly; the dialog was never executed, yet accepting still sets its
    // result.
    form.btnOKClick();
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

} // namespace
