// The window "轴网定义" over its logic: a project loaded lists its nets and
// shows the first one's side; an axis added from the entry box shows in the
// grid; without a current sheet the project is not loaded.
#include "Forms/AxisNet/fmCreateAxisNet.h"

#include "Forms/AxisNet/fmAxisNetPages.h"

#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/AxisNet/fmAxisNetImageFrame.h"
#include "Forms/AxisNet/kvldAxisNetImageFrame.h"
#include "Forms/DrawingBoard/kvldImageBoardInput.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/OrthoAxisNet.h"
#include "support/SuiteContext.h"

#include <QAction>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

class CreateAxisNetForm : public ::testing::Test {
protected:
    CreateAxisNetForm()
    {
        kvld::RegisterAxisNetClasses();
        RegisterCommandClasses();
        kvld::SetNotifier(&FMessages);
        FProject->CreateDefaultFloors();
    }
    ~CreateAxisNetForm() override
    {
        FForm.reset();
        GetCommandList().Clear();
        UnregisterCommandClasses();
        kvld::SetNotifier(nullptr);
    }
    kvld::test::TFreshAppContext FContext;
    TCaProject* FProject = FContext.NewDocument().GetProject();
    kvld::TRecordingNotifier FMessages;
    std::unique_ptr<TfrmCreateAxisNet> FForm = std::make_unique<TfrmCreateAxisNet>();

    // The project's current sheet, showing one net of the bays and a depth.
    TCaBluePrint* CurrentSheetWithNet(std::initializer_list<std::string_view> Bays)
    {
        TCaBluePrint* sheet = kvld::test::AddFloorSheet(*FProject, "1");
        sheet->SetHorzScale(1.0);
        FProject->GetBluePrintList()->SetCurrentBluePrintID(sheet->GetID());
        kvld::test::AddOrthoAxisNet(*FProject, Bays, {"6000"}, "轴网-1");
        kvld::test::LinkToAnAxisNet(*FProject, *sheet);
        return sheet;
    }
};

TEST_F(CreateAxisNetForm, WithoutACurrentSheetTheProjectIsNotLoaded)
{
    EXPECT_FALSE(FForm->LoadProject(nullptr));
    EXPECT_FALSE(FForm->LoadProject(FProject));
}

// The nets' half (list, grid and fields) takes input while the current sheet
// shows the nets, or while there are none; the drawing half while a project is
// loaded.
TEST_F(CreateAxisNetForm, TheNetsHalfFollowsWhetherTheCurrentSheetShowsTheNets)
{
    TCaBluePrint* sheet = kvld::test::AddFloorSheet(*FProject, "1");
    FProject->GetBluePrintList()->SetCurrentBluePrintID(sheet->GetID());
    // Each step changes the project, then loads it again.
    const std::pair<const char*, void (*)(TCaProject&, TCaBluePrint&)> steps[] = {
        {"no nets yet", [](TCaProject&, TCaBluePrint&) {}},
        {"a net the sheet does not show",
         [](TCaProject& Project, TCaBluePrint&) { kvld::test::AddOrthoAxisNet(Project, {"3000"}, {"6000"}, "轴网-1"); }},
        {"the sheet shows it", [](TCaProject& Project, TCaBluePrint& Sheet) { kvld::test::LinkToAnAxisNet(Project, Sheet); }},
    };
    const bool rightEnabled[] = {true, false, true};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(steps[i].first);
        steps[i].second(*FProject, *sheet);
        ASSERT_TRUE(FForm->LoadProject(FProject));
        FForm->UpdateEditControls();
        EXPECT_EQ(FForm->pnlRight->isEnabled(), rightEnabled[i]);
        EXPECT_TRUE(FForm->frmAxisNetImageFrame->isEnabled());
    }
    FForm->UnloadProject();
    FForm->UpdateEditControls();
    EXPECT_FALSE(FForm->pnlRight->isEnabled());
    EXPECT_FALSE(FForm->frmAxisNetImageFrame->isEnabled());
}

