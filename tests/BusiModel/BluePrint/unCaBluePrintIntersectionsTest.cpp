// The links of touching plan shapes across the sheets of a floor, and of the
// foundation members of the foundation floor with the pillars standing on
// them: which shapes take part, the height test with its tolerance, dead
// entries, and the refresh of one shape.
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/kvldFoundationLinksPass.h"
#include "BusiModel/LineArea/unCaParasiticPoint.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Rules/kvldDeductionModelIntf.h"
#include "BusiModel/Shapes/ShapeTestSupport.h"
#include "BusiModel/Shapes/kvldTouchCandidates.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"
#include "support/BluePrintComponentStub.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using kvld::test::TPlainList;

// A floor instance that reports an elevation range, or none.
class TElevationInstance : public TCaBaseItem, public kvld::IDeductionComponent {
    KVLD_CLASS(TElevationInstance, TCaBaseItem)

public:
    double Top = 0;
    double Bottom = 0;
    std::string FloorNo;
    // Answers false unless the top lies above the bottom. An instance left at its defaults, 0 and
    // 0, thus reports no range.
    bool GetTopBottomElevation(double& ATop, double& ABottom, bool& Stale) override
    {
        ATop = Top;
        ABottom = Bottom;
        Stale = false;
        return Top > Bottom;
    }
    std::string GetFloorNo() override { return FloorNo; }
    TCaDeductItemScratchpad* GetDeductScratchpad() override { return nullptr; }
};

// A sheet component of a sub-class with at most one floor instance.
class TSheetComponent : public kvld::test::TTestComponent2, public kvld::test::TBluePrintComponentStub {
public:
    TCaDigitizerShape* Shape = nullptr;
    TElevationInstance* Instance = nullptr;
    std::string GetCompCategory() override { return Category; }
    std::string GetCompSubClass() override { return SubClass; }
    double GetLineWidth() override { return 0; }
    TObject* GetAddedDigitizerShape() override { return Shape; }
    // Compares the floor text exactly and gives null both for another storey and for a component
    // without an instance. Tests use the null to stand for a pillar that has no elevation.
    TObject* FindFloorComponentOverlapping(std::string_view FloorText) override
    {
        return Instance && Instance->FloorNo == FloorText ? Instance : nullptr;
    }
};

struct TRange {
    double Bottom;
    double Top;
};

// A project with its sheets; one for each case where a table needs many.
struct TSheets {
    std::unique_ptr<TCaProject> Project = kvld::MakeObject<TCaProject>();
    // The project adopts this list, so the components made in it live as long as the project, and
    // the pointer must not outlast it.
    TPlainList* Components = static_cast<TPlainList*>(Project->AdoptList(kvld::NewObject<TPlainList>()));
    TCaBluePrint* Foundation = nullptr; // maps the foundation floor "0"
    TCaBluePrint* First = nullptr;      // maps the first storey "1"

    // Storeys "0" (基础层) and "1" (首层) with their component floors.
    TSheets()
    {
        kvld::RegisterShapeGraphicClasses();
        Project->CreateDefaultFloors();
        Foundation = AddSheet("0", "基础层");
        First = AddSheet("1", "首层");
    }
    // Adds a floor record on every call, even for a number already there. Two calls with "1" give
    // two sheets that count as sheets of one floor.
    TCaBluePrint* AddSheet(const char* FloorNo, const char* FloorType)
    {
        TCaFloor* floor = Project->GetCompTypeList().GetFloorList().AddNewFloor();
        floor->SetFloorNo(FloorNo);
        floor->SetFloorType(FloorType);
        TCaBluePrint* sheet = kvld::test::AddFloorSheet(*Project, FloorNo);
        sheet->GetMapToFloor()->AddFloor(*floor);
        return sheet;
    }
    TCaDigitizerShape* Place(TCaBluePrint& Sheet, const char* SubClass, double X1, double Y1, double X2, double Y2,
                             std::optional<TRange> Range = std::nullopt)
    {
        // Uses the sub-class as category too, which is enough where links depend on the sub-class
        // alone. Host searches compare categories and call PlaceKind.
        return PlaceKind(Sheet, SubClass, SubClass, X1, Y1, X2, Y2, Range);
    }
    // Builds a component with a section below it, an elevation instance if a range is given, and a
    // rectangle on the sheet. The parts are joined by ID path and floor number, so the order
    // matters: the section must exist before the shape can name it.
    TCaDigitizerShape* PlaceKind(TCaBluePrint& Sheet, const char* Category, const char* SubClass, double X1,
                                 double Y1, double X2, double Y2, std::optional<TRange> Range = std::nullopt)
    {
        auto* component = Components->AddNew<TSheetComponent>();
        component->Category = Category;
        component->SubClass = SubClass;
        auto* section = component->AddNew<TPlainList>()->AddNew<kvld::test::TTestSection>();
        if (Range) {
            component->Instance = component->AddNew<TElevationInstance>();
            // The number comes from the sheet's own map, so the instance is found only when that
            // storey is asked for.
            component->Instance->FloorNo = Sheet.GetMapToFloor()->GetFloorNo();
            component->Instance->Bottom = Range->Bottom;
            component->Instance->Top = Range->Top;
        }
        component->Shape = kvld::test::AddRectShape(Sheet, SubClass, X1, Y1, X2, Y2);
        // This path is what leads from the shape back to its component; ComponentOf and the kind
        // tests depend on it.
        component->Shape->SetSectionShapeIdPath(section->GetIDPath());
        return component->Shape;
    }
    // A link counts only if both shapes hold it, so a rebuild that wrote just one side would fail.
    static bool Linked(TCaDigitizerShape* A, TCaDigitizerShape* B)
    {
        return A->GetIntersectShapes()->IndexOfShape(B) >= 0 && B->GetIntersectShapes()->IndexOfShape(A) >= 0;
    }
    static int LinkCount(TCaDigitizerShape* Shape) { return Shape->GetIntersectShapes()->GetCount(); }
    // Keeps the order of the entries, and any duplicates, so comparing it with an expected vector
    // checks more than membership.
    static std::vector<TCaDigitizerShape*> LinksOf(TCaDigitizerShape* Shape)
    {
        std::vector<TCaDigitizerShape*> links;
        for (int i = 0; i < LinkCount(Shape); ++i)
            links.push_back(Shape->GetIntersectShapes()->GetShape(i));
        return links;
    }
    // What a search of every shape of the sheets finds, in their order.
    static std::vector<TCaDigitizerShape*> TouchingIn(const std::vector<TCaBluePrint*>& Sheets,
                                                      TCaDigitizerShape* Shape)
    {
        // The slow reference for the quicker searches: every plan shape of every given sheet is
        // tried with ShapesTouch, without looking at boxes first.
        std::vector<TCaDigitizerShape*> touching;
        for (TCaBluePrint* sheet : Sheets) {
            std::vector<TCaDigitizerShape*> all;
            sheet->CollectPlanShapes(all);
            for (TCaDigitizerShape* other : all)
                if (other != Shape && ShapesTouch(Shape, other))
                    touching.push_back(other);
        }
        return touching;
    }
    static TObject* ComponentOf(TCaDigitizerShape* Shape) { return Shape->GetPrjComponent(); }
};

