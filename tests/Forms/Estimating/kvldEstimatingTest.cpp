// The project component list's rows and commands on the view, without
// widgets: grouping and order of the level rows, brick walls left out, the
// hierarchy presets file, the deferred refresh, delete, move and search.
#include "Forms/Estimating/kvldEstimating.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Library/DataView/unHiberarchyShow.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

struct TEstimatingList : ::testing::Test {
    kvld::test::TTempFolder FDir;
    TCaProject& FProject = *kvld::AppContext()->NewDocument().GetProject();
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    std::filesystem::path FPresets = FDir.Path() / "系统数据" / "HiberarchyShow.xml";
    std::unique_ptr<kvld::TEstimating> FList;

    TEstimatingList()
    {
        FProject.CreateDefaultFloors();
        for (const char* number : {"3", "10"}) {
            TCaFloor* floor = FProject.GetCompTypeList().GetFloorList().AddNewFloor();
            floor->SetFloorNo(number);
            floor->SetName(std::string(number) + "层");
        }
        SetLevels("楼层");
        FList = std::make_unique<kvld::TEstimating>(FPresets);
    }
    ~TEstimatingList() override
    {
        FList.reset();
        kvld::SetNotifier(FPrevious);
        kvld::AppContext()->CloseDocument();
    }

    void SetLevels(const char* Text) { FProject.GetCompTypeList().GetHiberarchyList().SetCommaText(Text); }
    TCaComponent* Add(const char* Name, const char* Floor, const char* Category = "柱", const char* SubClass = "砼柱")
    {
        kvld::TUndoSuspendScope suspended;
        TCaComponent* component = kvld::test::AddToList(*FProject.GetComponentList(), Name, Category, SubClass);
        TCaFloorList& floors = FProject.GetCompTypeList().GetFloorList();
        for (int i = 0; i < floors.GetCount(); ++i)
            if (auto* floor = dynamic_cast<TCaFloor*>(floors.GetItem(i)); floor && floor->GetName() == Floor)
                component->SetCompFloorIDPath(floor->GetIDPath());
        return component;
    }
    // Each shown row as its name, component rows indented.
    Texts Rows() const
    {
        Texts rows;
        for (int r = 0; r < FList->RowCount(); ++r)
            rows.push_back((FList->Row(r)->IsComponentRow() ? "  " : "") + FList->Row(r)->GetName());
        return rows;
    }
    int RowOf(const std::string& Name) const
    {
        for (int r = 0; r < FList->RowCount(); ++r)
            if (FList->Row(r)->GetName() == Name)
                return r;
        return -1;
    }
    Texts Messages() const
    {
        Texts texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }
};

TEST_F(TEstimatingList, FloorsGoByNumberWithTheFoundationFirstAndOtherLastAndBrickWallsNeverShow)
{
    Add("KZ10", "10层");
    Add("KZ3", "3层");
    Add("Q1", "1层", "墙", "砖墙");
    Add("KZ0", "基础层");
    Add("KZX", "");
    Add("KZ1", "1层");
    FList->SetProject(&FProject);
    EXPECT_EQ(Rows(), (Texts{"基础层", "  KZ0", "1层", "  KZ1", "3层", "  KZ3", "10层", "  KZ10", "其它", "  KZX"}));

    // Under a second level a floor keeps its place; an unknown specialty is "其它".
    SetLevels("楼层,专业");
    FList->RebuildList();
    EXPECT_EQ(Rows().front(), "基础层");
    EXPECT_EQ(Rows().at(1), "其它");
    EXPECT_EQ(FList->Row(1)->GetCode(), "专业");
    // The level rows sit at the place of their key, the others where they hang.
    int layer = -1;
    FList->Provider().OnGetProviderRowDataObjLayer(&FList->Provider(), 1, layer);
    EXPECT_EQ(layer, 1);
}

