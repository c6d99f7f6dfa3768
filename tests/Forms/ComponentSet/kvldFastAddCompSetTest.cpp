/*
 * Drives the fast-add logic of component sets without its form: building the "新建" menu, making
 * project sets from a menu entry or a pillar table, and deleting, copying and finishing. The
 * fixture binds the logic to a scene project and puts doubles in place of the notifier and the
 * section picture list, so a test sets the answers and reads the prompts back as text. A test that
 * makes a set first picks a store set, then looks up a caption in the menu and passes its index to
 * NewSetFromMenu. The notifier and the undo history are shared by the whole process, so the
 * fixture restores or clears them around each test.
 */
#include "Forms/ComponentSet/kvldFastAddCompSet.h"

#include "ComponentSetScene.h"
#include "ComponentSetTestShapes.h"
#include "StoreSets.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaBaseParameterizeShapeList.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::TNewSetEntry;
using kvld::test::AddStoreSet;

std::vector<std::string> Captions(const std::vector<TNewSetEntry>& Entries)
{
    std::vector<std::string> captions;
    for (const TNewSetEntry& entry : Entries)
        captions.push_back(entry.Caption);
    return captions;
}

class FastAddCompSet : public kvld::test::ComponentSetScene {
protected:
    FastAddCompSet()
    {
        // SetNotifier hands back the notifier it replaces. The destructor reinstalls that one, or
        // the global would point at the destroyed FNotifier.
        FPrevious = kvld::SetNotifier(&FNotifier);
        FLogic.SetShapeStore(FShapes.FStore.get());
        FLogic.SetSectionChooser(FChooser.Chooser());
        FLogic.Bind(&FProject, "1");
        // The undo manager is a singleton, so steps recorded while the scene and the binding were
        // set up are dropped before the test body starts.
        Undo().ClearHistory();
    }
    ~FastAddCompSet() override
    {
        // The destructor body runs before members and the base scene are destroyed, so the history
        // is emptied while the objects it may refer to still exist.
        Undo().ClearHistory();
        kvld::SetNotifier(FPrevious);
    }
    static TCaUndoRedoManager& Undo() { return TCaUndoRedoManager::GetInstance(); }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }
    // The menu entry of that caption; fails the test when there is none.
    std::size_t Entry(const std::string& Caption)
    {
        const std::vector<std::string> captions = Captions(FLogic.GetMenuEntries());
        const auto found = std::find(captions.begin(), captions.end(), Caption);
        EXPECT_NE(found, captions.end()) << Caption;
        // EXPECT_NE does not stop the test, so for a missing caption this returns the number of
        // entries, one past the last valid index. Of equal captions the first is taken.
        return static_cast<std::size_t>(found - captions.begin());
    }
    // Rows are matched by object address, not by name; -1 means that no row shows the object.
    int LineOf(TObject* Object) const
    {
        for (int i = 0; i < FLogic.GetRowCount(); ++i)
            if (FLogic.GetRow(i)->GetDataObject() == Object)
                return i;
        return -1;
    }

    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = nullptr;
    kvld::test::TPillarShapeStore FShapes;
    kvld::test::TChooserDouble FChooser;
    std::unique_ptr<TCaComponentStore> FStore = kvld::MakeObject<TCaComponentStore>();
    // The initializers of FPillar and FDoor dereference FStore, so FStore has to stay declared
    // above them.
    TCaSysComponentSet* FPillar = AddStoreSet(*FStore, "KZ", "建筑工程", "柱", "砼柱");
    TCaSysComponentSet* FDoor = AddStoreSet(*FStore, "M", "建筑工程", "门窗洞口", "门");
    // Declared last and therefore destroyed first, while the shape store and the chooser it was
    // given are still alive.
    kvld::TFastAddCompSet FLogic;
};

} // namespace