struct BluePrintIntersections : ::testing::Test, TSheets {};

} // namespace

KVLD_DEFINE_CLASS(TElevationInstance, TCaBaseItem, nullptr, {})

TEST_F(BluePrintIntersections, FoundationsLinkWithThePillarsTheyTouchAndMeetInHeight)
{
    // The footing's top is at -500. A pillar from -499.995 is 0.005 above it and still links, one
    // from -499 is 1 above and does not, so the tolerance lies somewhere between the two.
    const TRange footing{-1500, -500};
    TCaDigitizerShape* base = Place(*Foundation, "独立基础", 0, 0, 1000, 1000, footing);
    struct TCase {
        const char* Name;
        const char* SubClass;
        double X;
        std::optional<TRange> Range;
        bool Linked;
    };
    const TCase cases[] = {
        {"standing on the top", "砼柱", 300, TRange{-500, 3000}, true},
        {"0.005 above the top counts as on it", "构造柱", 300, TRange{-499.995, 3000}, true},
        {"reaching down into it", "砼柱", 300, TRange{-1000, 3000}, true},
        {"1 above the top", "砼柱", 300, TRange{-499, 3000}, false},
        {"apart in plan", "砼柱", 5000, TRange{-500, 3000}, false},
        {"without an instance on the storey", "砼柱", 300, std::nullopt, false},
        {"no pillar kind", "砖柱", 300, TRange{-500, 3000}, false},
    };
    std::vector<TCaDigitizerShape*> pillars;
    for (const TCase& c : cases)
        pillars.push_back(Place(*First, c.SubClass, c.X, 300, c.X + 400, 700, c.Range));
    // A pillar drawn on the foundation sheet is no pillar of the storey above.
    TCaDigitizerShape* low = Place(*Foundation, "砼柱", 300, 300, 700, 700, TRange{-500, 0});

    Foundation->RebuildFoundationIntersections();
    for (std::size_t i = 0; i < pillars.size(); ++i)
        EXPECT_EQ(Linked(base, pillars[i]), cases[i].Linked) << cases[i].Name;
    EXPECT_FALSE(Linked(base, low));
}

TEST_F(BluePrintIntersections, NoFoundationLinksWithoutTheTwoStoreysOrFromAnUnrelatedSheet)
{
    // The pair would link if asked from the right sheet, as it touches in plan and meets at -500.
    // The zero counts below therefore come from the sheet and the storeys, not from the shapes.
    TCaDigitizerShape* base = Place(*Foundation, "桩承台", 0, 0, 1000, 1000, TRange{-1500, -500});
    TCaDigitizerShape* pillar = Place(*First, "砼柱", 300, 300, 700, 700, TRange{-500, 3000});
    TCaBluePrint* upper = AddSheet("2", "普通层");

    upper->RebuildFoundationIntersections();
    EXPECT_EQ(LinkCount(base), 0) << "the sheet maps neither storey's type";
    EXPECT_FALSE(upper->MapsFloorType(""));
    EXPECT_TRUE(First->MapsFloorType("首层"));

    TCaBuildingFloorList& storeys = *Project->GetBuildingFloorList();
    // Deletes from the end until one storey is left. With no second storey to stand on the
    // foundation, both the rebuild and the refresh have to leave the pair unlinked.
    while (storeys.GetCount() > 1)
        storeys.Delete(storeys.GetCount() - 1);
    Foundation->RebuildFoundationIntersections();
    First->RefreshFoundationIntersections(pillar);
    EXPECT_EQ(LinkCount(base), 0) << "a single building storey";
}