TEST_F(TEstimatingList, AMissingPresetsFileIsWrittenWithTheFourLevelsAndTheProjectsChoiceIsSelected)
{
    SetLevels("楼层,专业,构件大类,构件小类");
    FList->SetProject(&FProject);
    EXPECT_TRUE(std::filesystem::exists(FPresets));
    EXPECT_EQ(FList->HiberarchyItems(), (Texts{"楼层,专业,构件大类,构件小类", "自定义层次展示"}));
    EXPECT_EQ(FList->HiberarchyIndex(), 0);

    // A chosen hierarchy that is a preset already adds nothing; a new one is kept.
    Texts chosen{"楼层", "专业", "构件大类", "构件小类"};
    FList->ChooseLevels = [&](const Texts&) { return std::optional<Texts>(chosen); };
    FList->ChooseHiberarchy(1);
    EXPECT_EQ(FList->HiberarchyItems().size(), 2U);
    chosen = {"专业", "构件大类"};
    FList->ChooseHiberarchy(1);
    EXPECT_EQ(FProject.GetCompTypeList().GetHiberarchyList().GetCommaText(), "专业,构件大类");
    EXPECT_EQ(FList->HiberarchyItems(), (Texts{"楼层,专业,构件大类,构件小类", "专业,构件大类", "自定义层次展示"}));
    EXPECT_EQ(FList->HiberarchyIndex(), 1);
    THiberarchyShow stored;
    stored.LoadFromFile(FPresets);
    EXPECT_EQ(stored.HiberarchyList().size(), 2U);

    // Cancelling keeps the setting and its item; a preset sets it again.
    FList->ChooseLevels = [](const Texts&) { return std::optional<Texts>(); };
    FList->ChooseHiberarchy(2);
    EXPECT_EQ(FList->HiberarchyIndex(), 1);
    FList->ChooseHiberarchy(0);
    EXPECT_EQ(FProject.GetCompTypeList().GetHiberarchyList().GetCommaText(), "楼层,专业,构件大类,构件小类");

    // The popup's presets by position; one past the file's end empties the setting.
    FList->ApplyPreset(1);
    EXPECT_EQ(FProject.GetCompTypeList().GetHiberarchyList().GetCommaText(), "专业,构件大类");
    FList->ApplyPreset(3);
    EXPECT_EQ(FProject.GetCompTypeList().GetHiberarchyList().GetCount(), 0);
}

TEST_F(TEstimatingList, ARefreshWhileHiddenOnlyWaitsAndTheListsOwnSelectionDoesNotRefreshIt)
{
    Add("KZ1", "1层");
    bool shown = false;
    FList->IsShowing = [&] { return shown; };
    FProject.AddObserver(FList.get());
    FList->SetProject(&FProject);
    EXPECT_TRUE(FList->IsRefreshPending());
    EXPECT_EQ(FList->RowCount(), 0);
    shown = true;
    FList->Refresh();
    EXPECT_FALSE(FList->IsRefreshPending());
    EXPECT_EQ(Rows(), (Texts{"1层", "  KZ1"}));

    Add("KZ2", "1层");
    shown = false;
    FProject.NotifyObservers(nullptr);
    EXPECT_TRUE(FList->IsStale());
    EXPECT_EQ(FList->RowCount(), 2);
    shown = true;
    FList->Refresh();
    EXPECT_EQ(FList->RowCount(), 3);
    FProject.RemoveObserver(FList.get());
}

TEST_F(TEstimatingList, SelectingARowMakesItsComponentCurrentAndALevelRowClearsIt)
{
    TCaComponent* drawn = Add("KZ1", "1层");
    kvld::test::AddParam(*drawn, "数字化类型", "面");
    TCaComponent* plain = Add("KZ2", "1层");
    std::vector<TCaBaseComponent*> located;
    FList->SelectShapes = [&](TCaBaseComponent& Component) { located.push_back(&Component); };
    FList->SetProject(&FProject);
    FList->SelectRow(RowOf("KZ1"));
    EXPECT_EQ(FProject.GetComponentList()->GetCurrentComponent(), drawn);
    EXPECT_EQ(located, std::vector<TCaBaseComponent*>{drawn});
    // A component that is not drawn stays the list's own current one only.
    FList->SelectRow(RowOf("KZ2"));
    EXPECT_EQ(FList->GetCurrentComponent(), plain);
    EXPECT_EQ(FProject.GetComponentList()->GetCurrentComponent(), nullptr);
    FList->SelectRow(RowOf("1层"));
    EXPECT_EQ(FList->GetCurrentComponent(), nullptr);
    EXPECT_EQ(located.size(), 1U);
}

TEST_F(TEstimatingList, RowTextsLeaveOutWhatALevelRowOrAComponentWithoutQuantitiesHasNot)
{
    kvld::test::AddParam(*Add("KZ1", "1层"), "数字化类型", "点");
    FList->SetProject(&FProject);
    EXPECT_EQ(FList->RowText(0, "Index"), "1");
    EXPECT_EQ(FList->RowText(0, "Name"), "1层");
    EXPECT_EQ(FList->RowText(0, "FloorNum"), "");
    EXPECT_EQ(FList->RowText(1, "DigitizerType"), "点");
    EXPECT_EQ(FList->RowText(1, "FloorNum"), "");
    EXPECT_EQ(FList->RowText(1, "TotalQty"), "");
}

