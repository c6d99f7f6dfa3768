// The offset dialog's widgets: captions, the whole-number mask, the limit
// label of the span offset, and the two ways to close it with OK.
#include "Forms/BoardDialogs/fmDistance.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <gtest/gtest.h>

namespace {

TEST(DistanceForm, TheMaskAcceptsWholeNumbersOfAtMostSevenDigits)
{
    TfrmDistance form;
    EXPECT_EQ(form.windowTitle().toStdString(), "偏移距离");
    EXPECT_EQ(form.lblPrompt->text().toStdString(), "请输入偏移距离（单位mm）:");
    EXPECT_EQ(form.BitBtn1->text().toStdString(), "画线取距离");
    // The distance is set before show() and appears rounded to tens, a half going up: 125 / 10 =
    // 12.5, which becomes 13 and is shown as 130.
    form.Logic().SetDistance(125);
    form.show();
    // A child widget counts as visible only while its window is shown, so this check says
    // something only after show().
    EXPECT_FALSE(form.Label1->isVisible());
    EXPECT_EQ(form.cxMaskEdit1->text().toStdString(), "130");
    const QValidator* mask = form.cxMaskEdit1->validator();
    ASSERT_NE(mask, nullptr);
    const struct {
        const char* Text;
        bool Accepted;
    } cases[] = {{"0", true}, {"1234567", true}, {"12345678", false}, {"12.5", false}, {"-5", false}};
    for (const auto& c : cases) {
        QString text = c.Text;
        int position = 0;
        // Only Acceptable counts as taken; an Intermediate answer is treated here like a refusal.
        // validate() takes the text and position by non-const reference, which is why both are
        // local variables.
        EXPECT_EQ(mask->validate(text, position) == QValidator::Acceptable, c.Accepted) << c.Text;
    }
}

TEST(DistanceForm, OKTakesTheTypedNumberAndDrawingMeasures)
{
    TfrmDistance form;
    form.show();
    form.cxMaskEdit1->setText("250");
    form.btnOk->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(form.Logic().GetDistance(), 250);

    TfrmDistance measured;
    measured.show();
    measured.BitBtn1->click();
    // Measuring closes the dialog with Accepted just as OK does, so a caller has to read GetMode()
    // to tell the two apart.
    EXPECT_EQ(measured.result(), QDialog::Accepted);
    EXPECT_EQ(measured.Logic().GetMode(), kvld::TDistance::kMeasuredMode);
}

TEST(DistanceForm, TheSpanOffsetShowsItsLabelWithoutMask)
{
    TfrmDistance form;
    // Showing the limit also removes the validator, so the edit itself no longer holds the text to
    // whole numbers.
    form.ShowLimit(300);
    form.show();
    EXPECT_TRUE(form.Label1->isVisible());
    EXPECT_EQ(form.Label1->text().toStdString(), "偏移距离表示当前跨左边线到梁中线的距离");
    EXPECT_EQ(form.cxMaskEdit1->validator(), nullptr);
}

} // namespace