TEST_F(BluePrintIntersections, TheFoundationRebuildDropsDeadEntriesWhereverTheyStand)
{
    TCaDigitizerShape* beam = Place(*Foundation, "基础梁", 0, 0, 6000, 400, TRange{-1500, -500});
    TCaDigitizerShape* pillar = Place(*First, "砼柱", 0, 0, 400, 400, TRange{-500, 3000});
    TCaDigitizerShape* keeper = Place(*Foundation, "现浇板", 0, 0, 100, 100);
    std::vector<TCaDigitizerShape*> others;
    for (int i = 0; i < 4; ++i)
        others.push_back(Place(*First, "现浇板", 9000, 9000, 9100, 9100));
    // The first, the third and the last entry of the beam die, and the
    // pillar's only one.
    for (TObject* entry : {others[0], static_cast<TCaDigitizerShape*>(keeper), others[1], others[2]})
        beam->GetIntersectShapes()->AddShape(entry);
    // The pillar gets a single entry that will die, the case in which the list is empty after
    // cleaning and before the new link.
    pillar->GetIntersectShapes()->AddShape(others[3]);
    // The extracted shapes are kept alive here, yet their entries answer null: leaving the list is
    // enough to make an entry dead.
    std::vector<std::unique_ptr<TObject>> gone;
    for (TCaDigitizerShape* other : others)
        gone.emplace_back(First->GetShapeList()->Extract(other));
    // Dead entries are not removed by the extraction itself: the count is still 4, with 0, 2 and 3
    // dead. The last two are neighbours, which a forward removal that skips an index would get
    // wrong.
    ASSERT_EQ(LinkCount(beam), 4);
    ASSERT_EQ(beam->GetIntersectShapes()->GetShape(0), nullptr);
    ASSERT_EQ(pillar->GetIntersectShapes()->GetShape(0), nullptr);

    Foundation->RebuildFoundationIntersections();
    for (TCaDigitizerShape* shape : {beam, pillar})
        for (int i = 0; i < LinkCount(shape); ++i)
            EXPECT_NE(shape->GetIntersectShapes()->GetShape(i), nullptr) << shape->GetName() << " " << i;
    // The survivor stood at index 1 and moves to 0 once the dead entry before it is gone.
    EXPECT_EQ(beam->GetIntersectShapes()->IndexOfShape(keeper), 0) << "a living entry stays";
    EXPECT_TRUE(Linked(beam, pillar));
}

