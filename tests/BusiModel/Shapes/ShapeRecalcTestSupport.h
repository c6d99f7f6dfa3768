/*
 * Answers the recalculation's questions from public fields and records the work it asks for, so a
 * test can set up a situation and read back what happened. RecalcWorldTest puts sheets under the
 * project root and gives each added shape a component of its own. Send then wraps a shape in a
 * change message and passes it to HandleShapeChange. Afterwards the test looks at the component's
 * pending kinds, rebuild count and regenerate flags, and at the sheet's list of refreshed shapes.
 */
#pragma once
// Sheet components and sheets that answer what the recalculation asks: pending
// kinds, calculated flags, floor instances with their elevations, related sheets.
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Shapes/unCaNotifyMsgManager.h"
#include "BusiModel/Shapes/unCaShapeRecalcIntf.h"
#include "ShapeTestSupport.h"

#include <bitset>

namespace kvld::test {

// By default it looks settled: calculated, deductions calculated, nothing pending and one floor
// instance. A test changes just the fields its case needs.
class TRecalcComponent : public TTestComponent2, public ICaRecalcComponent {
    KVLD_CLASS(TRecalcComponent, TTestComponent2)

public:
    struct TInstance {
        std::string FloorNo;
        double Top = 0;
        double Bottom = 0;
    };
    // One bit for each change kind from 0 to 55. Kinds from 56 up are never stored and are
    // reported as not pending.
    std::bitset<56> Pending;
    bool Calculated = true;
    bool DeductCalculated = true;
    bool ParamShape = false;
    bool FirstStoreys = false;
    int Rebuilds = 0;
    std::vector<bool> Regenerated;
    // TInstance lists the top before the bottom, so the default instance is floor 2 reaching from
    // 3000 up to 6000.
    std::vector<TInstance> Instances{{"2", 6000, 3000}};
    std::vector<std::string> FloorQueries;
    // The text of the shape parameter "墙体厚度".
    std::string WallThickness;
    std::string GetDigShapeParamText(std::string_view Name) override { return Name == "墙体厚度" ? WallThickness : ""; }

    bool HasPendingChangeKind(std::uint8_t Kind) override { return Kind < 56 && Pending.test(Kind); }
    void IncludePendingChangeKind(std::uint8_t Kind) override
    {
        // std::bitset::set throws std::out_of_range for a position of 56 or more, so larger kinds
        // are dropped here.
        if (Kind < 56)
            Pending.set(Kind);
    }
    void ExcludePendingChangeKind(std::uint8_t Kind) override
    {
        if (Kind < 56)
            Pending.reset(Kind);
    }
    TObject* AddedShape = nullptr;
    TObject* GetAddedDigitizerShape() override { return AddedShape; }
    bool HasParameterizeShape() override { return ParamShape; }
    void RecalcForRebuild() override { ++Rebuilds; }
    // Keeps the flag of each call in order, so the size also tells how often it was called.
    void RegenerateShape(bool Flag) override { Regenerated.push_back(Flag); }
    bool IsOnFirstTwoStoreys() override { return FirstStoreys; }
    bool GetCompCalculated() override { return Calculated; }
    void SetCompCalculated(bool Value) override { Calculated = Value; }
    bool GetDeductCalculated() override { return DeductCalculated; }
    void SetDeductCalculated(bool Value) override { DeductCalculated = Value; }
    int GetFloorInstanceCount() override { return static_cast<int>(Instances.size()); }
    bool GetFloorInstance(int Index, std::string& FloorNo, double& Top, double& Bottom) override
    {
        // A bad index leaves the three output arguments as they were; with the default single
        // instance, index 1 already fails.
        if (Index < 0 || Index >= GetFloorInstanceCount())
            return false;
        const TInstance& instance = Instances[static_cast<std::size_t>(Index)];
        FloorNo = instance.FloorNo;
        Top = instance.Top;
        Bottom = instance.Bottom;
        return true;
    }
    int FindFloorInstance(std::string_view FloorNo) override
    {
        // Logged before the search, so a query that finds nothing is recorded too.
        FloorQueries.emplace_back(FloorNo);
        // The first overlapping instance wins, so the order of Instances matters when ranges
        // overlap. A miss gives -1, which GetFloorInstance refuses.
        for (std::size_t i = 0; i < Instances.size(); ++i)
            if (FloorRangesOverlap(Instances[i].FloorNo, FloorNo))
                return static_cast<int>(i);
        return -1;
    }
    TObject* GetFloorInstanceSteel(int) override { return nullptr; }
};

class TRecalcSheet : public TTestFloorSheet, public ICaRecalcSheet {
    KVLD_CLASS(TRecalcSheet, TTestFloorSheet)

public:
    std::vector<TObject*> Related;
    std::vector<TCaDigitizerShape*> Refreshed;
    bool AxisNet = true;