TEST(FastAddNewMenu, EntriesFollowTheStoredShapesAndTheKind)
{
    auto store = kvld::MakeObject<TCaComponentStore>();
    kvld::test::TPillarShapeStore pillars;
    auto custom = kvld::test::NewShape("TCaCustomParameterizeShape");
    ASSERT_TRUE(custom->IsCustomShape());
    // The list gets a raw pointer while the unique_ptr keeps ownership, so this list must not
    // delete the shape.
    auto customOnly = kvld::MakeObject<TCaBaseParameterizeShapeList>(false);
    customOnly->Add(custom.get());
    auto none = kvld::MakeObject<TCaBaseParameterizeShapeList>(false);
    TCaBaseParameterizeShapeList* pillarShapes = pillars.FStore->CollectShapes("柱", "砼柱");

    TCaSysComponentSet* slab = AddStoreSet(*store, "现浇板", "建筑工程", "板", "现浇板");
    slab->GetComponent(0)->SetDigitizerType(DtArea);
    struct TCase {
        TCaSysComponentSet* Set;
        TCaBaseParameterizeShapeList* Shapes;
        std::vector<std::string> Captions;
    };
    // Whole vectors are compared, so order and repeats count. The second 砼墙 case yields the same
    // caption twice, which shows that a caption does not identify an entry; its index does. No
    // picked set gives no entries even when shapes are passed.
    const std::vector<TCase> cases = {
        {nullptr, pillarShapes, {}},
        {AddStoreSet(*store, "砼柱", "建筑工程", "柱", "砼柱"), pillarShapes,
         {"新建矩形砼柱", "新建圆形砼柱", "新建异形砼柱", "新建柱表砼柱"}},
        {AddStoreSet(*store, "砼墙", "建筑工程", "墙", "砼墙"), none.get(), {"新建砼墙"}},
        {AddStoreSet(*store, "砼墙", "建筑工程", "墙", "砼墙"), customOnly.get(), {"新建砼墙", "新建砼墙"}},
        {AddStoreSet(*store, "桩", "建筑工程", "基础工程", "桩"), none.get(), {}},
        {AddStoreSet(*store, "筏板", "建筑工程", "基础工程", "筏板"), customOnly.get(), {"新建筏板"}},
        {slab, customOnly.get(), {"新建现浇板", "新建异形现浇板", "新建自绘现浇板"}},
        {slab, none.get(), {"新建现浇板"}},
        {AddStoreSet(*store, "门", "建筑工程", "门窗洞口", "门"), none.get(), {"新建门", "新建门窗表门"}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Captions(kvld::BuildNewMenuEntries(c.Set, c.Shapes)), c.Captions)
            << (c.Set ? c.Set->GetName() : "none");
    // Index 1 is the 砼柱 case; a case inserted above it would shift what the checks below read.
    const std::vector<TNewSetEntry> entries = kvld::BuildNewMenuEntries(cases[1].Set, pillarShapes);
    EXPECT_EQ(entries[0].Tag, 1);
    // The entry points at the stored shape itself. A copy is made later, when NewSetFromMenu
    // creates the set.
    EXPECT_EQ(entries[0].Shape, pillars.Shape("矩形"));
    EXPECT_EQ(entries[2].Tag, 0);
    EXPECT_EQ(entries[3].Action, TNewSetEntry::TAction::FromPillarTable);
}

TEST_F(FastAddCompSet, AnEmptyMenuAsksForAKind)
{
    EXPECT_FALSE(FLogic.CheckMenuBeforeDrop());
    EXPECT_EQ(Messages(), std::vector<std::string>{"请选择构件类！"});
    FLogic.SetPickedSet(FPillar);
    EXPECT_TRUE(FLogic.CheckMenuBeforeDrop());
}

TEST_F(FastAddCompSet, SetsOfOneKindOnOneFloorAreNumberedAfterTheStoreSet)
{
    FLogic.SetPickedSet(FPillar);
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        TCaComponentSet* made = FLogic.NewSetFromMenu(Entry("新建矩形KZ"));
        ASSERT_NE(made, nullptr);
        names.push_back(made->GetName());
        EXPECT_EQ(made->GetFloorIDPath(), FloorPath(FSheet));
        ASSERT_NE(made->GetParameterizeShape(), nullptr);
        EXPECT_EQ(made->GetParameterizeShape()->GetName(), "矩形");
        EXPECT_NE(made->GetParameterizeShape(), FShapes.Shape("矩形")) << "a copy";
        EXPECT_EQ(FLogic.GetCurrentSet(), made);
        EXPECT_GE(LineOf(made), 0);
    }
    // The first set takes the bare store name because it is still free on this floor; the next two
    // find it taken and get 1 and then 2 appended.
    EXPECT_EQ(names, (std::vector<std::string>{"KZ", "KZ1", "KZ2"}));

    // A trailing number keeps its width; another floor starts again.
    FPillar->SetName("KZ09");
    FLogic.SetPickedSet(FPillar);
    EXPECT_EQ(FLogic.NewSetFromMenu(Entry("新建圆形KZ09"))->GetName(), "KZ09");
    // KZ09 is now taken, so its number counts up from 09 to 10 and fills the same two digits,
    // where the plain KZ above got a new suffix.
    EXPECT_EQ(FLogic.NewSetFromMenu(Entry("新建圆形KZ09"))->GetName(), "KZ10");
    // The logic is not bound again: it reads the current drawing when a set is made, and the KZ09
    // of the first sheet does not block the name here.
    FProject.GetBluePrintList()->SetCurrentBluePrintID(FSecond->GetID());
    EXPECT_EQ(FLogic.NewSetFromMenu(Entry("新建圆形KZ09"))->GetName(), "KZ09");
}