// Every storey standing on the second shares its type, so its pillars are
// among those the foundation links consider; only the second storey's meet
// the foundation in height. A refresh of either end and the rebuilds of a
// whole recalculation (each sheet in turn, within one pass) must make the
// links a test of every foundation member against every pillar gives, in
// the sheets' order, and drop those standing before.
TEST_F(BluePrintIntersections, FoundationLinksUnderSeveralStoreysOfTheSecondsTypeAreThoseOfEveryPair)
{
    struct TMember {
        const char* SubClass;
        double X1, Y1, X2, Y2;
        TRange Range;
    };
    struct TPillar {
        int Storey; // 0 the second storey "1", 1 and 2 the storeys "2" and "3" of its type
        const char* SubClass;
        double X, Y;
        std::optional<TRange> Range;
        bool LinkedBefore; // to the first member, as an earlier layout left it
    };
    struct TLayout {
        const char* Name;
        std::vector<TMember> Members;
        std::vector<TPillar> Pillars;
    };
    // The two ranges meet exactly at -500, so a pillar with the standing range rests on a member
    // with the footing range.
    const TRange footing{-1500, -500};
    const TRange standing{-500, 3000};
    const TLayout layouts[] = {
        {"footings under the pillars of every storey",
         {{"独立基础", 0, 0, 1000, 1000, footing}, {"桩承台", 6000, 0, 7000, 1000, footing}},
         {{0, "砼柱", 300, 300, standing, false}, {1, "砼柱", 300, 300, TRange{2500, 6000}, false},
          {2, "砼柱", 300, 300, TRange{5500, 9000}, false}, {0, "构造柱", 6300, 300, standing, false},
          {1, "砼柱", 6300, 300, standing, false}}},
        {"a foundation beam under a row, links of the upper storeys left from before",
         {{"基础梁", 0, 0, 12000, 400, footing}},
         {{1, "砼柱", 0, 0, standing, true}, {0, "砼柱", 0, 0, standing, false}, {2, "构造柱", 6000, 0, standing, true},
          {0, "砼柱", 12000, 0, TRange{0, 3000}, true}, {0, "砼柱", 20000, 0, standing, false}}},
        {"members apart in plan or height, pillars without an instance",
         {{"独立基础", 0, 0, 1000, 1000, TRange{-3000, -2000}}, {"桩承台", 3000, 0, 4000, 1000, footing},
          {"独立基础", 9000, 0, 10000, 1000, footing}},
         {{0, "砼柱", 300, 300, standing, false}, {0, "砼柱", 3300, 300, std::nullopt, true},
          {1, "砼柱", 3300, 300, std::nullopt, false}, {0, "砖柱", 9300, 300, standing, false},
          {0, "砼柱", 9300, 300, standing, true}}},
    };
    for (const TLayout& layout : layouts) {
        // A fresh project for each layout, so that no shape or link is carried from one to the
        // next.
        TSheets fixture;
        // The added storeys carry other numbers but the type 首层 of the second storey, and it is by
        // the type that their pillars become candidates.
        std::vector<TCaBluePrint*> storeys{fixture.First, fixture.AddSheet("2", "首层"), fixture.AddSheet("3", "首层")};
        std::vector<TCaDigitizerShape*> members;
        for (const TMember& m : layout.Members)
            members.push_back(fixture.Place(*fixture.Foundation, m.SubClass, m.X1, m.Y1, m.X2, m.Y2, m.Range));
        std::vector<TCaDigitizerShape*> pillars(layout.Pillars.size());
        std::map<TCaDigitizerShape*, TCaBluePrint*> sheetOf;
        // Placed sheet by sheet: their order is that of the sheets' lists.
        for (int storey = 0; storey < 3; ++storey)
            for (std::size_t i = 0; i < layout.Pillars.size(); ++i)
                if (const TPillar& p = layout.Pillars[i]; p.Storey == storey) {
                    pillars[i] = fixture.Place(*storeys[storey], p.SubClass, p.X, p.Y, p.X + 400, p.Y + 400, p.Range);
                    sheetOf[pillars[i]] = storeys[storey];
                }
        // The candidates in the order the links should have: sheet by sheet, then by placing.
        // Brick pillars are left out because they are no pillar kind for foundations.
        std::vector<TCaDigitizerShape*> pillarsInOrder;
        for (TCaBluePrint* sheet : storeys)
            for (TCaDigitizerShape* pillar : pillars)
                if (sheetOf[pillar] == sheet && std::string_view(pillar->GetCompSubClass()) != "砖柱")
                    pillarsInOrder.push_back(pillar);
        // The member is always the first argument, so a pair is judged the same whichever end is
        // being refreshed.
        const auto meet = [&](TCaDigitizerShape* Member, TCaDigitizerShape* Pillar) {
            return fixture.Foundation->ElevationsOverlap(Member, Pillar) && ShapesTouch(Member, Pillar);
        };
        // Gives the links a shape should have by trying every pair. A member is held against all
        // candidate pillars, a pillar against all members, and a brick pillar expects none.
        const auto expectedOf = [&](TCaDigitizerShape* Shape) {
            std::vector<TCaDigitizerShape*> expected;
            const bool isMember = std::find(members.begin(), members.end(), Shape) != members.end();
            if (!isMember && std::string_view(Shape->GetCompSubClass()) == "砖柱")
                return expected;
            for (TCaDigitizerShape* other : isMember ? pillarsInOrder : members)
                if (isMember ? meet(Shape, other) : meet(other, Shape))
                    expected.push_back(other);
            return expected;
        };
        // Run between the phases, so that each one has to make its links itself instead of finding
        // those of the phase before.
        const auto clearAll = [&] {
            for (TCaDigitizerShape* shape : members)
                shape->ClearIntersectShapes();
            for (TCaDigitizerShape* shape : pillars)
                shape->ClearIntersectShapes();
        };
        int made = 0;
        for (std::size_t i = 0; i < pillars.size(); ++i) {
            // The old link is planted right before the refresh. If the pair does not meet, the
            // refresh has to drop it; if it does, it must not appear twice.
            if (layout.Pillars[i].LinkedBefore)
                members.front()->AddIntersectShape(pillars[i]);
            sheetOf[pillars[i]]->RefreshFoundationIntersections(pillars[i]);
            EXPECT_EQ(LinksOf(pillars[i]), expectedOf(pillars[i])) << layout.Name << ": pillar " << i;
            made += LinkCount(pillars[i]);
        }
        clearAll();
        for (std::size_t i = 0; i < members.size(); ++i) {
            fixture.Foundation->RefreshFoundationIntersections(members[i]);
            EXPECT_EQ(LinksOf(members[i]), expectedOf(members[i])) << layout.Name << ": member " << i;
        }
        clearAll();
        {
            // The pass lasts for this block. Every sheet is rebuilt in turn inside it, and the
            // exact comparison afterwards would show a link made twice or lost to a later sheet's
            // rebuild.
            kvld::TFoundationLinksPass pass;
            fixture.Foundation->RebuildFoundationIntersections();
            for (TCaBluePrint* sheet : storeys)
                sheet->RebuildFoundationIntersections();
        }
        for (std::size_t i = 0; i < members.size(); ++i)
            EXPECT_EQ(LinksOf(members[i]), expectedOf(members[i])) << layout.Name << ": rebuilt member " << i;
        for (std::size_t i = 0; i < pillars.size(); ++i)
            EXPECT_EQ(LinksOf(pillars[i]), expectedOf(pillars[i])) << layout.Name << ": rebuilt pillar " << i;
        // The pass ends with its run: a rebuild after it links again.
        clearAll();
        // A single rebuild from the topmost sheet has to restore the links of all members, since
        // that sheet maps the type of the second storey.
        storeys.back()->RebuildFoundationIntersections();
        for (std::size_t i = 0; i < members.size(); ++i)
            EXPECT_EQ(LinksOf(members[i]), expectedOf(members[i])) << layout.Name << ": after the pass " << i;
        // Guards against a layout in which nothing meets, where every comparison would be between
        // empty lists.
        EXPECT_GT(made, 0) << layout.Name;
    }
}