    // Assigning replaces what the caller's list held, whereas CollectPlanShapes appends to it.
    void CollectRelatedSheets(std::vector<TObject*>& Sheets) override { Sheets = Related; }
    void CollectPlanShapes(std::vector<TCaDigitizerShape*>& Shapes) override
    {
        // Keeps the order of the sheet and skips items that are not plan shapes.
        for (int i = 0; i < GetCount(); ++i)
            if (auto* shape = dynamic_cast<TCaDigitizerShape*>(GetItem(i)))
                Shapes.push_back(shape);
    }
    // Computes no intersections; a shape passed twice is listed twice.
    void RecalcShapeIntersections(TCaDigitizerShape* Shape) override { Refreshed.push_back(Shape); }
    bool HasAxisNet() override { return AxisNet; }
};

// A section that answers its width and name only.
class TWidthSection : public ICaShapeParamSection {
public:
    double Width = 0;
    double Height = 0;
    std::string Name = "矩形";
    void PlaceSectionAt(double, double) override {}
    bool IsRoundSection() override { return false; }
    double GetSectionRadius() override { return 0; }
    double GetSectionOffX() override { return 0; }
    double GetSectionOffY() override { return 0; }
    double GetSectionAngle() override { return 0; }
    int GetSectionPointCount() override { return 0; }
    bool GetSectionPoint(int, double&, double&, bool&) override { return false; }
    int GetSectionPegPointCount() override { return 0; }
    bool GetSectionPegPoint(int, double&, double&) override { return false; }
    double GetSectionWidth() override { return Width; }
    double GetSectionHeight() override { return Height; }
    std::string GetSectionName() override { return Name; }
};

// A component drawn from such a section (an opening, a pillar).
class TOpeningComponent : public TRecalcComponent {
    KVLD_CLASS(TOpeningComponent, TRecalcComponent)

public:
    TWidthSection Section;
    // The section is a member of the component, so the pointer is good only while the component
    // lives and must not be deleted.
    ICaShapeParamSection* GetParamSection() override { return &Section; }
};

struct RecalcWorldTest : FloorWorldTest {
    // The switch is not part of the fixture and would carry over into the next test. This body
    // runs before the base destructor, so automatic calculation is already off when the project is
    // torn down.
    ~RecalcWorldTest() override { kvld::SetAutoCalcEnabled(false); }

    // Unlike AddSheet, it hands on the floor text even when that is empty. Root owns the sheet.
    TRecalcSheet* AddRecalcSheet(const char* Floors)
    {
        auto* sheet = Root->AddNew<TRecalcSheet>();
        sheet->Map->SetFloorNo(Floors);
        return sheet;
    }
    // Places a rectangle with its own component and marks it calculated. Category replaces the
    // component's default "板", so leaving it out gives an empty category.
    TCaDigitizerShape* Add(TPlainList* Sheet, const char* SubClass, double X1, double Y1, double X2, double Y2,
                           const char* Category = "")
    {
        TCaDigitizerShape* shape = AddShape<TRecalcComponent>(Sheet, SubClass, X1, Y1, X2, Y2);
        ComponentOf(shape)->Category = Category;
        shape->SetIsCalculated(true);
        return shape;
    }
    // Gives null when the component is of another type, as with AddBare's default; a
    // TOpeningComponent passes because it derives from TRecalcComponent.
    static TRecalcComponent* ComponentOf(TCaDigitizerShape* Shape)
    {
        return dynamic_cast<TRecalcComponent*>(Shape->GetPrjComponent());
    }
    static void Send(TCaDigitizerShape* Shape, std::uint8_t Kind)
    {
        TCalcInfo info{Shape, Shape, cdDownward, {}};
        // The message holds the address of this local, so it is valid only until HandleShapeChange
        // returns. The shape fills both of the first two fields.
        TMessage message{CM_CHANGE, Kind, &info, 0};
        kvld::HandleShapeChange(message);
    }
};

// A brick wall (0,0)-(6000,0) on a sheet of floor 2, for points hosted on its
// only edge.
struct HostWallWorldTest : RecalcWorldTest {
    // Must stay declared before Wall: members are initialised in order of declaration, and AddWall
    // uses Sheet.
    TRecalcSheet* Sheet = AddRecalcSheet("2");
    TCaDigitizerShape* Wall = AddWall();

    TCaDigitizerShape* AddWall()
    {
        // AddBare adds no rectangle, so the two points below are the whole outline. It also leaves
        // out the calculated mark that Add sets.
        TCaDigitizerShape* wall = AddBare<TRecalcComponent>(Sheet, "砖墙");
        wall->AddPoint(nullptr, 0, 0);
        wall->AddPoint(nullptr, 6000, 0);
        return wall;
    }
    // Index 0 is the end at (0,0) and index 1 the end at (6000,0).
    TCaDigitizerPoint* Vertex(int Index) { return dynamic_cast<TCaDigitizerPoint*>(Wall->GetPointList()->GetPoint(Index)); }
};

} // namespace kvld::test

KVLD_DEFINE_CLASS_INLINE(kvld::test::TRecalcComponent, kvld::test::TTestComponent2, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(kvld::test::TOpeningComponent, kvld::test::TRecalcComponent, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(kvld::test::TRecalcSheet, kvld::test::TTestFloorSheet, nullptr, {})
