// The classification tree behind the project component lists: which levels
// classify, where an unknown value goes, how sub-components hang and how the
// floors are ordered.
#include "Forms/Estimating/kvldEstimatingTreeView.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/unCaCompTypeExpand.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

struct TEstimatingTree : ::testing::Test {
    TCaProject& FProject = *kvld::AppContext()->NewDocument().GetProject();
    TCaEstimatingTreeView FTree;

    TEstimatingTree()
    {
        FProject.CreateDefaultFloors();
        TCaFloor* third = FProject.GetCompTypeList().GetFloorList().AddNewFloor();
        third->SetFloorNo("3");
        third->SetName("3层");
        FTree.SetOwnerObject(FProject.GetComponentList());
    }
    ~TEstimatingTree() override { kvld::AppContext()->CloseDocument(); }

    TCaComponent* Add(const char* Name, const char* Floor)
    {
        kvld::TUndoSuspendScope suspended;
        TCaComponent* component = kvld::test::AddToList(*FProject.GetComponentList(), Name, "柱", "砼柱");
        TCaFloorList& floors = FProject.GetCompTypeList().GetFloorList();
        for (int i = 0; i < floors.GetCount(); ++i)
            if (auto* floor = dynamic_cast<TCaFloor*>(floors.GetItem(i)); floor && floor->GetName() == Floor)
                component->SetCompFloorIDPath(floor->GetIDPath());
        return component;
    }
    // Every row, shown or not, as "Code:Name" indented by its depth.
    static void Collect(const TCaBaseViewItem& Row, const std::string& Indent, Texts& Rows)
    {
        for (int i = 0; i < Row.GetCount(); ++i) {
            const TCaBaseViewItem* child = Row.GetChild(i);
            Rows.push_back(Indent + child->GetCode() + ":" + child->GetName());
            Collect(*child, Indent + " ", Rows);
        }
    }
    Texts Bound(const char* Levels)
    {
        FProject.GetCompTypeList().GetHiberarchyList().SetCommaText(Levels);
        FTree.DataBind();
        Texts rows;
        Collect(FTree.GetRoot(), "", rows);
        return rows;
    }
};

TEST_F(TEstimatingTree, OnlyTheFirstFourKnownLevelsClassifyAndWithoutOneNothingIsListed)
{
    Add("KZ1", "1层");
    struct TCase {
        const char* Levels;
        std::size_t Used;
    };
    for (const TCase& c : {TCase{"楼层,专业,构件大类,构件小类,楼层", 4}, TCase{"备注,楼层,名称", 1}, TCase{"备注,名称", 0}}) {
        const Texts rows = Bound(c.Levels);
        EXPECT_EQ(FTree.GetLevels().size(), c.Used) << c.Levels;
        // One row per level used, then the component, or nothing at all.
        EXPECT_EQ(rows.size(), c.Used == 0 ? 0u : c.Used + 1) << c.Levels;
        if (!rows.empty()) {
            EXPECT_EQ(rows.back(), std::string(c.Used, ' ') + "构件:KZ1") << c.Levels;
        }
    }
}

TEST_F(TEstimatingTree, AnUnlistedDisciplineFallsUnderOtherAtItsCategoryToo)
{
    // Without a component set the discipline is empty, which no project lists.
    Add("KZ1", "1层");
    EXPECT_EQ(Bound("专业,构件大类"), (Texts{"专业:其它", " 构件大类:其它", "  构件:KZ1"}));
}

TEST_F(TEstimatingTree, SubComponentsWithChildrenAreInnerRowsAndTheOthersLeaves)
{
    TCaComponent* parent = Add("KZ1", "1层");
    {
        kvld::TUndoSuspendScope suspended;
        TCaBaseComponent* inner = kvld::test::AddChildComponent(*parent, "子构件");
        kvld::test::AddChildComponent(*inner, "孙构件");
        kvld::test::AddChildComponent(*parent, "叶构件");
    }
    EXPECT_EQ(Bound("楼层"),
              (Texts{"楼层:1层", " 构件:KZ1", "  构件:子构件", "   构件:孙构件", "  构件:叶构件"}));
}