TEST_F(FastAddCompSet, TheIrregularEntryAsksThePictureListAndACancelLeavesNothing)
{
    FLogic.SetPickedSet(FPillar);
    // A null result alone would not show a half-made set left in the project, so both refusals
    // below are measured against this count.
    const int count = FProject.GetComponentSetList()->GetCount();
    EXPECT_EQ(FLogic.NewSetFromMenu(Entry("新建异形KZ")), nullptr);
    EXPECT_EQ(FChooser.FAsked, 1);
    EXPECT_EQ(FProject.GetComponentSetList()->GetCount(), count);

    // Without the picture list nothing is chosen either.
    FLogic.SetSectionChooser({});
    EXPECT_EQ(FLogic.NewSetFromMenu(Entry("新建异形KZ")), nullptr);
    EXPECT_EQ(FProject.GetComponentSetList()->GetCount(), count);

    // The double's answer is filled in after the chooser is handed over, so the chooser has to
    // read it when it is called.
    FLogic.SetSectionChooser(FChooser.Chooser());
    FChooser.FAccept = true;
    FChooser.FShape = FShapes.Shape("圆形");
    TCaComponentSet* made = FLogic.NewSetFromMenu(Entry("新建异形KZ"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetParameterizeShape()->GetName(), "圆形");
}

TEST_F(FastAddCompSet, ADoorIsSharedByFloorsAndNeedsAFloorMapping)
{
    FLogic.SetPickedSet(FDoor);
    TCaComponentSet* door = FLogic.NewSetFromMenu(Entry("新建M"));
    ASSERT_NE(door, nullptr);
    // Unlike a pillar set, a door set has no floor path of its own; the sheet it was made on is
    // recorded as its one floor mapping.
    EXPECT_EQ(door->GetFloorIDPath(), "");
    ASSERT_EQ(door->GetFloorIDPathCount(), 1);
    EXPECT_EQ(door->GetFloorIDPathAt(0), FloorPath(FSheet));
    // Changing the floor frees no name for a door: M is still taken, so M1 follows, where a pillar
    // set would start again.
    FProject.GetBluePrintList()->SetCurrentBluePrintID(FSecond->GetID());
    EXPECT_EQ(FLogic.NewSetFromMenu(Entry("新建M"))->GetName(), "M1") << "unique among the sets without floor";
}

TEST_F(FastAddCompSet, ThePillarTableMakesRectanglesAndCirclesAndReportsRepeats)
{
    // This set occupies the name KZ1 on the sheet, so the second table row below collides with it.
    OnFloor(FSheet, "KZ1", "柱", "砼柱");
    FLogic.SetPickedSet(FPillar);
    // A size with "*" gives a rectangle and a single number a circle. Of the four rows KZ1 is
    // skipped and reported, so made holds KZ2, KZ3 and KZ4 in table order, and KZ4 becomes
    // current.
    const std::vector<TCaComponentSet*> made =
        FLogic.AddFromPillarTable(*FPillar, {{"KZ2", "600*600"}, {"KZ1", "500*500"}, {"KZ3", "500"}, {"KZ4", "400"}});
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0]->GetName(), "KZ2");
    EXPECT_EQ(made[0]->GetParameterizeShape()->GetName(), "矩形");
    EXPECT_EQ(made[1]->GetParameterizeShape()->GetName(), "圆形");
    EXPECT_EQ(FLogic.GetCurrentSet(), made[2]);
    EXPECT_EQ(Messages(), std::vector<std::string>{"当前图纸已存在 KZ1，上述构件类不重复生成！"});
}

