// The project component list's rows and commands on the view, without
// widgets: grouping and order of the level rows, brick walls left out, the
// hierarchy presets file, the deferred refresh, delete, move and search,
// adding, copying and pasting components and sub-components, and the kind
// dialog's boxes.
#include "Forms/Estimating/kvldEstimating.h"
#include "Forms/Estimating/kvldTypeEdit.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaClipBoard.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Library/DataView/unHiberarchyShow.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Holds a new document's project, a recording notifier and a list that is not bound yet. A test
// adds its components first, then calls SetProject and reads the rows. The member order counts:
// FPresets is built from FDir, and FPrevious installs FNotifier, so each must come after the
// member it uses.
struct TEstimatingList : ::testing::Test {
    kvld::test::TTempFolder FDir;
    TCaProject& FProject = *kvld::AppContext()->NewDocument().GetProject();
    kvld::TRecordingNotifier FNotifier;
    // SetNotifier returns the notifier it replaces, which the destructor puts back. Until then
    // every question is answered by FNotifier.FAnswer and its text lands in FMessages.
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    // Nothing creates this file here, so each test starts without presets and the list has to
    // write them itself.
    std::filesystem::path FPresets = FDir.Path() / "系统数据" / "HiberarchyShow.xml";
    std::unique_ptr<kvld::TEstimating> FList;

    // The floors 3 and 10 join the default ones. The pair is chosen for sorting: as text "10"
    // comes before "3", as numbers after it.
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
    // The list goes first, while the project it shows still exists. The old notifier is back in
    // place before FNotifier is destroyed with the other members, and the document closes last.
    ~TEstimatingList() override
    {
        FList.reset();
        kvld::SetNotifier(FPrevious);
        kvld::AppContext()->CloseDocument();
    }

