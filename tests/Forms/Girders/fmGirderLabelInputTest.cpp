// The label input window shows the command's state offscreen: title, the
// drop-down button, the compact and grid sizes, and typed text going back.
#include "Forms/Girders/fmGirderLabelInput.h"

#include "BusiModel/Commands/GirderLabels/kvldGirderLabelInput.h"
#include "BusiModel/Commands/GirderLabels/unCaGirderLabelInputItem.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Steel/unCaHoopSteelLimbsDBReader.h"
#include "Forms/Common/fmSelectLimbs.h"
#include "Platform/Ui/VectorIconViewerGrid.h"
#include "support/HoopLimbsDatabase.h"

#include "BusiModel/Commands/GirderLabels/GirderLabelScene.h"
#include "BusiModel/Commands/GirderLabels/unCaGirderLabelReadWrite.h"
#include "BusiModel/Components/unCaGirderLable.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

TEST(GirderLabelInputForm, TheWidgetsFollowTheWindowsState)
{
    // Declared before the form, which works on this object by reference and must go first.
    kvld::TGirderLabelInput logic;
    TfrmGirderLabelInput form(logic);
    EXPECT_FALSE(form.isVisible());
    logic.ShowFor("2", "2", true, "2C25", "DownSteel");
    form.Refresh();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.lblTitle->text().toStdString(), "2跨.下部钢筋");
    EXPECT_EQ(form.cbbExpr->currentText().toStdString(), "2C25");
    EXPECT_FALSE(form.btnDropDown->isHidden());
    EXPECT_EQ(form.pgc1->currentWidget(), form.tsCombo);
    // The combo's height depends on font and style, so the compact height is measured from it; the
    // grid page below has a fixed size instead.
    EXPECT_EQ(form.height(), 20 + form.cbbExpr->height() + 11);
    EXPECT_EQ(form.btnHide->x(), form.width() - form.btnHide->width() - 1);

    form.btnDropDown->click();
    EXPECT_EQ(form.pgc1->currentWidget(), form.tsGrid);
    EXPECT_EQ(form.width(), 188);
    EXPECT_EQ(form.height(), 180);

    // Typed text reaches the state at once, with no Enter or focus change needed.
    form.cbbExpr->setEditText("4C22");
    EXPECT_EQ(logic.GetComboText(), "4C22");
    form.btnHide->click();
    EXPECT_FALSE(form.isVisible());
}

// The hanging-bar scene's girder with its span labels, its rows read and
// written through the field adapter.
class GirderLabelInputOnAGirder : public kvld::test::GirderLabelScene {
protected:
    GirderLabelInputOnAGirder()
    {
        FAdapter.SetComponent(FMainFloor);
        FLogic.SetReadWrite(&FAdapter);
        // The logic gets bare pointers, so FOwned keeps the items alive until the next fill. Rows
        // is emptied first, before the items it may still point to are destroyed.
        FLogic.OnFillRows = [this](const std::string& SpanNo, const std::string&,
                                   std::vector<TCaGirderLabelInputItem*>& Rows) {
            Rows.clear();
            FOwned.clear();
            // The order gives the grid rows: SteelLimbs is third, hence row 2 in the test below.
            for (const char* code : {"DownSteel", "HoopSteel", "SteelLimbs", "SideSteel"}) {
                FOwned.push_back(kvld::MakeObject<TCaGirderLabelInputItem>());
                FOwned.back()->SetCode(code);
                FOwned.back()->SetSpanNo(SpanNo);
                FOwned.back()->SetReadWrite(&FAdapter);
                Rows.push_back(FOwned.back().get());
            }
        };
    }

    // Declared before the logic and the row items and so destroyed after them, since both are
    // given its address.
    TCaGirderLabelReadWrite FAdapter;
    kvld::TGirderLabelInput FLogic;
    std::vector<std::unique_ptr<TCaGirderLabelInputItem>> FOwned;
};

TEST_F(GirderLabelInputOnAGirder, TheLimbsRowsButtonOpensTheLayoutsOfItsLimbsAndWritesTheOnePicked)
{
    kvld::test::TFbTestFolder folder;
    const std::string picture = kvld::test::JpegLiteral(8, 6);
    kvld::test::CreateHoopLimbsDatabase(folder.Path() / "HoopSteelLimbs.FDB",
                                        "INSERT INTO \"BorHImage\" VALUES ('B0601', " + picture + ");"
                                        "INSERT INTO \"BorHImage\" VALUES ('B0602', " + picture + ");");
    // A fatal failure inside the helper returns from the helper alone, so the test has to stop
    // itself here.
    ASSERT_FALSE(HasFatalFailure());
    TCaHoopSteelLimbsDBReader::GetInstance().Open(folder.Path() / "HoopSteelLimbs.FDB");
    Span("2").SetHoopSteel("A10@100/200(6)");
    Span("2").SetSteelLimbs("6");
    TfrmGirderLabelInput form(FLogic);
    FLogic.ShowFor("2", "2", true, "", "DownSteel");
    form.btnDropDown->click();
    const auto buttons = form.findChildren<QToolButton*>("btnEditLimbs");
    ASSERT_EQ(buttons.size(), 1) << "the limbs row alone";
    // The button sits in a container widget placed in the cell, so its parent is compared.
    EXPECT_EQ(form.thgLabel->cellWidget(2, kvld::TGirderLabelInput::colExpr), buttons.front()->parentWidget());
    EXPECT_EQ(form.thgLabel->item(2, kvld::TGirderLabelInput::colExpr)->text().toStdString(), "6");

    // Minus one stays if the dialog never opens, so the checks after the click fail.
    int layouts = -1;
    int shown = -1;
    // Queued before the click, because the click runs the modal dialog and returns only when it
    // closes; the timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<TFrmSelectLimbs*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        layouts = dialog->tvivg1->GetItemCount();
        shown = dialog->GetSelectedLayoutNo();
        // Items count from 0 and layouts from 1: item 1 is the second picture, written to the
        // label as shape number 2.
        dialog->tvivg1->SelectItem(1);
        dialog->tvivg1->OnItemClick(1);
        dialog->btnOK->click();
    });
    buttons.front()->click();
    EXPECT_EQ(layouts, 2) << "the layouts of six limbs";
    EXPECT_EQ(shown, 1) << "the label's layout number";
    EXPECT_EQ(Span("2").GetHoopShapeNo(), "2");
    EXPECT_EQ(Span("2").GetSteelLimbs(), "6");
    // The reader is one shared instance, so it must not stay on the database in this test's
    // folder.
    TCaHoopSteelLimbsDBReader::GetInstance().Open(std::filesystem::path());
}

} // namespace
