// The axis-net prompts' widgets: what they propose, the typed keys they drop,
// and OK closing them only through the checks.
#include "Forms/AxisNet/fmAxisNetInfo.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Forms/AxisNet/fmAxisInfo.h"
#include "Platform/Core/kvldNotifier.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct AxisNetInfoForm : testing::Test {
    AxisNetInfoForm() { FOld = kvld::SetNotifier(&FNotifier); }
    ~AxisNetInfoForm() override { kvld::SetNotifier(FOld); }
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FOld = nullptr;
};

TEST_F(AxisNetInfoForm, ANewNetPromptProposesANameAndDropsLettersFromTheRotation)
{
    auto list = kvld::MakeObject<TCaAxisNetList>();
    TfrmAxisNetInfo form;
    EXPECT_EQ(form.windowTitle().toStdString(), "轴网信息");
    EXPECT_TRUE(form.chkAuotDispose->isHidden());
    form.SetMode(kvld::TAxisNetInfo::TMode::New);
    form.SetNetList(list.get());
    form.SetStartAtLowerLeft(true, true);
    EXPECT_EQ(form.windowTitle().toStdString(), "新建轴网");
    EXPECT_FALSE(form.chkAuotDispose->isHidden());
    EXPECT_TRUE(form.chkAuotDispose->isChecked());
    EXPECT_EQ(form.edtName->text().toStdString(), "轴网1");
    EXPECT_EQ(form.edtName->maxLength(), 20);

    form.edtAngle->clear();
    QTest::keyClicks(form.edtAngle, "-1a2.5");
    EXPECT_EQ(form.edtAngle->text().toStdString(), "-12.5");
    EXPECT_EQ(form.GetRotation(), -12.5);

    form.edtName->setText("");
    form.btnOk->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages[0].FText, "轴网名称不能为空。");
    form.edtName->setText(" 新网 ");
    form.btnOk->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.GetNetName(), "新网");
}

TEST_F(AxisNetInfoForm, TheObliquePromptDropsTheMinusFromTheAxisAngleAndChecksIt)
{
    TfrmAxisNetInfoWithAxisAngle form;
    form.SetMode(kvld::TAxisNetInfo::TMode::New);
    form.SetAxisAngleRequired(true);
    EXPECT_EQ(form.edtAxisAngle->text().toStdString(), "45");
    form.edtName->setText("斜网");
    form.edtAngle->setText("0");
    form.edtAxisAngle->clear();
    QTest::keyClicks(form.edtAxisAngle, "-180");
    EXPECT_EQ(form.edtAxisAngle->text().toStdString(), "180");
    form.btnOk->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(FNotifier.FMessages.back().FText, "轴线夹角必须为(0, 360)且不等于180的实数。");
    form.edtAxisAngle->setText("60");
    form.btnOk->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.GetAxisAngle(), 60);
}

TEST_F(AxisNetInfoForm, TheAxisNumberPromptTakesItsCaptionAndChecksTheLength)
{
    TfrmAxisInfo form;
    EXPECT_EQ(form.windowTitle().toStdString(), "轴网信息");
    form.SetCaption("轴号编辑");
    EXPECT_EQ(form.windowTitle().toStdString(), "轴号编辑");
    form.btnOk->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.GetAxisNo(), "");
    form.SetAxisNoText(" A1 ");
    EXPECT_EQ(form.GetAxisNo(), "A1");
    form.btnCancel->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

TEST_F(AxisNetInfoForm, TheAssistantAxisPromptShowsThePresentNumberAndAnswersTheTypedOne)
{
    std::string seen;
    QTimer::singleShot(0, [&] {
        if (auto* prompt = dynamic_cast<TfrmAxisInfo*>(QApplication::activeModalWidget())) {
            seen = prompt->windowTitle().toStdString() + "|" + prompt->edtName->text().toStdString();
            prompt->edtName->setText(" F2 ");
            prompt->btnOk->click();
        }
    });
    std::string axisNo = "F1";
    EXPECT_TRUE(kvld::AskAssistantAxisNo(nullptr, axisNo));
    EXPECT_EQ(seen, "轴号编辑|F1");
    EXPECT_EQ(axisNo, "F2");

    QTimer::singleShot(0, [] {
        if (auto* prompt = dynamic_cast<TfrmAxisInfo*>(QApplication::activeModalWidget()))
            prompt->btnCancel->click();
    });
    EXPECT_FALSE(kvld::AskAssistantAxisNo(nullptr, axisNo));
    EXPECT_EQ(axisNo, "F2");
}

} // namespace