    // Changes the project's setting only. Rows that are already built keep their old levels until
    // RebuildList runs.
    void SetLevels(const char* Text) { FProject.GetCompTypeList().GetHiberarchyList().SetCommaText(Text); }
    // Adds a component to the project without recording an undo step. The list's rows are not
    // touched, so a test that adds after SetProject has to refresh or rebuild before it can see
    // the row.
    TCaComponent* Add(const char* Name, const char* Floor, const char* Category = "柱", const char* SubClass = "砼柱")
    {
        kvld::TUndoSuspendScope suspended;
        TCaComponent* component = kvld::test::AddToList(*FProject.GetComponentList(), Name, Category, SubClass);
        TCaFloorList& floors = FProject.GetCompTypeList().GetFloorList();
        // The component keeps an ID path, not a floor name, so the floor is looked up by name
        // first. A name that matches no floor, such as "", sets no path, and the component is then
        // shown under "其它".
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
    // Gives the first shown row with this name, or -1. A component under a collapsed floor has no
    // row and gives -1 as well. Since rows move, ask again after each rebuild instead of keeping
    // the number.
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
    // The components are added out of order on purpose, so the expected rows can only come from
    // sorting the floors. Q1 shares the first floor with KZ1, which keeps that floor's row while
    // the wall itself is missing.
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
    // A level row's code names the level it belongs to, while its name is the value at that level,
    // here "其它".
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
    // The last item is no preset but the entry that asks ChooseLevels, so its index equals the
    // number of presets: 1 here, and 2 once a second preset is kept.
    EXPECT_EQ(FList->HiberarchyItems(), (Texts{"楼层,专业,构件大类,构件小类", "自定义层次展示"}));
    EXPECT_EQ(FList->HiberarchyIndex(), 0);

    // A chosen hierarchy that is a preset already adds nothing; a new one is kept.
    Texts chosen{"楼层", "专业", "构件大类", "构件小类"};
    FList->ChooseLevels = [&](const Texts&) { return std::optional<Texts>(chosen); };
    FList->ChooseHiberarchy(1);
    EXPECT_EQ(FList->HiberarchyItems().size(), 2U);
    chosen = {"专业", "构件大类"};
    // Index 1 still means the custom entry, because the choice before added no preset. After this
    // call index 1 is the new preset and the custom entry has moved to 2.
    FList->ChooseHiberarchy(1);
    EXPECT_EQ(FProject.GetCompTypeList().GetHiberarchyList().GetCommaText(), "专业,构件大类");
    EXPECT_EQ(FList->HiberarchyItems(), (Texts{"楼层,专业,构件大类,构件小类", "专业,构件大类", "自定义层次展示"}));
    EXPECT_EQ(FList->HiberarchyIndex(), 1);
    // Reading the file into a fresh object shows that the new preset was saved at once. Two
    // entries are stored, so the custom item exists in the box only.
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
    // The lambda reads shown by reference, so setting the variable later shows or hides the list
    // for its next refresh.
    FList->IsShowing = [&] { return shown; };
    // SetProject does not stand in for this in the test: the list is registered by hand so that
    // NotifyObservers below reaches it, and is taken off again at the end, before the fixture
    // destroys it.
    FProject.AddObserver(FList.get());
    FList->SetProject(&FProject);
    // Binding while hidden builds no rows. It leaves a pending refresh, which the next Refresh
    // carries out once IsShowing returns true.
    EXPECT_TRUE(FList->IsRefreshPending());
    EXPECT_EQ(FList->RowCount(), 0);
    shown = true;
    FList->Refresh();
    EXPECT_FALSE(FList->IsRefreshPending());
    EXPECT_EQ(Rows(), (Texts{"1层", "  KZ1"}));

    Add("KZ2", "1层");
    shown = false;
    FProject.NotifyObservers(nullptr);
    // The hidden list only notes that it is out of date. It keeps its 2 rows, the floor and KZ1,
    // until the Refresh below brings KZ2 in as the third.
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
    // This parameter is what makes KZ1 a drawn component. KZ2 goes without it and so takes the
    // other path below.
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
    // The project's current component was KZ1 until now. Selecting an undrawn one clears it, so
    // the two lists differ: the view has KZ2, the project none.
    EXPECT_EQ(FProject.GetComponentList()->GetCurrentComponent(), nullptr);
    FList->SelectRow(RowOf("1层"));
    EXPECT_EQ(FList->GetCurrentComponent(), nullptr);
    // Still only the call for KZ1: neither the undrawn component nor the level row asked for
    // shapes to be selected.
    EXPECT_EQ(located.size(), 1U);
}

TEST_F(TEstimatingList, RowTextsLeaveOutWhatALevelRowOrAComponentWithoutQuantitiesHasNot)
{
    kvld::test::AddParam(*Add("KZ1", "1层"), "数字化类型", "点");
    FList->SetProject(&FProject);
    // The index shown counts from 1 while rows count from 0. Row 0 is the floor's level row and
    // row 1 the component.
    EXPECT_EQ(FList->RowText(0, "Index"), "1");
    EXPECT_EQ(FList->RowText(0, "Name"), "1层");
    EXPECT_EQ(FList->RowText(0, "FloorNum"), "");
    EXPECT_EQ(FList->RowText(1, "DigitizerType"), "点");
    // A quantity that was never set gives an empty text, not "0".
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
    // The count covers components of the list itself, KZ0, KZ1 and KZ2. The sub-component belongs
    // to KZ1 and is not counted. Answering no leaves all three.
    EXPECT_EQ(FProject.GetComponentList()->GetCount(), 3);

    FNotifier.FAnswer = true;
    FNotifier.FMessages.clear();
    FList->SelectRow(RowOf("1层"));
    FList->DeleteItems();
    // One question covers both components and the sub-component. The floor's row goes with them,
    // since a level row is shown only while something hangs under it.
    EXPECT_EQ(Messages(), (Texts{"是否要删除构件？"}));
    ASSERT_EQ(FProject.GetComponentList()->GetCount(), 1);
    EXPECT_EQ(FProject.GetComponentList()->GetItem(0), kept);
    EXPECT_EQ(Rows(), (Texts{"基础层", "  KZ0"}));

    // A flagged level row refuses the whole deletion.
    FNotifier.FMessages.clear();
    FList->SelectRow(RowOf("KZ0"));
    // The current row is a component and the flagged one a level row. The question comes first and
    // is answered yes, as FAnswer is still true; only then is the mixture found and nothing
    // deleted, not even KZ0.
    FList->Row(RowOf("基础层"))->SetSelected(true);
    FList->DeleteItems();
    EXPECT_EQ(Messages(), (Texts{"是否要删除构件？", "多选时请选择构件类型的对象！"}));
    EXPECT_EQ(FProject.GetComponentList()->GetCount(), 1);
}

TEST_F(TEstimatingList, MovingStaysInTheTreeGroup)
{
    // KZ0 is added between the two components of the first floor, so moving KZ1 has to go by its
    // neighbours in the tree and not by the order of adding.
    Add("KZ1", "1层");
    Add("KZ0", "基础层");
    Add("KZ2", "1层");
    FList->SetProject(&FProject);
    FList->SelectRow(RowOf("KZ1"));
    // KZ1 is already first under its floor, so this changes nothing and does not carry it into the
    // floor above.
    FList->MoveUp();
    EXPECT_EQ(Rows(), (Texts{"基础层", "  KZ0", "1层", "  KZ1", "  KZ2"}));
    FList->MoveDown();
    EXPECT_EQ(Rows(), (Texts{"基础层", "  KZ0", "1层", "  KZ2", "  KZ1"}));
    // The current row follows the moved component instead of staying at its old number.
    EXPECT_EQ(FList->GetCurrentRow(), RowOf("KZ1"));
}

TEST_F(TEstimatingList, SearchFindsNamesAnyCaseAndSaysSoWhenItRunsOut)
{
    Add("kz1", "1层");
    Add("KL1", "1层");
    Add("KZ2", "3层");
    FList->SetProject(&FProject);
    // The flags are, in order: search upward, start at the first row, and search the whole list
    // including collapsed floors. The text is trimmed before it is kept.
    FList->StartSearch(" KZ ", false, false, false);
    EXPECT_EQ(FList->Search().Text, "KZ");
    EXPECT_EQ(FList->GetCurrentRow(), RowOf("kz1"));
    FList->FindNext();
    // The rows are 1层, kz1, KL1, 3层 and KZ2, numbered 0 to 4. The search goes from row 1 to row 4,
    // passing KL1 and the level row.
    EXPECT_EQ(FList->GetCurrentRow(), RowOf("KZ2"));
    // From the last match downward nothing is left, though rows above match.
    FList->FindNext();
    EXPECT_EQ(Messages(), (Texts{"构件名称“KZ”没有找到！"}));
    // "全部" starts again at the first row.
    FList->StartSearch("KZ", false, true, false);
    EXPECT_EQ(FList->GetCurrentRow(), RowOf("kz1"));
    FList->StartSearch("x", false, false, false);
    EXPECT_EQ(Messages().back(), "构件名称“x”没有找到！");
    // Upward from the first row nothing is above it, though rows below match.
    FList->SelectRow(0);
    FList->StartSearch("KZ", true, false, false);
    EXPECT_EQ(Messages().back(), "构件名称“KZ”没有找到！");
    // A search that finds nothing leaves the current row where it was.
    EXPECT_EQ(FList->GetCurrentRow(), 0);
    FList->SelectRow(RowOf("KZ2"));
    FList->StartSearch("KZ", true, false, false);
    EXPECT_EQ(FList->GetCurrentRow(), RowOf("kz1"));

    // A cancelled search forgets its text: F3 does nothing.
    FList->CancelSearch();
    // Cleared so that the check below sees only what FindNext says, not the messages of the
    // searches before it.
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
    // The last flag makes the search look beyond the shown rows, where KZ2 is missing while its
    // floor is collapsed. Only the floor of the match opens; the first floor stays closed.
    FList->StartSearch("kz2", false, false, true);
    EXPECT_EQ(Rows(), (Texts{"1层", "3层", "  KZ2"}));
    EXPECT_EQ(FList->GetCurrentRow(), RowOf("KZ2"));
    FList->FindNext();
    EXPECT_EQ(Messages(), (Texts{"构件名称“kz2”没有找到！"}));
}

// The names of the project's list, sub-components after their component as "/name".
Texts ListNames(TCaComponentList& List)
{
    // Goes one level down only: a sub-component of a sub-component does not appear, so tests check
    // that depth through GetChild.
    Texts names;
    for (int i = 0; i < List.GetCount(); ++i) {
        auto* component = dynamic_cast<TCaComponent*>(List.GetItem(i));
        names.push_back(component->GetName());
        for (int c = 0; c < component->GetChildCount(); ++c)
            names.push_back("/" + component->GetChild(c)->GetName());
    }
    return names;
}

TEST_F(TEstimatingList, ANewComponentGoesAfterTheCurrentComponentOrIntoTheListAndLeavesWithoutOk)
{
    Add("KZ1", "1层");
    Add("KZ2", "1层");
    FList->SetProject(&FProject);
    struct TCase {
        const char* FCurrent;  // the row selected first; "" none
        bool FOk;
        const char* FAfter;  // the component it follows; "" where the list's own adding puts it
    };
    // With KZ1 and KZ2 in the list, a new component after KZ1 gets index 1 and one after KZ2 index
    // 2. With no row or a level row selected, only its presence in the list is checked. The last
    // case cancels the dialog.
    const TCase cases[] = {{"", true, ""}, {"KZ1", true, "KZ1"}, {"KZ2", true, "KZ2"}, {"1层", true, ""}, {"KZ1", false, "KZ1"}};
    TCaComponentList& list = *FProject.GetComponentList();
    const auto indexOf = [&](const std::string& Name) {
        for (int i = 0; i < list.GetCount(); ++i)
            if (dynamic_cast<TCaComponent*>(list.GetItem(i))->GetName() == Name)
                return i;
        return -1;
    };
    for (const TCase& c : cases) {
        // The case before took its component out of the project directly, which the rows do not
        // show yet. Without this rebuild they would still hold it.
        FList->RebuildList();
        FList->SelectRow(*c.FCurrent ? RowOf(c.FCurrent) : -1);
        TCaComponent* edited = nullptr;
        // Plays the dialog. The component is already in the list when it runs, so position and
        // owner can be checked here, and the result decides whether it stays. After a cancel,
        // edited is compared with null only and never followed.
        FList->EditNewComponent = [&](TCaComponent& Component) {
            edited = &Component;
            EXPECT_EQ(Component.GetOwner(), &list);
            EXPECT_EQ(Component.GetName(), "新构件");
            EXPECT_NE(Component.GetParamList()->FindParamByCode("构件名称"), nullptr);
            if (*c.FAfter)
                EXPECT_EQ(list.IndexOf(&Component), indexOf(c.FAfter) + 1) << "placed before the dialog opens";
            else
                EXPECT_GE(list.IndexOf(&Component), 0);
            return c.FOk;
        };
        FList->NewItem();
        ASSERT_NE(edited, nullptr) << c.FCurrent;
        EXPECT_EQ(list.GetCount(), c.FOk ? 3 : 2) << c.FCurrent << " " << c.FOk;
        EXPECT_EQ(RowOf("新构件") != -1, c.FOk) << "the list was built again";
        // Takes an accepted component out again, so that each case starts from the same two, and a
        // count of 3 or 2 means the same every time.
        if (c.FOk) {
            kvld::TUndoSuspendScope suspended;
            list.Remove(edited);
        }
    }
}

TEST_F(TEstimatingList, ANewSubComponentNeedsAComponentRowAndGoesLastUnderIt)
{
    TCaComponent* parent = Add("KZ1", "1层");
    {
        kvld::TUndoSuspendScope suspended;
        kvld::test::AddChildComponent(*parent, "子构件");
    }
    FList->SetProject(&FProject);
    bool ok = false;
    // The owner is checked on the cancelled run too: the sub-component hangs under KZ1 before the
    // dialog answers, and false takes it away again.
    FList->EditNewComponent = [&](TCaComponent& Component) {
        EXPECT_EQ(Component.GetOwnerComponent(), parent);
        return ok;
    };
    FList->SelectRow(RowOf("1层"));
    FList->NewSubItem();
    EXPECT_EQ(Messages(), (Texts{"请选择一构件！"}));
    FList->SelectRow(RowOf("KZ1"));
    FList->NewSubItem();
    EXPECT_EQ(ListNames(*FProject.GetComponentList()), (Texts{"KZ1", "/子构件"}));
    ok = true;
    FList->SelectRow(RowOf("KZ1"));
    FList->NewSubItem();
    EXPECT_EQ(ListNames(*FProject.GetComponentList()), (Texts{"KZ1", "/子构件", "/新子构件"}));
    // Sub-components are component rows as well, so Rows indents them by the same two spaces as
    // KZ1.
    EXPECT_EQ(Rows(), (Texts{"1层", "  KZ1", "  子构件", "  新子构件"}));
}

TEST_F(TEstimatingList, CopyRefusesLevelRowsAndMixedDepthsAndPasteInsertsTheCopiesAfterTheCurrentRow)
{
    Add("KZ1", "1层");
    TCaComponent* second = Add("KZ2", "1层");
    {
        kvld::TUndoSuspendScope suspended;
        kvld::test::AddChildComponent(*second, "子构件");
    }
    FList->SetProject(&FProject);
    struct TCase {
        const char* FCurrent;
        const char* FFlagged;  // "" none
        const char* FMessage;  // "" copied
    };
    // One case each for a current level row, a flagged level row beside a component, and a
    // component flagged together with a sub-component. Each has its own message and leaves the
    // clipboard empty.
    const TCase refused[] = {
        {"1层", "", "请选择构件后进行操作！"},
        {"KZ1", "1层", "多选时请选择构件后进行操作！"},
        {"KZ1", "子构件", "多选时请选择同一层次的构件进行操作！"},
    };
    for (const TCase& c : refused) {
        FNotifier.FMessages.clear();
        FList->SelectRow(RowOf(c.FCurrent));
        if (*c.FFlagged)
            FList->Row(RowOf(c.FFlagged))->SetSelected(true);
        FList->CopyItems();
        EXPECT_EQ(Messages(), (Texts{c.FMessage})) << c.FCurrent << " " << c.FFlagged;
        EXPECT_TRUE(FList->ClipBoard().GetCopies().empty());
    }

    // KZ2 flagged and KZ1 current: both copied, the sub-component with KZ2.
    FNotifier.FMessages.clear();
    FList->SelectRow(RowOf("KZ1"));
    FList->Row(RowOf("KZ2"))->SetSelected(true);
    FList->CopyItems();
    EXPECT_TRUE(Messages().empty());
    // Two copies, not three: the sub-component travels inside the copy of KZ2. The loop below
    // checks that copying also clears the flags.
    EXPECT_EQ(FList->ClipBoard().GetCopies().size(), 2U);
    for (int r = 0; r < FList->RowCount(); ++r)
        EXPECT_FALSE(FList->Row(r)->GetSelected()) << r;

    // Pasted after the current component, in the order copied, KZ2 with its
    // sub-component; on a level row into the list.
    TCaComponentList& list = *FProject.GetComponentList();
    const Texts before = ListNames(list);
    FList->SelectRow(RowOf("KZ1"));
    FList->PasteItems();
    Texts expected = before;
    const auto kz1 = std::find(expected.begin(), expected.end(), "KZ1");
    // The flagged KZ2 was copied before the current KZ1, so the list becomes KZ1, KZ2 with its
    // sub-component, KZ1, and then the original KZ2 with its own.
    expected.insert(kz1 + 1, {"KZ2", "/子构件", "KZ1"});
    EXPECT_EQ(ListNames(list), expected);
    EXPECT_EQ(list.GetCount(), 4);
    FList->SelectRow(RowOf("1层"));
    FList->PasteItems();
    // The clipboard survives a paste, so the same two copies go in again: 2 + 2 + 2 = 6. That
    // makes three KZ2, the original and one from each paste.
    EXPECT_EQ(list.GetCount(), 6);
    const Texts rows = Rows();
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "  KZ2"), 3);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "  子构件"), 3);
    EXPECT_EQ(second->GetChildCount(), 1);
}

