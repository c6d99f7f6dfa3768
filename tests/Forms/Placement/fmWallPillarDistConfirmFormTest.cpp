// The pillar conversion's question: hidden pillars at start, end pillars when
// chosen, the concrete-wall choice shown and selectable without changing the
// kind, and only "确定" accepts.
#include "Forms/Placement/fmWallPillarDistConfirmForm.h"

#include "BusiModel/Commands/PillarConversion/unCaCovertPillarDisposeBaseCommand.h"
#include "WallPillarQuestion.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The pillar conversion's question as the conversion asks it.
struct TAskingConversion : TCaCovertPillarDisposeBaseCommand {
    using TCaCovertPillarDisposeBaseCommand::AskWallPillarKind;
};

TEST(WallPillarDistConfirmForm, ConfirmingUntouchedAnswersHiddenPillars)
{
    TfrmWallPillarDistConfirmForm form;
    EXPECT_EQ(form.windowTitle().toStdString(), "询问");
    EXPECT_EQ(form.Label1->text().toStdString(), "请选择自动生成的柱类型：");
    EXPECT_EQ(form.rdgrpWallType->title().toStdString(), "识别为");
    EXPECT_EQ(form.btnYes->text().toStdString(), "确定");
    // A child widget reports itself visible only once its window is shown, which the check of
    // rbConcrete below relies on.
    form.show();
    EXPECT_TRUE(form.rbAZ->isChecked());
    EXPECT_TRUE(form.rbConcrete->isVisible());
    EXPECT_EQ(form.rbConcrete->text().toStdString(), "砼墙");
    form.btnYes->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // Kind 0 stands for the hidden pillars of rbAZ, and 1 for the end pillars of rbDZ.
    EXPECT_EQ(form.Kind(), 0);
}

TEST(WallPillarDistConfirmForm, ConcreteWallKeepsTheKindChosenBefore)
{
    TfrmWallPillarDistConfirmForm form;
    form.show();
    form.rbDZ->click();
    EXPECT_EQ(form.Kind(), 1);
    // The concrete wall can be ticked, but it is not a pillar kind: the 1 set by the click before
    // must remain.
    form.rbConcrete->click();
    EXPECT_TRUE(form.rbConcrete->isChecked());
    form.btnYes->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.Kind(), 1);

    TfrmWallPillarDistConfirmForm back;
    back.show();
    back.rbDZ->click();
    // Going back to the first button must reset the kind from 1 to 0.
    back.rbAZ->click();
    back.btnYes->click();
    EXPECT_EQ(back.Kind(), 0);

    TfrmWallPillarDistConfirmForm closed;
    closed.show();
    closed.reject();
    EXPECT_EQ(closed.result(), QDialog::Rejected);
}

TEST(WallPillarDistConfirmForm, TheConversionAsksThroughTheInstalledForm)
{
    // Makes the form the one the conversion opens for its question. This holds beyond the test, so
    // it is taken back at the end.
    kvld::InstallWallPillarDistConfirmDialog();
    TAskingConversion conversion;
    for (const bool confirm : {true, false}) {
        // The question is modal and AskWallPillarKind does not return before it is answered. The
        // answer is therefore queued first and runs inside the dialog's event loop, where the open
        // form is found as the active modal widget.
        QTimer::singleShot(0, [confirm] {
            auto* form = qobject_cast<TfrmWallPillarDistConfirmForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            kvld::test::AnswerEndPillarsThenConcrete(*form, confirm);
        });
        // A value that is no kind. A confirmed question replaces it with 1, and a refused one must
        // leave it at -1.
        int choice = -1;
        EXPECT_EQ(conversion.AskWallPillarKind(choice), confirm);
        EXPECT_EQ(choice, confirm ? 1 : -1);
    }
    kvld::SetWallPillarDistConfirmDialog(nullptr);
}

} // namespace
