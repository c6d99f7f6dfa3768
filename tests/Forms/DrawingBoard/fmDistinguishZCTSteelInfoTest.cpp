// The form "点选识别桩承台" offscreen: its boxes and first texts, a refused
// box that shows its message and takes the focus unless the pointer rests on
// "取消", the layout groups, and what "确定" and "取消" ask of the command.
#include "Forms/DrawingBoard/fmDistinguishZCTSteelInfo.h"

#include "Forms/MessageRecorder.h"
#include "PillarSteelProject.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TInfo = kvld::TDistinguishZCTSteelInfo;

// Stands in for the command and counts what the form reports, so a test can tell a confirmation
// from a cancellation.
struct TCommandDouble : kvld::IZCTSteelInfoCommand {
    void FormConfirmed() override { ++Confirmed; }
    void FormCancelled() override { ++Cancelled; }
    int Confirmed = 0;
    int Cancelled = 0;
};

TEST(DistinguishZCTSteelInfoForm, ARefusalIsSilentWhileThePointerRestsOnCancel)
{
    const kvld::test::TPillarSteelProject project({"12"});
    // Collects the messages the form would show. It is declared before the form and so outlives
    // it.
    kvld::test::TMessageRecorder recorder;
    TfrmDistinguishZCTSteelInfo form;
    TCommandDouble command;
    form.SetCommand(&command);
    form.show();
    EXPECT_EQ(form.windowTitle().toStdString(), "点选识别桩承台");
    EXPECT_EQ(form.ComBoxDing->currentText().toStdString(), "[项目!基础顶标高]");
    EXPECT_EQ(form.ComBoxHeight->currentText().toStdString(), "1000");
    EXPECT_EQ(form.ComBoxReinforcement->count(), 3);
    EXPECT_EQ(form.btnNum->text().toStdString(), "6");
    EXPECT_TRUE(form.grpGirder->isHidden());

    // BoxExit takes account of the widget under the pointer, so the real cursor has to be on the
    // button. Where the platform does not move it, the silent case cannot be reached and the test
    // is skipped.
    QCursor::setPos(form.btnCancel->mapToGlobal(form.btnCancel->rect().center()));
    if (QApplication::widgetAt(QCursor::pos()) != form.btnCancel)
        GTEST_SKIP() << "the platform does not place the pointer";
    form.ComBoxHeight->setEditText("0");
    form.BoxExit(TInfo::bxHeight);
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{});
    // The refused 0 gives way to 800, not to the 1000 the box started with.
    EXPECT_EQ(form.ComBoxHeight->currentText().toStdString(), "800") << "reset all the same";

    // The form's corner is away from the cancel button, so the next refusal is reported.
    QCursor::setPos(form.mapToGlobal(QPoint(1, 1)));
    form.ComBoxHeight->setEditText("200001");
    form.BoxExit(TInfo::bxHeight);
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{TInfo::kBadHeight});
    EXPECT_EQ(form.ComBoxHeight->currentText().toStdString(), "800");
}

TEST(DistinguishZCTSteelInfoForm, ConfirmWantsANameAndCancelEndsTheCommand)
{
    const kvld::test::TPillarSteelProject project({"12"});
    kvld::test::TMessageRecorder recorder;
    TfrmDistinguishZCTSteelInfo form;
    TCommandDouble command;
    form.SetCommand(&command);
    form.show();
    // The name is still empty: the click yields the message, the command hears nothing and the
    // form stays open for a correction.
    form.btnOK->click();
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{"名称不能为空！"});
    EXPECT_EQ(command.Confirmed, 0);
    EXPECT_TRUE(form.isVisible());

    form.edtName->setText("CT1");
    form.ComBoxCrosswise->setEditText("b12-150");
    // Leaving the box rewrites the typed text in the standard notation: the letter becomes a
    // capital and the dash an @, so b12-150 turns into B12@150.
    form.BoxExit(TInfo::bxCrosswise);
    EXPECT_EQ(form.ComBoxCrosswise->currentText().toStdString(), "B12@150");
    form.ComBoxReinforcement->setCurrentText("梁式配筋");
    EXPECT_FALSE(form.grpGirder->isHidden());
    EXPECT_TRUE(form.grpBoard->isHidden());
    form.btnNum->setText("4");
    // Leaving the number button carries its 4 into the hoop text as the bracketed suffix.
    form.btnNumExit();
    EXPECT_EQ(form.ComBoxHoop->currentText().toStdString(), "B12@100(4)");
    form.btnOK->click();
    // Take also empties the recorder, so the earlier message about the name does not turn up here.
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{});
    EXPECT_EQ(command.Confirmed, 1);
    EXPECT_FALSE(form.isVisible());
    // The form is already hidden, but click() still works on a hidden button, and the command is
    // told of the cancellation.
    form.btnCancel->click();
    EXPECT_EQ(command.Cancelled, 1);
}

} // namespace
