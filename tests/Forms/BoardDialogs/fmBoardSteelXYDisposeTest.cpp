// "智能布置" and the "XY方向" of "询问": the definitions of the floor listed
// per layer, typed notations checked, the Y boxes following X, the reference
// net only when asked for; Cancel there cancels the question.
#include "Forms/BoardDialogs/fmBoardSteelXYDispose.h"

#include "BusiModel/AxisNet/unCaArcAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/Commands/SlabSteel/SlabSteelScene.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "BusiModel/SteelCalcKinds/unCaBoardTopSteelAnalysis.h"
#include "Forms/BoardDialogs/fmBoardSteelDistConfirmForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace kvld::test {
namespace {

// The fixture adds to the slab steel scene a weight table with known diameters and helpers for bar
// definitions and axis nets. The dialog fills its boxes from the project, so a test creates its
// definitions before it calls LoadFromProject.
class BoardSteelXYDispose : public SlabSteelScene {
protected:
    // The unit-weight table of the project knows 8, 10 and 12.
    BoardSteelXYDispose()
    {
        TCaSteelProportionList* weights = GetProjectSteelProportionList();
        // The table may be null, and a constructor cannot use the fatal ASSERT checks. The failure
        // is recorded here and the loop tests the pointer again.
        EXPECT_NE(weights, nullptr);
        for (const char* diameter : {"8", "10", "12"})
            if (weights && !weights->HasOrdinaryDiameter(diameter))
                weights->AddProportion(diameter, "1", "", kOrdinarySteel);
    }
    // The layer goes into the field "类别" and the notation into "钢筋信息"; these are the texts from
    // which the dialog is expected to sort and label the definition.
    TCaComponentSet* Definition(std::string_view SubClass, std::string_view Layer, std::string_view Notation)
    {
        TCaComponentSet* set = BarDefinition(SubClass);
        EXPECT_NE(set->GetParameterizeShape(), nullptr);
        kvld::SetSetSteelText(*set, "类别", std::string(Layer));
        kvld::SetSetSteelText(*set, "钢筋信息", std::string(Notation));
        return set;
    }
    TCaBaseAxisNet* AddNet(TCaBaseAxisNet* Net, std::string_view Name)
    {
        Net->SetName(Name);
        Net->SetOwner(FProject->GetAxisNetList());
        FProject->GetAxisNetList()->Add(Net);
        return Net;
    }
    static std::vector<std::string> ItemsOf(QComboBox& Box)
    {
        std::vector<std::string> items;
        for (int i = 0; i < Box.count(); ++i)
            items.push_back(Box.itemText(i).toStdString());
        return items;
    }
};

TEST_F(BoardSteelXYDispose, TypedNotationsAreCheckedAndTheYBoxFollowsX)
{
    // The checker upper-cases first; a diameter not in the table is refused.
    TCaBoardTopSteelAnalysis checker;
    // Check takes the text by reference and rewrites it, which is why the same variable is
    // compared afterwards.
    std::string notation = "a8/a10@100";
    std::string message;
    EXPECT_TRUE(checker.Check(notation, message)) << message;
    EXPECT_EQ(notation, "A8/A10@100");
    notation = "A8/A14@100";
    EXPECT_FALSE(checker.Check(notation, message));
    EXPECT_EQ(message, "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！");

    TCaComponentSet* top = Definition("板受力筋", "面筋", "A10@100");
    TfrmBoardSteelXYDispose dialog;
    EXPECT_EQ(dialog.windowTitle().toStdString(), "智能布置");
    dialog.LoadFromProject(FProject);
    // An entry is the name of the definition with its notation in brackets. One definition of this
    // layer is offered for X and for Y.
    EXPECT_EQ(ItemsOf(*dialog.cbbTopX), std::vector<std::string>{top->GetName() + "(A10@100)"});
    EXPECT_EQ(ItemsOf(*dialog.cbbTopY), ItemsOf(*dialog.cbbTopX));
    EXPECT_TRUE(ItemsOf(*dialog.cbbBottomX).empty());
    EXPECT_TRUE(dialog.grpTemperatureSteel->isVisibleTo(&dialog));

    // With the Y box ticked, X fills Y and Y is disabled.
    dialog.cbbBottomX->setEditText("a8-200");
    EXPECT_EQ(dialog.cbbBottomY->currentText().toStdString(), "a8-200");
    EXPECT_FALSE(dialog.cbbBottomY->isEnabled());
    // Unticks the box, which frees the Y field. From then on typing in X no longer copies to Y, so
    // Y stays empty until it gets a text of its own.
    dialog.chkMiddleY->click();
    EXPECT_TRUE(dialog.cbbMiddleY->isEnabled());
    dialog.cbbMiddleX->setEditText("A12@150");
    EXPECT_EQ(dialog.cbbMiddleY->currentText().toStdString(), "");
    // The spacing after the at sign is missing; this is the one entry that makes OK refuse.
    dialog.cbbMiddleY->setEditText("A8@");
    dialog.cbbTopX->setCurrentIndex(0);

    // A refused notation keeps the dialog open with the checker's message.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.btnOk->click(); });
    // Both timers are queued before exec and fire in turn inside its event loop. The refused OK
    // leaves the dialog running, and this second one then ends it; without it exec would not
    // return.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(Told("信息格式输入有误，正确格式如A10@100或A8/A10@100"));
    const TBoardSteelXYChoice& results = dialog.Results();
    // An entry picked from the list yields its definition, while a typed notation yields only text
    // and a null set. Both can be read here although OK was refused.
    EXPECT_EQ(results.GetSet(xyTopX, FProject), top);
    EXPECT_EQ(results.GetNotation(xyBottomX), "a8@200") << "a minus may be typed for the at sign";
    EXPECT_EQ(results.GetSet(xyBottomX, FProject), nullptr);

    // 6000 lies above the upper limit of 5000. The click works without exec, since the check does
    // not need the dialog to be showing.
    dialog.cbbMiddleY->setEditText("A8@6000");
    dialog.btnOk->click();
    EXPECT_TRUE(Told("间距范围有误，正确的应为[1,5000]"));
    dialog.cbbMiddleY->setEditText("A8@150");
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.btnOk->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.Results().GetNotation(xyMiddleY), "A8@150");
    // A box left empty does not hold up OK; it simply gives an empty notation.
    EXPECT_EQ(dialog.Results().GetNotation(xyTempX), "");
}