TEST_F(TEstimatingList, DeleteOnAFloorRowTakesEveryComponentUnderItAfterOneQuestion)
{
    TCaComponent* kept = Add("KZ0", "基础层");
    TCaComponent* parent = Add("KZ1", "1层");
    Add("KZ2", "1层");
    {
        kvld::TUndoSuspendScope suspended;
        kvld::test::AddChildComponent(*parent, "子构件");
    }
    FList->SetProject(&FProject);
    FList->SelectRow(RowOf("1层"));
    FNotifier.FAnswer = false;
    FList->DeleteItems();
    EXPECT_EQ(FProject.GetComponentList()->GetCount(), 3);

    FNotifier.FAnswer = true;
    FNotifier.FMessages.clear();
    FList->SelectRow(RowOf("1层"));
    FList->DeleteItems();
    EXPECT_EQ(Messages(), (Texts{"是否要删除构件？"}));
    ASSERT_EQ(FProject.GetComponentList()->GetCount(), 1);
    EXPECT_EQ(FProject.GetComponentList()->GetItem(0), kept);
    EXPECT_EQ(Rows(), (Texts{"基础层", "  KZ0"}));

    // A flagged level row refuses the whole deletion.
    FNotifier.FMessages.clear();
    FList->SelectRow(RowOf("KZ0"));
    FList->Row(RowOf("基础层"))->SetSelected(true);
    FList->DeleteItems();
    EXPECT_EQ(Messages(), (Texts{"是否要删除构件？", "多选时请选择构件类型的对象！"}));
    EXPECT_EQ(FProject.GetComponentList()->GetCount(), 1);
}

TEST_F(TEstimatingList, MovingStaysInTheTreeGroup)
{
    Add("KZ1", "1层");
    Add("KZ0", "基础层");
    Add("KZ2", "1层");
    FList->SetProject(&FProject);
    FList->SelectRow(RowOf("KZ1"));
    FList->MoveUp();
    EXPECT_EQ(Rows(), (Texts{"基础层", "  KZ0", "1层", "  KZ1", "  KZ2"}));
    FList->MoveDown();
    EXPECT_EQ(Rows(), (Texts{"基础层", "  KZ0", "1层", "  KZ2", "  KZ1"}));
    EXPECT_EQ(FList->GetCurrentRow(), RowOf("KZ1"));
}

TEST_F(TEstimatingList, SearchFindsNamesAnyCaseAndSaysSoWhenItRunsOut)
{
    Add("kz1", "1层");
    Add("KL1", "1层");
    Add("KZ2", "3层");
    FList->SetProject(&FProject);
    FList->StartSearch(" KZ ", false, false, false);
    EXPECT_EQ(FList->Search().Text, "KZ");
    EXPECT_EQ(FList->GetCurrentRow(), RowOf("kz1"));
    FList->FindNext();
    EXPECT_EQ(FList->GetCurrentRow(), RowOf("KZ2"));
    // From the last match downward nothing is left, though rows above match.
    FList->FindNext();
    EXPECT_EQ(Messages(), (Texts{"构件名称“KZ”没有找到！"}));
    // "全部" starts again at the first row.
    FList->StartSearch("KZ", false, true, false);
    EXPECT_EQ(FList->GetCurrentRow(), RowOf("kz1"));
    FList->StartSearch("x", false, false, false);
    EXPECT_EQ(Messages().back(), "构件名称“x”没有找到！");

    // A cancelled search forgets its text: F3 does nothing.
    FList->CancelSearch();
    FNotifier.FMessages.clear();
    FList->FindNext();
    EXPECT_TRUE(FNotifier.FMessages.empty());
}

TEST_F(TEstimatingList, SearchOfTheListOpensTheFloorOfACollapsedMatch)
{
    Add("KZ1", "1层");
    Add("KZ2", "3层");
    FList->SetProject(&FProject);
    FList->CollapseAll();
    EXPECT_EQ(Rows(), (Texts{"1层", "3层"}));
    FList->StartSearch("kz2", false, false, true);
    EXPECT_EQ(Rows(), (Texts{"1层", "3层", "  KZ2"}));
    EXPECT_EQ(FList->GetCurrentRow(), RowOf("KZ2"));
    FList->FindNext();
    EXPECT_EQ(Messages(), (Texts{"构件名称“kz2”没有找到！"}));
}

} // namespace