TEST_F(TEstimatingTree, FloorsGoByTheNumberInTheirNamesWithTheFoundationFirst)
{
    Add("KZ3", "3层");
    Add("KZ0", "基础层");
    Add("KZ1", "1层");
    EXPECT_EQ(Bound("楼层"), (Texts{"楼层:基础层", " 构件:KZ0", "楼层:1层", " 构件:KZ1", "楼层:3层", " 构件:KZ3"}));
}

TEST_F(TEstimatingTree, AComponentRowPublishesItsFloorAndTakesTheTextsWrittenToIt)
{
    Add("KZ1", "1层");
    Add("KZ3", "3层");
    ASSERT_EQ(Bound("楼层").size(), 4u);
    TCaBaseViewItem* row = FTree.Row(1);
    ASSERT_TRUE(row->IsComponentRow());
    const kvld::TClassInfo& info = row->ClassInfo();
    const auto text = [&](const char* Name) { return info.FindProp(Name)->FGet(*row).AsString(); };
    EXPECT_EQ(text("Floor"), "1层");
    EXPECT_EQ(text("FloorName"), "1层");
    EXPECT_EQ(text("ID"), row->GetComponent()->GetID());
    // A row hands back what it is bound to: the component, or for a floor
    // row the expansion record of the component that made it.
    EXPECT_EQ(row->GetItem(), row->GetComponent());
    auto* record = dynamic_cast<TCaCompTypeExpand*>(FTree.Row(0)->GetItem());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record, FProject.GetComponentList()->GetTypeExpandList().FindOrAddByCompID(row->GetComponent()->GetID()));
    for (const char* name : {"Notes", "Qty", "DigitalResult"}) {
        ASSERT_TRUE(info.FindProp(name)->FSet(*row, kvld::TVariant("写入")));
        EXPECT_EQ(text(name), "写入") << name;
    }
    EXPECT_EQ(info.FindProp("DigitizerType")->FSet, nullptr) << "writing it does nothing";

    // The rows the caller's filter refuses are left out with what lies below them.
    FTree.OnFilterRow = [](TObject* Row, bool& Accept) {
        Accept = static_cast<TCaBaseViewItem*>(Row)->GetName() != "1层";
    };
    FTree.DataBind();
    ASSERT_EQ(FTree.GetRowCount(), 2);
    EXPECT_EQ(FTree.Row(0)->GetName(), "3层");
    // The objects a dialog keeps with the view change none of it.
    FTree.SetFilterObjects({FProject.GetComponentList()});
    FTree.DataBind();
    EXPECT_EQ(FTree.GetRowCount(), 2);
    FTree.ClearFilterObjects();
    EXPECT_TRUE(FTree.GetFilterObjects().empty());
}

TEST_F(TEstimatingTree, TheDrawnKindShowsItsNameAndNoneForKindsWithoutOne)
{
    struct TCase {
        const char* FParam;
        const char* FSubClass;
        const char* FText;
    };
    for (const TCase& c : {TCase{"", "砼柱", ""}, TCase{"无", "砼柱", ""}, TCase{"点", "砼柱", "点"},
                           TCase{"线", "砼柱", "线"}, TCase{"线段", "砼柱", "线段"}, TCase{"面", "砼柱", "面"},
                           TCase{"线式面", "砼柱", "线式面"}, TCase{"便签", "砼柱", "便签"},
                           // A slab bar is drawn as a kind of its own, which has no name.
                           TCase{"线", "板负筋", ""}}) {
        kvld::TUndoSuspendScope suspended;
        FProject.GetComponentList()->Clear();
        TCaComponent* component = kvld::test::AddToList(*FProject.GetComponentList(), "KZ1", "柱", c.FSubClass);
        if (*c.FParam)
            kvld::test::AddParam(*component, "数字化类型", c.FParam);
        ASSERT_EQ(Bound("构件小类").size(), 2u) << c.FParam;
        EXPECT_EQ(FTree.Row(1)->GetDigitizerType(), c.FText) << c.FParam << " " << c.FSubClass;
    }
}

} // namespace
