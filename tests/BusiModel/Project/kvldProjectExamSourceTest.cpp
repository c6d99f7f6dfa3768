/*
 * Builds a small project in memory, has BuildGradeContent write its standard answer into an XML
 * document and looks up the key figures there. The expected numbers follow from the values set in
 * the TExamProject constructor, so a change there has to be carried over to the checks. The last
 * test uses the call that is given no project and works on the project of the open document.
 */
#include "BusiModel/Project/kvldProjectExamSource.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Foundation/unCaLoadOrSavePrjResultData.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaInterFloor.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"

#include "../../support/TestComponent.h"
#include "../../support/TestModel.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kvld::TXmlNode;

namespace {

// Creates an entry, sets its owner and adds it to the list; the returned pointer serves to fill in
// the entry afterwards.
template <class T, class TList> T* NewEntry(TList& List)
{
    T* entry = kvld::NewObject<T>();
    entry->SetOwner(&List);
    List.Add(entry);
    return entry;
}

// A small project: two floors, one axis net, two sheets (one with a work area),
// two component summaries over components of the first storey and one secondary
// summary.
struct TExamProject {
    // The project already exists when this body runs, because FProject is made by its own member
    // initialiser.
    TExamProject()
    {
        TCaProject& p = *FProject;
        p.SetName("办公楼");
        p.Options().DesignElevation = -0.45;
        p.Options().EavesHeight = 12.6;

        TCaCompBusiType& types = p.GetCompTypeList();
        AddFloor(types.GetFloorList(), "0", "基础层", 1500);
        // One entry for two storeys: the answer lists floors 0, 1 and 2 with heights 1500, 3000
        // and 3000.
        AddFloor(types.GetFloorList(), "1-2", "标准层", 3000);
        for (int i = 0; i < 3; ++i)
            NewEntry<TCaInterFloor>(types.GetInterFloorList());

        auto* net = NewEntry<TCaBaseAxisNet>(*p.GetAxisNetList());
        net->SetRotateAngle(30);
        // The first axis has interval 0 and yields no distance in the answer: three axes below
        // give 3600 and 4200, two on the left give 6000.
        for (double interval : {0.0, 3600.0, 4200.0})
            NewEntry<TCaBaseAxis>(net->GetDownAxisList())->SetAxisInterVal(interval);
        for (double interval : {0.0, 6000.0})
            NewEntry<TCaBaseAxis>(net->GetLeftAxisList())->SetAxisInterVal(interval);

        // Only an X extent is set on this sheet, while the second one gets both X and Y. The
        // answer counts one work area.
        NewEntry<TCaBluePrint>(*p.GetBluePrintList())->GetWorkspaceData().EndPoint().X = 100;
        TCaWorkspaceData& area = NewEntry<TCaBluePrint>(*p.GetBluePrintList())->GetWorkspaceData();
        area.EndPoint().X = 42000;
        area.EndPoint().Y = 18000;

        auto* components = static_cast<kvld::test::TPlainList*>(p.AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
        auto* far = NewEntry<TCaFartherCompSummary>(*p.GetFarCompSummaryList());
        // The secondary summary appears in the answer under this sub-class.
        far->SetCompSubClass("框架柱");
        auto* columns = NewEntry<TCaCompSummary>(*p.GetCompSummaryList());
        columns->AddSumCond("清单实体");
        far->AddCompSummary(columns);
        // The volumes add up to 1.2800004, which the answer gives as 1.28, so the sum is rounded
        // on the way.
        for (double volume : {0.6400004, 0.64}) {
            auto* column = components->AddNew<kvld::test::TTestComponent>();
            column->FloorName = "1层";
            column->SubClass = "框架柱";
            column->Quantities["清单实体"] = volume;
            columns->AddRelatedComp(column);
        }
        // Not added to the secondary summary: the slab is counted among the components of its
        // floor but is absent from the secondary list.
        auto* slabs = NewEntry<TCaCompSummary>(*p.GetCompSummaryList());
        auto* slab = components->AddNew<kvld::test::TTestComponent>();
        slab->FloorName = "1层";
        slab->SubClass = "有梁板";
        slabs->AddRelatedComp(slab);
    }

    static void AddFloor(TCaFloorList& List, const char* FloorNo, const char* Name, double Height)
    {
        TCaFloor* floor = List.AddNewFloor();
        floor->SetFloorNo(FloorNo);
        floor->SetName(Name);
        floor->SetHeight(Height);
    }

    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
};

std::string Attr(const TXmlNode& Node, std::string_view Name)
{
    // Preset so that a missing attribute can be told from an empty one in a failed check.
    std::string value = "(none)";
    Node.GetAttribute(Name, value);
    return value;
}

std::vector<std::string> Values(const TXmlNode& Node, std::string_view AttrName)
{
    // One entry per direct child in document order, so a comparison checks number and order along
    // with the values.
    std::vector<std::string> values;
    for (const TXmlNode& child : Node.Children())
        values.push_back(Attr(child, AttrName));
    return values;
}

TEST(ProjectExamSource, TheStandardAnswerOfAProjectCarriesItsKeyFigures)
{
    TExamProject project;
    TCaLoadOrSavePrjResultData data;
    data.SetWritePoints(true);
    // Returns 1 when the answer was written; the project is passed in, so no open document is
    // needed.
    ASSERT_EQ(BuildGradeContent(&data, false, true, *project.FProject, nullptr), 1);

    // Without a second text the element name alone decides; with one, the node's NM must match
    // too. That tells one floor or sub-class from its siblings.
    const auto find = [&](std::string_view Name, std::string_view Nm = {}) {
        return data.FindNode({}, Name, true, Nm, Nm.empty() ? std::string_view() : "NM");
    };
    EXPECT_EQ(Attr(data.Document().Root(), "PrjType"), "办公楼");
    EXPECT_EQ(Attr(find("LCS"), "Value"), "3");
    EXPECT_EQ(Attr(find("SWSJDPBG"), "Value"), "-0.45");
    EXPECT_EQ(Attr(find("YG"), "Value"), "12.6");
    // The floor-number texts are expanded into their floors.
    EXPECT_EQ(Values(find("FloorList"), "NM"), (std::vector<std::string>{"0层", "1层", "2层"}));
    EXPECT_EQ(Values(find("FloorList"), "Value"), (std::vector<std::string>{"1500", "3000", "3000"}));
    EXPECT_EQ(Attr(find("WorkSpace"), "Value"), "1");

    EXPECT_EQ(Attr(find("ANC"), "Value"), "1");
    EXPECT_EQ(Attr(find("TA"), "Value"), "30");
    EXPECT_EQ(Values(find("ADown"), "NM"), (std::vector<std::string>{"轴距1", "轴距2"}));
    EXPECT_EQ(Values(find("ADown"), "Value"), (std::vector<std::string>{"3600", "4200"}));
    EXPECT_EQ(Values(find("ALeft"), "Value"), (std::vector<std::string>{"6000"}));
    // No axis was put on the upper side; the node is there without children.
    EXPECT_TRUE(find("AUp").Children().empty());

    const TXmlNode floor = find("Floor", "1层");
    EXPECT_EQ(Values(find("CompSumList"), "NM"), (std::vector<std::string>{"1层"}));
    EXPECT_EQ(Values(floor, "NM"), (std::vector<std::string>{"框架柱", "有梁板"}));
    // Two columns and one slab belong to this floor, counted by sub-class.
    EXPECT_EQ(Values(floor, "Value"), (std::vector<std::string>{"2", "1"}));

    EXPECT_EQ(Values(find("FarCompSumList"), "NM"), (std::vector<std::string>{"框架柱"}));
    EXPECT_EQ(Attr(find("FarCompSum", "框架柱"), "Value"), "1.28");
}

} // namespace

namespace {

TEST(ProjectExamSource, TheWriterReadsTheProjectOfTheOpenDocument)
{
    // A fresh context has no open document yet, so the first call finds no project and returns 0.
    kvld::test::TFreshAppContext context;
    TCaLoadOrSavePrjResultData data;
    data.SetWritePoints(true);
    EXPECT_EQ(BuildGradeContent(&data, false, true, nullptr), 0);

    context.NewDocument().GetProject()->SetName("住宅楼");
    ASSERT_EQ(BuildGradeContent(&data, false, true, nullptr), 1);
    EXPECT_EQ(Attr(data.Document().Root(), "PrjType"), "住宅楼");
    // Without an object to write into the call returns 0, even with a document open.
    EXPECT_EQ(BuildGradeContent(nullptr, false, true, nullptr), 0);
}

} // namespace