TEST_F(CreateAxisNetForm, ALoadedProjectListsItsNetsAndAnAddedAxisShowsInTheGrid)
{
    TCaBluePrint* sheet = kvld::test::AddFloorSheet(*FProject, "1");
    sheet->SetHorzScale(1.0);
    FProject->GetBluePrintList()->SetCurrentBluePrintID(sheet->GetID());
    kvld::test::AddOrthoAxisNet(*FProject, {"3000", "3000"}, {"6000"}, "轴网-1");
    ASSERT_TRUE(FForm->LoadProject(FProject));
    ASSERT_EQ(FForm->AxisNetListBox->count(), 1);
    EXPECT_EQ(FForm->AxisNetListBox->item(0)->text(), QString::fromUtf8("轴网-1 (正交轴网)"));
    EXPECT_EQ(FForm->edtName->text(), QString::fromUtf8("轴网-1"));
    EXPECT_EQ(FForm->CurrentSide(), 0);
    EXPECT_EQ(FForm->GridRowCount(), 3);
    EXPECT_EQ(FForm->GridText(0, "AxisInterExpr"), "3000");
    EXPECT_EQ(FForm->GridText(2, "AxisInterExpr"), "") << "the last row has no spacing";

    FForm->edtInterVal->setText(QString::fromUtf8("x"));
    FForm->actAddAxisExecute();
    EXPECT_EQ(FMessages.FMessages.size(), 1u) << "no expression";
    EXPECT_EQ(FForm->GridRowCount(), 3);
    FForm->edtInterVal->setText(QString::fromUtf8("2*300"));
    FForm->actAddAxisExecute();
    EXPECT_EQ(FForm->GridRowCount(), 4);
    EXPECT_EQ(FForm->GridText(0, "AxisInterExpr"), "600");
    // The grid's pop-up "删除" takes the chosen row's axis away.
    ASSERT_EQ(FForm->pmAxisProperties->actions().size(), 1);
    QAction* remove = FForm->pmAxisProperties->actions().front();
    EXPECT_EQ(remove->text(), QString::fromUtf8("删除"));
    FForm->SetGridCurrentRow(1);
    remove->trigger();
    EXPECT_EQ(FForm->GridRowCount(), 3);
    EXPECT_EQ(FForm->GridText(0, "AxisInterExpr"), "600");
    EXPECT_EQ(FForm->GridText(1, "AxisInterExpr"), "3000");

    FForm->UnloadProject();
    EXPECT_EQ(FForm->GridRowCount(), 0);
    EXPECT_EQ(FForm->AxisNetListBox->count(), 0);
}

TEST_F(CreateAxisNetForm, DeletingWithNoNetChosenSaysSoAndKeepsTheNets)
{
    TCaBluePrint* sheet = kvld::test::AddFloorSheet(*FProject, "1");
    sheet->SetHorzScale(1.0);
    FProject->GetBluePrintList()->SetCurrentBluePrintID(sheet->GetID());
    kvld::test::AddOrthoAxisNet(*FProject, {"3000"}, {"6000"}, "轴网-1");
    ASSERT_TRUE(FForm->LoadProject(FProject));
    FProject->GetAxisNetList()->UnselectAll();
    kvld::TAxisNetImageFrame& frame = FForm->frmAxisNetImageFrame->Logic();
    ASSERT_TRUE(frame.StartExtendAxisLines());
    FForm->actDelAxisNetExecute();
    EXPECT_EQ(frame.GetMediator().GetCurrentCommand(), nullptr) << "the running command ends first";
    ASSERT_FALSE(FMessages.FMessages.empty());
    EXPECT_EQ(FMessages.FMessages.back().FText, "请先选择要删除的轴网！");
    EXPECT_EQ(FProject->GetAxisNetList()->GetCount(), 1);
}