TEST_F(BluePrintIntersections, TheRebuildLinksTheShapesOfSheetsSharingAFloor)
{
    TCaBluePrint* second = AddSheet("1", "首层");
    TCaDigitizerShape* slab = Place(*First, "现浇板", 0, 0, 1000, 1000);
    TCaDigitizerShape* beam = Place(*second, "框架梁", 900, 0, 3000, 300);
    TCaDigitizerShape* apart = Place(*second, "框架梁", 5000, 5000, 6000, 5300);
    TCaDigitizerShape* resting = Place(*second, "砼墙", 0, 0, 300, 3000);
    // This wall overlaps the slab from 0 to 300, so the flag alone keeps the two unlinked.
    resting->SetTakesPartInIntersections(false);
    // Covers the same square as the slab, so in plan they touch fully; it must still link with the
    // pillar and not with the slab.
    TCaDigitizerShape* base = Place(*Foundation, "独立基础", 0, 0, 1000, 1000, TRange{-1500, -500});
    TCaDigitizerShape* pillar = Place(*First, "砼柱", 300, 300, 700, 700, TRange{-500, 3000});
    // A link between shapes that lie apart, planted so that the rebuild has something to clear.
    slab->AddIntersectShape(apart);

    First->RebuildIntersections();
    EXPECT_TRUE(Linked(slab, beam));
    EXPECT_TRUE(Linked(slab, pillar));
    EXPECT_FALSE(Linked(slab, apart)) << "stale links are cleared";
    EXPECT_FALSE(Linked(slab, resting)) << "a shape kept out is not linked";
    EXPECT_FALSE(Linked(slab, base)) << "the foundation floor is another floor";
    EXPECT_TRUE(Linked(base, pillar)) << "the foundation links are rebuilt too";
}

// The rebuild looks only at shapes whose boxes meet: it must still link
// exactly the pairs that touch, edges that meet and shapes within the touch
// tolerance included, a shape over many others and thin ones alike.
TEST_F(BluePrintIntersections, TheRebuildLinksExactlyThePairsThatTouch)
{
    std::vector<TCaDigitizerShape*> shapes;
    // A row of blocks, each 1000 wide: touching at an edge, 0.00005 apart
    // (within the tolerance), 0.5 apart and 2 apart.
    double x = 0;
    for (const double gap : {0.0, 0.00005, 0.5, 2.0, 0.0, 0.5})
        for (int row = 0; row < 3; ++row) {
            // Each block stands one row higher and further right than the one before, so
            // neighbours meet at corners. With gap 0 the first ends at 1000, 1000, where the
            // second begins; with gap 0.5 it stops at y 999.5 and the next starts at x 1000.5.
            shapes.push_back(Place(*First, "砼墙", x, row * 1000.0, x + 1000, row * 1000.0 + 1000 - gap));
            x += 1000 + gap;
        }
    // A slab over the whole row, a thin strip along its top edge and one far off.
    shapes.push_back(Place(*First, "现浇板", 500, 500, x - 500, 2500));
    // The strip starts at y 3000, the upper edge of the third row, and meets a block there only if
    // that block's gap is within the tolerance.
    shapes.push_back(Place(*First, "框架梁", 0, 3000, x, 3001));
    shapes.push_back(Place(*First, "框架梁", 100000, 100000, 101000, 100300));
    First->RebuildIntersections();
    int touching = 0;
    // Takes each pair once; Linked looks at both directions, so the reverse order needs no second
    // test.
    for (std::size_t i = 0; i < shapes.size(); ++i)
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
            const bool touches = ShapesTouch(shapes[i], shapes[j]);
            touching += touches;
            EXPECT_EQ(Linked(shapes[i], shapes[j]), touches) << i << " " << j;
        }
    // Requires more touching pairs than shapes, so that the test cannot pass on a layout with
    // hardly any contact.
    EXPECT_GT(touching, static_cast<int>(shapes.size()));
}

TEST_F(BluePrintIntersections, RefreshingOneShapeRenewsItsFoundationAndSameFloorLinks)
{
    TCaDigitizerShape* base = Place(*Foundation, "独立基础", 0, 0, 1000, 1000, TRange{-1500, -500});
    TCaDigitizerShape* pillar = Place(*First, "砼柱", 300, 300, 700, 700, TRange{-500, 3000});
    TCaDigitizerShape* slab = Place(*First, "现浇板", 0, 0, 1000, 1000);

    // A refresh asked of a sheet that does not hold the shape does nothing, not even for the
    // foundation links that sheet takes part in.
    Foundation->RefreshIntersectionsOf(pillar);
    EXPECT_EQ(LinkCount(pillar), 0) << "a shape of another sheet";

    First->RefreshIntersectionsOf(pillar);
    EXPECT_TRUE(Linked(pillar, base));
    EXPECT_TRUE(Linked(pillar, slab));

    // Raised off the foundation, the foundation drops the link at its own
    // refresh.
    dynamic_cast<TSheetComponent*>(pillar->GetPrjComponent())->Instance->Bottom = 0;
    // The pillar now starts at 0, which is 500 above the footing's top. Only the footing is
    // refreshed, so the stale link has to go from both ends although the pillar is not touched.
    Foundation->RefreshIntersectionsOf(base);
    EXPECT_FALSE(Linked(base, pillar));
}