TEST_F(TEstimatingList, ACopiedSubComponentPastesAfterTheCurrentSubComponentOrIntoTheList)
{
    TCaComponent* parent = Add("KZ1", "1层");
    TCaComponent* sub = nullptr;
    {
        kvld::TUndoSuspendScope suspended;
        sub = kvld::test::AddChildComponent(*parent, "子构件");
        kvld::test::AddChildComponent(*sub, "孙构件");
    }
    FList->SetProject(&FProject);
    FList->SelectRow(RowOf("子构件"));
    FList->CopyItems();
    EXPECT_TRUE(Messages().empty());
    // Copied sub-components are kept in a store of their own, apart from the clipboard that takes
    // components of the list.
    EXPECT_TRUE(FList->ClipBoard().GetCopies().empty());
    ASSERT_EQ(FList->CopiedSubComponents().size(), 1U);
    // The copy is taken when copied: a later rename does not reach it.
    {
        kvld::TUndoSuspendScope suspended;
        sub->SetName("改名");
    }
    TCaComponentList& list = *FProject.GetComponentList();
    // Gives the row its new name, without which RowOf would return -1 and the paste would have no
    // current sub-component.
    FList->RebuildList();
    FList->SelectRow(RowOf("改名"));
    FList->PasteItems();
    EXPECT_EQ(ListNames(list), (Texts{"KZ1", "/改名", "/子构件"}));
    auto* pasted = dynamic_cast<TCaComponent*>(parent->GetChild(1));
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetOwnerComponent(), parent);
    ASSERT_EQ(pasted->GetChildCount(), 1);
    EXPECT_EQ(pasted->GetChild(0)->GetName(), "孙构件");
    // On a level row it goes into the project's list, filed as the list files it.
    FList->SelectRow(RowOf("1层"));
    FList->PasteItems();
    ASSERT_EQ(list.GetCount(), 2);
    // Where the list files the pasted component is left open: of the two items, the one that is
    // not the parent is taken.
    auto* top = dynamic_cast<TCaComponent*>(list.GetItem(list.GetItem(0) == parent ? 1 : 0));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetName(), "子构件");
    EXPECT_EQ(top->GetOwnerComponent(), nullptr);
    ASSERT_EQ(top->GetChildCount(), 1);
    EXPECT_EQ(top->GetChild(0)->GetName(), "孙构件");
    // The renamed original and the first paste. The second paste went into the list and added
    // nothing here.
    EXPECT_EQ(parent->GetChildCount(), 2);
    EXPECT_EQ(FList->ClipBoard().GetCopies().size(), 0U);
    // A copy of components of the list replaces the copied sub-components.
    FList->SelectRow(RowOf("KZ1"));
    FList->CopyItems();
    EXPECT_TRUE(FList->CopiedSubComponents().empty());
    EXPECT_EQ(FList->ClipBoard().GetCopies().size(), 1U);
}