// Delete in the net list: without an entry it says so; with one it asks and
// removes that entry's net, whatever net was chosen before.
TEST_F(CreateAxisNetForm, TheDeleteKeyOfTheNetListRemovesTheEntrysNetAfterAsking)
{
    TCaBluePrint* sheet = kvld::test::AddFloorSheet(*FProject, "1");
    sheet->SetHorzScale(1.0);
    FProject->GetBluePrintList()->SetCurrentBluePrintID(sheet->GetID());
    TCaOrthoAxisNet* first = kvld::test::AddOrthoAxisNet(*FProject, {"3000"}, {"6000"}, "轴网-1");
    kvld::test::AddOrthoAxisNet(*FProject, {"4000"}, {"5000"}, "轴网-2");
    ASSERT_TRUE(FForm->LoadProject(FProject));
    ASSERT_EQ(FForm->AxisNetListBox->count(), 2);
    FForm->AxisNetListBox->setCurrentRow(-1);
    FForm->AxisNetListBoxKeyDown();
    ASSERT_FALSE(FMessages.FMessages.empty());
    EXPECT_EQ(FMessages.FMessages.back().FText, "请先选择要删除的轴网！");
    EXPECT_EQ(FProject->GetAxisNetList()->GetCount(), 2);

    FMessages.FAnswer = false;
    FForm->AxisNetListBox->setCurrentRow(1);
    FForm->AxisNetListBoxKeyDown();
    EXPECT_EQ(FMessages.FMessages.back().FText, "确认要删除选中的轴网吗？");
    EXPECT_EQ(FProject->GetAxisNetList()->GetCount(), 2) << "answered no";

    FMessages.FAnswer = true;
    first->SetSelected(true);
    FForm->AxisNetListBox->setCurrentRow(1);
    FForm->AxisNetListBoxKeyDown();
    ASSERT_EQ(FProject->GetAxisNetList()->GetCount(), 1);
    EXPECT_EQ(FProject->GetAxisNetList()->GetItem(0), first);
    EXPECT_EQ(FForm->AxisNetListBox->count(), 1);
}

// A command that took the current net away: the refill chooses the entry now
// at the place that was chosen; with no entry there nothing is chosen.
TEST_F(CreateAxisNetForm, RefreshingTheNetListChoosesTheEntryAtTheRememberedPlace)
{
    TCaBluePrint* sheet = kvld::test::AddFloorSheet(*FProject, "1");
    sheet->SetHorzScale(1.0);
    FProject->GetBluePrintList()->SetCurrentBluePrintID(sheet->GetID());
    kvld::test::AddOrthoAxisNet(*FProject, {"3000"}, {"6000"}, "轴网-1");
    kvld::test::AddOrthoAxisNet(*FProject, {"4000"}, {"5000"}, "轴网-2");
    TCaOrthoAxisNet* third = kvld::test::AddOrthoAxisNet(*FProject, {"4500"}, {"5500"}, "轴网-3");
    ASSERT_TRUE(FForm->LoadProject(FProject));
    TCaAxisNetList* list = FProject->GetAxisNetList();
    FForm->AxisNetListBox->setCurrentRow(1);
    emit FForm->AxisNetListBox->itemClicked(FForm->AxisNetListBox->item(1));
    ASSERT_EQ(FForm->edtName->text(), QString::fromUtf8("轴网-2"));

    list->SetCurrentAxisNet(nullptr);
    list->Delete(1);
    FForm->RefreshAxisNetList();
    EXPECT_EQ(list->GetCurrentAxisNet(), third);
    EXPECT_TRUE(third->GetSelected());
    EXPECT_FALSE(dynamic_cast<TCaBaseAxisNet*>(list->GetItem(0))->GetSelected());
    EXPECT_EQ(FForm->AxisNetListBox->currentRow(), 1);
    EXPECT_EQ(FForm->edtName->text(), QString::fromUtf8("轴网-3"));
    EXPECT_EQ(FForm->frmAxisNetImageFrame->Logic().GetMediator().GetCurrentAxisNet(), third);

    list->SetCurrentAxisNet(nullptr);
    list->Delete(1);
    FForm->RefreshAxisNetList();
    EXPECT_EQ(list->GetCurrentAxisNet(), nullptr) << "no entry at the remembered place";
    EXPECT_EQ(FForm->AxisNetListBox->currentRow(), -1);
}