// Refreshing one shape reads boxes before kinds: each shape must still be
// linked to exactly what ShapesTouch accepts of the shapes of its floor's
// sheets, in their order, on a jittered grid of pillars and walls (edges
// meeting, overlapping and a little apart), a slab over many of them, a
// shape of a second sheet of the floor, and an opening hung on a wall far
// from its vertices.
TEST_F(BluePrintIntersections, RefreshingAShapeLinksWhatTouchesItInSheetOrder)
{
    TCaBluePrint* second = AddSheet("1", "首层");
    // A fixed seed, so that a failure comes back on the next run with the same library.
    std::mt19937 random(76);
    std::uniform_real_distribution<double> jitter(-1.0, 1.0);
    std::vector<TCaDigitizerShape*> shapes;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            const double x = i * 1000 + jitter(random);
            const double y = j * 1000 + jitter(random);
            shapes.push_back(Place(*First, (i + j) % 3 == 0 ? "砼柱" : "砼墙", x, y, x + 1000 + jitter(random),
                                   y + 1000 + jitter(random)));
        }
    // The order of adding matters: the grid takes indices 0 to 35, the slab is 36, the second
    // sheet's beam 37, the door 38 and the hole 39. Later lines pick shapes by these numbers.
    shapes.push_back(Place(*First, "现浇板", 1500, 1500, 4500, 4500));
    shapes.push_back(Place(*second, "框架梁", 2000, -300, 4000, 0));
    // Index 7 is the cell i 1, j 1. As 1 + 1 is no multiple of 3 it is a wall and not a pillar,
    // and it lies inside the grid.
    TCaDigitizerShape* wall = shapes[7];
    for (const char* opening : {"门", "洞"}) {
        TCaDigitizerShape* hung = Place(*First, opening, 50000, 50000, 50900, 50100);
        // The corners of the rectangle are dropped and replaced by two points far from the wall,
        // the first of which depends on the wall. A search by vertices or boxes alone would miss
        // the pair.
        hung->GetPointList()->Clear();
        auto* foot = dynamic_cast<TCaBaseParasiticPoint*>(
            hung->GetPointList()->GetPoint(hung->AddPoint(&TCaParasiticPoint::StaticClassInfo(), 50000, 50000)));
        ASSERT_NE(foot, nullptr);
        foot->SetFirstPoint(dynamic_cast<TCaDigitizerPoint*>(wall->GetPointList()->GetPoint(0)));
        foot->SetSecondPoint(dynamic_cast<TCaDigitizerPoint*>(wall->GetPointList()->GetPoint(1)));
        // The dependence is entered at both ends: the point names two vertices of the wall, and
        // the wall lists the point's path. The assertion on the host shape confirms that the two
        // are joined.
        wall->AddParasiticPointPath(foot->GetIDPath());
        hung->AddPoint(nullptr, 50900, 50000);
        ASSERT_EQ(hung->GetHostShape(), wall);
        shapes.push_back(hung);
    }
    int linked = 0;
    for (TCaDigitizerShape* shape : shapes) {
        TCaBluePrint* sheet = shape == shapes[37] ? second : First;
        std::vector<TCaBluePrint*> sheets;
        sheet->GetSameFloorBluePrints(sheets);
        ASSERT_EQ(sheets.size(), 2U);
        // Worked out before the refresh, so the expectation cannot be influenced by what the
        // refresh writes.
        const std::vector<TCaDigitizerShape*> expected = TouchingIn(sheets, shape);
        sheet->RefreshIntersectionsOf(shape);
        const std::vector<TCaDigitizerShape*> links = LinksOf(shape);
        EXPECT_EQ(links, expected) << shape->GetName();
        linked += static_cast<int>(links.size());
    }
    EXPECT_GT(linked, static_cast<int>(shapes.size()) * 3);
    // The hole hangs on the same wall at the same points, yet the door must not be linked to it.
    EXPECT_EQ(LinkCount(shapes[38]), 1) << "the door with its wall alone";
}