TEST_F(TEstimatingList, TheKindDialogShowsTheComponentsKindAndOtherForNoFloor)
{
    // Two categories under one specialty, each with its own sub-class, so that a change of
    // category shows in the sub-classes offered.
    FProject.GetCompTypeList().AddCompSubClass("土建", "柱", "砼柱");
    FProject.GetCompTypeList().AddCompSubClass("土建", "梁", "框架梁");
    TCaComponent* component = Add("KZ1", "");
    kvld::TTypeEdit dialog;
    // Setup returns 1 only when it has both a component and a project, and 0 when either is null.
    EXPECT_EQ(dialog.Setup(component, nullptr), 0);
    EXPECT_EQ(dialog.Setup(nullptr, &FProject), 0);
    ASSERT_EQ(dialog.Setup(component, &FProject), 1);
    EXPECT_EQ(dialog.Floor(), "其它");
    EXPECT_EQ(dialog.Floors().back(), "其它");
    EXPECT_EQ(dialog.Category(), "柱");
    EXPECT_EQ(dialog.SubClass(), "砼柱");
    EXPECT_EQ(dialog.SubClasses().front(), "砼柱");
    EXPECT_NE(std::find(dialog.Specs().begin(), dialog.Specs().end(), "土建"), dialog.Specs().end());
    // A chosen specialty refills the categories, a chosen category the sub-classes.
    dialog.SpecChanged(" 土建 ");
    EXPECT_EQ(dialog.Spec(), "土建");
    EXPECT_NE(std::find(dialog.Categories().begin(), dialog.Categories().end(), "梁"), dialog.Categories().end());
    dialog.CategoryChanged("梁");
    EXPECT_EQ(dialog.SubClasses().front(), "框架梁");
    EXPECT_EQ(std::find(dialog.SubClasses().begin(), dialog.SubClasses().end(), "砼柱"), dialog.SubClasses().end());
    EXPECT_EQ(component->GetCompCategory(), "柱") << "the dialog writes nothing";
}

TEST(EstimatingDrawnKind, EachDrawnKindHasItsImageAndTheOthersNone)
{
    // Each pair is a drawn kind and its image, with -1 for no image. Kinds 1 to 4 take images 0 to
    // 3, 5 shares image 3 with 4, and 8 has 47; 0, 6 and 9 have none.
    const std::pair<int, int> cases[] = {{0, -1}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 3}, {6, -1}, {8, 47}, {9, -1}};
    for (const auto& [type, image] : cases)
        EXPECT_EQ(kvld::DrawnKindImage(type), image) << type;
}

} // namespace