TEST_F(CreateAxisNetForm, TheSheetListLoadsTheProjectAndGivesTheChosenSheetToTheDefinition)
{
    TCaBluePrint* first = kvld::test::AddFloorSheet(*FProject, "1");
    first->SetHorzScale(1.0);
    TCaBluePrint* second = kvld::test::AddFloorSheet(*FProject, "2");
    second->SetHorzScale(1.0);
    FProject->GetBluePrintList()->SetCurrentBluePrintID(first->GetID());
    kvld::test::AddOrthoAxisNet(*FProject, "3000", "6000");
    TfrmAxisNetPages pages;
    pages.SetDefinitionDialog(FForm.get());
    pages.RefreshPages();
    EXPECT_EQ(FForm->AxisNetListBox->count(), 1) << "loaded";
    EXPECT_EQ(FForm->frmAxisNetImageFrame->Logic().GetSheet(), first);
    emit pages.lbList->itemPressed(pages.lbList->item(1));
    EXPECT_EQ(FForm->frmAxisNetImageFrame->Logic().GetSheet(), second);
    EXPECT_EQ(FProject->GetBluePrintList()->GetCurrentBluePrint(), second);
}

// Delete in the view removes the chosen net only while no sheet places
// components on the nets; locked, it asks nothing and keeps them.
TEST_F(CreateAxisNetForm, TheViewsDeleteKeyIsLockedWhileASheetPlacesComponentsOnTheNets)
{
    TCaBluePrint* sheet = CurrentSheetWithNet({"3000"});
    kvld::test::LinkToAnAxisNet(*FProject, *sheet);
    kvld::TAxisNetImageFrame& frame = FForm->frmAxisNetImageFrame->Logic();
    FMessages.FAnswer = false;
    for (const bool placed : {false, true}) {
        SCOPED_TRACE(placed ? "a component placed" : "no component");
        if (placed)
            kvld::test::AddRectShape(*sheet, "KZ1", 0, 0, 500, 500);
        ASSERT_TRUE(FForm->LoadProject(FProject));
        EXPECT_EQ(frame.DeleteKeyLocked, placed);
        FMessages.FMessages.clear();
        ASSERT_GT(FProject->GetAxisNetList()->SelectedCount(), 0);
        frame.KeyDown(kvld::kKeyDelete, 0);
        EXPECT_EQ(FMessages.FMessages.size(), placed ? 0u : 1u) << "asked only when it may delete";
        EXPECT_EQ(FProject->GetAxisNetList()->GetCount(), 1);
    }
}

// What the definition takes now: axes are added to an ordinary current net
// while no placing or recognising command runs, and inserted only after a
// row that is not the last.
TEST_F(CreateAxisNetForm, AxesAreAddedToAnOrdinaryNetWhileNoCommandRunsAndInsertedBeforeTheLastRow)
{
    CurrentSheetWithNet({"3000", "3000"});
    ASSERT_TRUE(FForm->LoadProject(FProject));
    ASSERT_EQ(FForm->GridRowCount(), 3);
    const auto takes = [this] {
        FForm->UpdateEditControls();
        return std::vector<bool>{FForm->btnAdd->isEnabled(), FForm->actAddAxis->isEnabled(),
                                 FForm->InterValListBox->isEnabled(), FForm->actInsertAfter->isEnabled()};
    };
    FForm->SetGridCurrentRow(1);
    EXPECT_EQ(takes(), (std::vector<bool>{true, true, true, true}));
    FForm->SetGridCurrentRow(2);
    EXPECT_EQ(takes(), (std::vector<bool>{true, true, true, false})) << "the last row";
    FForm->SetGridCurrentRow(1);
    kvld::TAxisNetImageFrame& frame = FForm->frmAxisNetImageFrame->Logic();
    frame.CommandRunning = true;
    EXPECT_EQ(takes(), (std::vector<bool>(4, false))) << "a command runs";
    frame.CommandRunning = false;
    auto* assistant = kvld::NewObject<TCaAssistantAxisNet>();
    assistant->SetOwner(FProject->GetAxisNetList());
    FProject->GetAxisNetList()->Add(assistant);
    frame.GetMediator().SetCurrentAxisNet(assistant);
    EXPECT_EQ(takes(), (std::vector<bool>(4, false))) << "the assistant net";
}

} // namespace