TEST_F(FastAddCompSet, DeletingRefusesSetsWithPlacedComponentsAndMovesToTheNextRow)
{
    TCaComponentSet* used = OnFloor(FSheet, "KZ1", "柱", "砼柱");
    TCaComponentSet* unused = OnFloor(FSheet, "KZ2", "柱", "砼柱");
    TCaComponentSet* last = OnFloor(FSheet, "KZ3", "柱", "砼柱");
    Place(used);
    // LineOf searches the rows, so they are filled after the three sets exist.
    FLogic.FillList();
    FLogic.ClickRow(LineOf(used));
    FLogic.DeleteSelected();
    // One text is recorded: the refusal comes without the question whether to delete.
    EXPECT_EQ(Messages(), std::vector<std::string>{"构件分类“KZ1”已经存在构件，\r\n请先删除对应构件！"});
    EXPECT_NE(FProject.GetComponentSetList()->IndexOf(used), -1);

    FNotifier.FMessages.clear();
    FNotifier.FAnswer = false;
    FLogic.ClickRow(LineOf(unused));
    FLogic.DeleteSelected();
    EXPECT_EQ(Messages(), std::vector<std::string>{"确认删除构件分类“KZ2”?"});
    EXPECT_NE(FProject.GetComponentSetList()->IndexOf(unused), -1);

    // No row is clicked again, because the declined delete left KZ2 selected.
    FNotifier.FAnswer = true;
    FLogic.DeleteSelected();
    EXPECT_EQ(FProject.GetComponentSetList()->IndexOf(unused), -1);
    EXPECT_EQ(FLogic.GetCurrentSet(), last);
    // This removes KZ3 from the bottom row. KZ1 is still in the project, yet the selection does
    // not fall back to it.
    FLogic.DeleteSelected();
    EXPECT_EQ(FLogic.GetCurrentSet(), nullptr) << "the last row went";
}

TEST_F(FastAddCompSet, CopyingAndClosingMakeTheSetCurrent)
{
    TCaComponentSet* kz = OnFloor(FSheet, "KZ1", "柱", "砼柱");
    FLogic.FillList();
    FLogic.ClickRow(LineOf(kz));
    FLogic.CopySelected();
    TCaComponentSet* copy = FLogic.GetCurrentSet();
    ASSERT_NE(copy, kz);
    EXPECT_EQ(copy->GetName(), "KZ2");

    bool posted = false;
    FLogic.PostPanelRefresh = [&posted] { posted = true; };
    // Copying made KZ2 current, so KZ1 is clicked again; the check below can then tell the clicked
    // set from the copy.
    FLogic.ClickRow(LineOf(kz));
    FLogic.FinishAdding();
    EXPECT_EQ(FProject.GetComponentSetList()->GetCurrentComponentSet(), kz);
    EXPECT_TRUE(posted);
}