TEST_F(BluePrintIntersections, RefreshesBetweenMovesAdditionsAndReorderingsLinkWhatAFullSearchFinds)
{
    TCaBluePrint* second = AddSheet("1", "首层");
    std::mt19937 random(1976);
    // Gives a whole number from 0 to N - 1, so N has to be at least 1; the callers below ask about
    // lists only when they hold something or add 1.
    const auto below = [&](int N) { return std::uniform_int_distribution<int>(0, N - 1)(random); };
    std::vector<TCaDigitizerShape*> shapes;
    std::map<TCaDigitizerShape*, TCaBluePrint*> sheets;
    // Places a shape with its corner on a 700 grid from 0 to 7700 and sides of 400 to 1299, so
    // many overlap. About one in four goes to the second sheet.
    const auto place = [&] {
        const double x = below(12) * 700.0;
        const double y = below(12) * 700.0;
        TCaBluePrint& sheet = below(4) == 0 ? *second : *First;
        shapes.push_back(Place(sheet, below(3) == 0 ? "砼柱" : "砼墙", x, y, x + 400 + below(900), y + 400 + below(900)));
        sheets[shapes.back()] = &sheet;
    };
    for (int i = 0; i < 60; ++i)
        place();
    const auto sheetOf = [&](TCaDigitizerShape* Shape) { return sheets.at(Shape); };
    const auto refreshAndCompare = [&](TCaDigitizerShape* Shape) {
        // The full search goes through the first sheet and then the second for every shape,
        // whichever sheet it is on, so the links must have that order too.
        const std::vector<TCaDigitizerShape*> expected = TouchingIn({First, second}, Shape);
        sheetOf(Shape)->RefreshIntersectionsOf(Shape);
        return LinksOf(Shape) == expected;
    };
    for (TCaDigitizerShape* shape : shapes)
        ASSERT_TRUE(refreshAndCompare(shape));
    // Unchanged, each refresh reads again only the box of the shape refreshed.
    const std::uint64_t reads = kvld::KeptShapeBoxReads();
    for (TCaDigitizerShape* shape : shapes)
        ASSERT_TRUE(refreshAndCompare(shape));
    // One read per refresh is allowed. A refresh that read its neighbours' boxes again would go
    // well past the number of shapes.
    EXPECT_LE(kvld::KeptShapeBoxReads() - reads, shapes.size());
    // Shapes currently outside their list. They stay in the pool of shapes, so every action below
    // first asks whether the shape is in the list.
    std::vector<TCaDigitizerShape*> taken;
    int compared = 0;
    for (int step = 0; step < 400; ++step) {
        TCaDigitizerShape* shape = shapes[static_cast<std::size_t>(below(static_cast<int>(shapes.size())))];
        TCaShapeList* list = sheetOf(shape)->GetShapeList();
        switch (below(6)) {
        case 0: // moved and its polygons rebuilt, as every edit does
            if (list->IndexOf(shape) >= 0) {
                // Moves by -1400 to 1400 in steps of 700 along each axis, which keeps the shapes
                // on the grid and makes contacts come and go.
                shape->GetPointList()->Offset(below(5) * 700.0 - 1400, below(5) * 700.0 - 1400);
                shape->RebuildPolygons();
            }
            break;
        case 1:
            place();
            break;
        case 2: // taken out, or put back at a place of its own
            if (list->IndexOf(shape) >= 0) {
                list->Extract(shape);
                taken.push_back(shape);
            } else if (auto at = std::find(taken.begin(), taken.end(), shape); at != taken.end()) {
                // The position may equal the count, which appends. Putting a shape back elsewhere
                // changes the order its neighbours' links must have.
                list->Insert(below(list->GetCount() + 1), shape);
                taken.erase(at);
            }
            break;
        case 3:
            // Reorders without changing any geometry, so kept boxes stay right while the order
            // taken from them does not.
            if (list->GetCount() > 1)
                list->Move(below(list->GetCount()), below(list->GetCount()));
            break;
        // Two of the six outcomes land here, about 133 of the 400 steps, less those that pick a
        // shape taken out. The demand for more than 80 comparisons leaves room for that.
        default:
            if (list->IndexOf(shape) >= 0) {
                EXPECT_TRUE(refreshAndCompare(shape)) << "step " << step;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 80);
    // Everything goes back into its list, because the next loop picks shapes without asking
    // whether they are listed.
    for (TCaDigitizerShape* shape : taken)
        sheetOf(shape)->GetShapeList()->Add(shape);
    // Long runs of moves and additions with no change of order: many boxes
    // are read one by one between two builds of the grid, far and near.
    compared = 0;
    for (int step = 0; step < 400; ++step) {
        TCaDigitizerShape* shape = shapes[static_cast<std::size_t>(below(static_cast<int>(shapes.size())))];
        switch (below(3)) {
        case 0:
            // Moves of up to 2800 either way, twice as far as before, so a shape can leave the
            // neighbourhood where it was last read.
            shape->GetPointList()->Offset(below(9) * 700.0 - 2800, below(9) * 700.0 - 2800);
            shape->RebuildPolygons();
            break;
        case 1:
            place();
            break;
        default:
            EXPECT_TRUE(refreshAndCompare(shape)) << "step " << step;
            ++compared;
        }
    }
    EXPECT_GT(compared, 80);
}

// A change notice finds another floor's sheet's kept boxes through the
// sheet: they are kept once a refresh asked for them, until the list goes.
TEST_F(BluePrintIntersections, ASheetsKeptBoxesAreFoundByTheSheet)
{
    TCaDigitizerShape* wall = Place(*First, "砼墙", 0, 0, 6000, 240);
    EXPECT_EQ(kvld::KeptShapeListOf(First), nullptr) << "nothing asked yet";
    First->RefreshIntersectionsOf(wall);
    EXPECT_EQ(kvld::KeptShapeListOf(First), First->GetShapeList());
    EXPECT_EQ(kvld::KeptShapeListOf(Foundation), nullptr);
    EXPECT_EQ(kvld::KeptShapeListOf(nullptr), nullptr);
    TCaBluePrint* other = AddSheet("1", "首层");
    // The new sheet needs a refresh of its own first, or there would be nothing kept for it that
    // its removal could free.
    other->RefreshIntersectionsOf(Place(*other, "砼柱", 0, 0, 400, 400));
    ASSERT_NE(kvld::KeptShapeListOf(other), nullptr);
    // Kept only as an address to look up: the sheet is gone after the removal, so the pointer must
    // not be followed.
    const TObject* gone = other;
    Project->GetBluePrintList()->Remove(other);
    EXPECT_EQ(kvld::KeptShapeListOf(gone), nullptr) << "freed with its sheet";
}

TEST_F(BluePrintIntersections, AHostHoldsTheInsertPointAndIsTriedByKindInOrder)
{
    TCaDigitizerShape* pillar = PlaceKind(*First, "柱", "砼柱", 400, 400, 600, 600);
    // The point 500, 500 lies inside the slab, the beam and the wall placed below, so the order of
    // kinds alone decides which of them is the host.
    pillar->SetInsertPoint(500, 500);
    TCaDigitizerShape* slab = PlaceKind(*First, "板", "现浇板", 0, 0, 1000, 1000);
    TCaDigitizerShape* beam = PlaceKind(*First, "梁", "框架梁", 0, 400, 3000, 600);
    TCaDigitizerShape* wall = PlaceKind(*First, "墙", "砼墙", 450, 0, 550, 3000);
    PlaceKind(*First, "墙", "砖墙", 5000, 0, 5100, 3000); // apart

    EXPECT_EQ(First->FindHostComponent(pillar, "板"), ComponentOf(slab)) << "the category asked comes first";
    EXPECT_EQ(First->FindHostComponent(pillar, "基础"), ComponentOf(beam)) << "then beams before slabs";
    EXPECT_EQ(First->FindHostComponent(pillar, "柱"), ComponentOf(beam)) << "never the shape itself";
    EXPECT_EQ(First->FindHostComponent(nullptr, "柱"), nullptr);
    // With beam and slab gone, the only shape left around the point is the concrete wall, the last
    // kind tried.
    First->RemoveShape(beam);
    First->RemoveShape(slab);
    EXPECT_EQ(First->FindHostComponent(pillar, "基础"), ComponentOf(wall)) << "a 砼柱 also sits on a 砼墙";
    // Same place and same insert point as the concrete pillar, so the different answer comes from
    // the sub-class alone.
    TCaDigitizerShape* brick = PlaceKind(*First, "柱", "砖柱", 400, 400, 600, 600);
    brick->SetInsertPoint(500, 500);
    EXPECT_EQ(First->FindHostComponent(brick, "基础"), nullptr) << "other pillars do not";
}

TEST_F(BluePrintIntersections, HostsOfAComponentAreLookedForOverlappingAndOnTheSheetsOfAFloor)
{
    TCaBluePrint* other = AddSheet("1", "首层");
    TCaBluePrint* upper = AddSheet("2", "普通层");
    for (TCaBluePrint* sheet : {First, other, upper})
        kvld::test::LinkToAnAxisNet(*Project, *sheet);
    TCaDigitizerShape* pillar = PlaceKind(*First, "柱", "砼柱", 400, 400, 600, 600);
    // With the insert point outside every shape, a host can be found only by overlap.
    pillar->SetInsertPoint(-100, -100); // held by nothing
    // Overlaps the pillar from x 500 to 600 and y 400 to 450. The other sheet's beam crosses it
    // between y 500 and 550, so both touch and the sheet asked for decides.
    TCaDigitizerShape* ownBeam = PlaceKind(*First, "梁", "连梁", 500, 0, 3000, 450);
    TCaDigitizerShape* otherBeam = PlaceKind(*other, "梁", "框架梁", 0, 500, 3000, 550);
    TCaDigitizerShape* upperSlab = PlaceKind(*upper, "板", "现浇板", 0, 0, 1000, 1000);
    PlaceKind(*other, "梁", "框架梁", 5000, 5000, 6000, 5300); // apart

    EXPECT_EQ(First->FindHostOfComponent(ComponentOf(pillar), "墙"), ComponentOf(ownBeam)) << "by overlap";
    EXPECT_EQ(First->FindHostOfComponent(pillar, "墙"), nullptr) << "a shape is no component";
    EXPECT_EQ(First->FindHostComponentOnFloor(ComponentOf(pillar), "墙", "1"), ComponentOf(otherBeam))
        << "only the other sheets of the floor";
    // A wall is asked for and a slab comes back: on another floor, too, the search goes on to the
    // other kinds when the asked one is not there.
    EXPECT_EQ(First->FindHostComponentOnFloor(ComponentOf(pillar), "墙", "2"), ComponentOf(upperSlab));
    EXPECT_EQ(First->FindHostComponentOnFloor(ComponentOf(pillar), "墙", "3"), nullptr);

    std::vector<TObject*> found;
    EXPECT_TRUE(First->CollectHostComponentsOnFloor(ComponentOf(pillar), "梁", found, "1"));
    EXPECT_EQ(found, (std::vector<TObject*>{ComponentOf(otherBeam), ComponentOf(ownBeam)}))
        << "the floor's other sheets, then this one";
    // Emptied before each call, so that every check sees the result of that call alone.
    found.clear();
    EXPECT_TRUE(First->CollectHostComponentsOnFloor(ComponentOf(pillar), "梁", found, "1", "连梁"));
    EXPECT_EQ(found, std::vector<TObject*>{ComponentOf(ownBeam)}) << "a sub-class given is compared instead";
    found.clear();
    // Beams overlap the pillar here, yet nothing is collected for walls: unlike the single search,
    // collecting does not turn to other kinds.
    EXPECT_FALSE(First->CollectHostComponentsOnFloor(ComponentOf(pillar), "墙", found, "1"));
}

TEST(BluePrintHostKinds, PillarsAndBrickWallsAreTheSupportedHosts)
{
    struct TCase {
        const char* Category;
        const char* SubClass;
        bool Supported;
    };
    // Category and sub-class have to fit together: a 砼柱 filed under beams is refused, and so are
    // the concrete wall and the 暗柱 in their own categories.
    for (const TCase& c : {TCase{"柱", "砼柱", true}, TCase{"柱", "砖柱", true}, TCase{"柱", "石柱", true},
                           TCase{"柱", "构造柱", true}, TCase{"墙", "砖墙", true}, TCase{"墙", "砼墙", false},
                           TCase{"柱", "暗柱", false}, TCase{"梁", "砼柱", false}})
        EXPECT_EQ(TCaBluePrint::IsSupportedHostKind(c.Category, c.SubClass), c.Supported)
            << c.Category << c.SubClass;
}