TEST_F(BoardSteelXYDispose, ARaftDefinitionHidesTheTemperatureBarsAndArcNetsAreNeverOffered)
{
    Definition("跨筏板主筋", "面筋", "B12@200");
    Definition("筏板主筋", "面筋", "B10@150");
    AddNet(kvld::NewObject<TCaArcAxisNet>(), "圆弧轴网");
    // The arc net was appended to the list, so entry 0 is a net the scene already had. It is the
    // only one the box should offer.
    TCaBaseAxisNet* first = FProject->GetAxisNetList()->EntryAt(0);
    TfrmBoardSteelXYDispose dialog;
    dialog.LoadFromProject(FProject);
    EXPECT_FALSE(dialog.grpTemperatureSteel->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.height(), 372 - 38);
    ASSERT_EQ(dialog.cbbBottomX->count(), 1);
    // The definition of "跨筏板主筋" turns up in the bottom box although its layer text is "面筋", so
    // here that text does not decide the place.
    EXPECT_NE(dialog.cbbBottomX->itemText(0).toStdString().find("(B12@200)"), std::string::npos);
    EXPECT_EQ(dialog.cbbTopX->count(), 1);
    EXPECT_EQ(ItemsOf(*dialog.cbbAxis), std::vector<std::string>{first->GetName()});
    EXPECT_EQ(dialog.cbbAxis->currentIndex(), 0);

    QTimer::singleShot(0, &dialog, [&dialog] { dialog.btnOk->click(); });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.Results().GetAxisNet(FProject), nullptr) << "the net shown is no choice until ticked";
    // The box has pointed at this net from the start. Ticking is the only change between the two
    // runs, and it turns the net from null into a result.
    dialog.chkSelectAxisNet->setChecked(true);
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.btnOk->click(); });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.Results().GetAxisNet(FProject), first);
}

TEST_F(BoardSteelXYDispose, TheXYDirectionCancelledThereCancelsTheQuestion)
{
    BarDefinition();
    TfrmBoardSteelDistConfirmForm form;
    TfrmBoardSteelXYDispose* xy = form.XYDialog;
    ASSERT_NE(xy, nullptr);
    EXPECT_EQ(xy->parent(), &form);
    // exec blocks, so the clicks have to be queued beforehand and run inside its event loop.
    QTimer::singleShot(0, &form, [&form, xy] {
        form.RbNet->click();
        // Answered once the XY dialog shows.
        QTimer::singleShot(0, xy, [xy] { xy->btnCancel->click(); });
        // This click opens the XY dialog and returns only when that closes, so the timer that
        // presses its Cancel had to be queued first.
        form.btnYes->click();
    });
    EXPECT_EQ(form.exec(), TBoardSteelDistConfirm::mrCancel);
    // Cancelling changes the answer but not the direction: the mode was already stored when the XY
    // dialog opened.
    EXPECT_EQ(form.Logic().Mode, 2);
    EXPECT_TRUE(form.RbNet->isChecked()) << "the choice stays for the next showing";
}

} // namespace
} // namespace kvld::test
