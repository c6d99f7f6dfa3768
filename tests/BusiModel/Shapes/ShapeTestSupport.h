#pragma once
// A small plan-shape world for the shape tests: a root list holding a component
// (which answers the drawing interface) that holds a section shape list with one
// section shape, and a sheet list for plan shapes; a graphic that marks its
// vertices on a bitmap and is hit near a vertex.
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"
#include "BusiModel/Shapes/unCaShapeNone.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "support/RectOutline.h"
#include "support/TestModel.h"

#include <map>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kvld::test {

class TTestComponent2 : public TPlainList, public ICaComponentDrawing, public ICaNotify, public ICaShapeDeductionCalc {
    KVLD_CLASS(TTestComponent2, TPlainList)

public:
    std::string DrawingName = "KZ1";
    kvld::TColor Color = 0x0000FF; // red in the platform's BGR form
    bool Visible = true;
    std::string Category = "板";
    std::string SubClass = "现浇板";

    std::string GetDrawingName() override { return DrawingName; }
    kvld::TColor GetDigitizerColor() override { return Color; }
    bool GetDrawingVisible() override { return Visible; }
    void SetDrawingVisible(bool Value) override { Visible = Value; }
    std::int32_t GetDrawingDigitizerType() override { return 4; } // DtArea
    std::string GetCompCategory() override { return Category; }
    std::string GetCompSubClass() override { return SubClass; }
    double LineWidth = 0;
    double GetLineWidth() override { return LineWidth; }
    // The section width last given (answering SectionAnswer).
    double SectionWidth = -1;
    int SectionAnswer = 1;
    int SetSectionWidth(double Width) override
    {
        SectionWidth = Width;
        return SectionAnswer;
    }
    // The floor of the lowest instance, and the pairs a calculator is asked about.
    std::string LowestFloor;
    std::string GetLowestFloorText() override { return LowestFloor; }
    bool SpansOwnOutlines = false;
    bool GetSpansHaveOwnOutlines() override { return SpansOwnOutlines; }
    std::vector<TObject*> CutBy;
    bool CalcDeductionWith(TObject*, TObject* Other) override
    {
        return std::find(CutBy.begin(), CutBy.end(), Other) != CutBy.end();
    }

    // The deduction calculation answers DeductionCode and counts its runs.
    int DeductionCode = 0;
    int DeductionRuns = 0;
    int CalcShapeDeductions(TObject*) override
    {
        ++DeductionRuns;
        return DeductionCode;
    }

    std::vector<std::uint32_t> Messages;
    void HandleMessage(TMessage&) override {}
    void DefaultNotify(TMessage&) override {}
    void Notify(TMessage& Message) override { Messages.push_back(Message.Msg); }
};

class TTestSection : public TCaBaseItem, public ICaPlanSectionShape {
    KVLD_CLASS(TTestSection, TCaBaseItem)

public:
    bool Added = true;
    int Cleared = 0;

    bool GetIsAdded() override { return Added; }
    TObject* GetOwnerPrjComponent() override
    {
        TObject* list = GetOwner();
        auto* item = kvld::BaseItemOf(list);
        return item ? item->GetOwner() : nullptr;
    }
    void ClearDrawShapePath() override
    {
        ++Cleared;
        DrawShape = nullptr;
    }
    std::string DrawShapePath;
    void SetDrawShapePath(std::string_view Path) override { DrawShapePath = Path; }
    TObject* DrawShape = nullptr;
    TObject* GetDrawShape() override { return DrawShape; }
};

// Marks each vertex with one pixel in its colour; hit within 16 pixels of a vertex.
class TTestMarkGraphic : public TCaDigitizerShapeGraphic {
    KVLD_CLASS(TTestMarkGraphic, TCaDigitizerShapeGraphic)

public:
    explicit TTestMarkGraphic(TCaShapeData* Data) : TCaDigitizerShapeGraphic(Data) {}
    const kvld::TShapeGraphicClass* GetGraphicClass() const override
    {
        return kvld::GraphicClassOf<TTestMarkGraphic>();
    }
    void Draw(kvld::TBitmap32& Bitmap, bool, const kvld::TViewTransform& View) override
    {
        const TCaPointList* points = GetPointList();
        for (int i = 0; i < points->GetCount(); ++i) {
            const TCaPoint* p = points->GetPoint(i);
            Bitmap.SetPixelS(static_cast<int>(kvld::WorldToScreenX(p->GetX(), View)),
                             static_cast<int>(kvld::WorldToScreenY(p->GetY(), View)), GetColor());
        }
    }
    int HitTest(double X, double Y, double Scale) override { return NearVertex(X, Y, Scale) ? 2 : 0; }
    std::uint8_t HitTestVertex(double X, double Y, double Scale) override
    {
        SetHitKind(NearVertex(X, Y, Scale) ? 1 : 0);
        return GetHitKind();
    }
    std::uint8_t HitTestEdge(double, double, double) override { return 0; }
    bool UpdateAxisPosition() override
    {
        ++AxisPositionUpdates;
        return true;
    }
    int AxisPositionUpdates = 0;

private:
    bool NearVertex(double X, double Y, double Scale)
    {
        const TCaPointList* points = GetPointList();
        for (int i = 0; i < points->GetCount(); ++i) {
            const TCaPoint* p = points->GetPoint(i);
            if (std::hypot(p->GetX() - X, p->GetY() - Y) <= 16 / Scale)
                return true;
        }
        return false;
    }
};

// root: component (section list: section), sheet (plan shapes).
struct TShapeWorld {
    std::unique_ptr<TPlainList> Root{kvld::NewObject<TPlainList>()};
    TTestComponent2* Component = Root->AddNew<TTestComponent2>();
    TPlainList* Sections = Component->AddNew<TPlainList>();
    TTestSection* Section = Sections->AddNew<TTestSection>();
    TPlainList* Sheet = Root->AddNew<TPlainList>();

    TCaDigitizerShape* AddShape()
    {
        auto* shape = Sheet->AddNew<TCaDigitizerShape>();
        shape->SetGraphicClass(kvld::GraphicClassOf<TTestMarkGraphic>());
        shape->SetSectionShapeIdPath(Section->GetIDPath());
        return shape;
    }
};

// A sheet standing for a floor range, holding plan shapes.
class TTestFloorSheet : public TPlainList, public ICaBluePrint {
    KVLD_CLASS(TTestFloorSheet, TPlainList)

public:
    std::unique_ptr<TCaBluePrintMapToFloor> Map = kvld::MakeObject<TCaBluePrintMapToFloor>();

    double GetHorzScale() override { return 1; }
    double GetVertScale() override { return 1; }
    double ImageToModelX(double X) override { return X; }
    double ImageToModelY(double Y) override { return Y; }
    GPointF ModelToImage(const GPointF& P) override { return P; }
    GPointF AddAxisNetOrigin(const GPointF& P) override { return P; }
    std::int8_t GetRoundDigit() override { return -2; }
    TObject* GetMapToFloor() override { return Map.get(); }
};

// Shapes of their own components on sheets of floor ranges; each shape's
// default polygon is the rectangle it is placed as (every shape data makes its
// floor polygon list, which the program registers).
struct FloorWorldTest : ::testing::Test {
    FloorWorldTest()
    {
        kvld::RegisterShapeGraphicClasses();
        GetShapeGraphicFactory().RegisterClass(kvld::GraphicClassOf<TTestMarkGraphic>());
    }
    ~FloorWorldTest() override
    {
        Project.reset();
        GetShapeGraphicFactory().UnregisterClass(kvld::GraphicClassOf<TTestMarkGraphic>());
    }

    // A project as the root, so that every item takes an ID of its own.
    std::unique_ptr<kvld::test::TRecordingProject> Project = kvld::MakeObject<kvld::test::TRecordingProject>();
    TPlainList* Root = static_cast<TPlainList*>(Project->AdoptList(kvld::NewObject<TPlainList>()));

    TTestFloorSheet* AddSheet(const char* Floors)
    {
        auto* sheet = Root->AddNew<TTestFloorSheet>();
        if (*Floors)
            sheet->Map->SetFloorNo(Floors);
        return sheet;
    }
    // A shape without vertices, of its own component and section.
    template <class TComponent = TTestComponent2>
    TCaDigitizerShape* AddBare(TPlainList* Sheet, const char* SubClass,
                               const kvld::TShapeGraphicClass* Graphic = kvld::GraphicClassOf<TTestMarkGraphic>())
    {
        auto* component = Root->AddNew<TComponent>();
        component->SubClass = SubClass;
        auto* section = component->template AddNew<TPlainList>()->template AddNew<TTestSection>();
        auto* shape = Sheet->AddNew<TCaDigitizerShape>();
        shape->SetGraphicClass(Graphic);
        shape->SetSectionShapeIdPath(section->GetIDPath());
        return shape;
    }
    template <class TComponent = TTestComponent2>
    TCaDigitizerShape* AddShape(TPlainList* Sheet, const char* SubClass, double X1, double Y1, double X2, double Y2)
    {
        TCaDigitizerShape* shape = AddBare<TComponent>(Sheet, SubClass);
        AddRectOutline(*shape, X1, Y1, X2, Y2);
        return shape;
    }
    static bool Holds(TPlainList* Sheet, TObject* Shape) { return Sheet->IndexOf(Shape) >= 0; }
};

namespace standin {

// Stands in for the per-floor polygons (made by this class name): it reports
// a scripted junction with any other list and answers its own polygons for
// every floor.
class TCaFloorMultiPolygonList : public TCaPersistentBaseItem, public ICaFloorMultiPolygonList {
    KVLD_CLASS(TCaFloorMultiPolygonList, TCaPersistentBaseItem)

public:
    bool Joins = false;
    TCaMultiPolygonList Polygons;
    // The support kind of each span by its index (0 when not listed).
    std::map<int, int> SpanSupportKinds;

    int GetFloorSpanSupportKind(std::string_view, int Index) override
    {
        const auto found = SpanSupportKinds.find(Index);
        return found == SpanSupportKinds.end() ? 0 : found->second;
    }

    unCaMultiPolygon::TPoint2D* GetFirstMidPoint() override { return nullptr; }
    unCaMultiPolygon::TPoint2D* GetLastMidPoint() override { return nullptr; }
    TCaMultiPolygonList* GetPolygons() override { return &Polygons; }
    ::TCaFloorMultiPolygonList* GetFloorList() override { return nullptr; }
    TCaMultiPolygonList* GetCurrentFloorPolygons() override { return &Polygons; }
    TCaMultiPolygonList* GetCurrentFloorExtraPolygons() override { return nullptr; }
    TCaMultiPolygonList* GetFloorInPolygonsOf(std::string_view) override { return &Polygons; }
    TCaMultiPolygonList* GetFloorPolygonsOf(std::string_view) override { return &Polygons; }
    int AddFloorSupport(std::string_view, bool, std::int32_t, double, double, TObject*, double, double,
                        std::uint8_t) override
    {
        return -1;
    }
    bool FindCurrentJoint(ICaFloorMultiPolygonList* Other, std::int32_t& PolygonID, double& Value,
                          int& SpanID) override
    {
        if (!Joins || !Other)
            return false;
        PolygonID = 3;
        Value = 300;
        SpanID = 7;
        return true;
    }
};

KVLD_DEFINE_CLASS_INLINE(TCaFloorMultiPolygonList, TCaPersistentBaseItem, kvld::NewModelObject<TCaFloorMultiPolygonList>,
                         {})

} // namespace standin

using TStandInFloorPolygons = standin::TCaFloorMultiPolygonList;

// While it lives, new shape data make the stand-in instead of the floor
// polygon list.
struct TStandInFloorPolygonsMade {
    TStandInFloorPolygonsMade()
    {
        TCaBaseItemFactory::GetInstance().UnregisterClass(::TCaFloorMultiPolygonList::StaticClassInfo());
        TCaBaseItemFactory::GetInstance().RegisterClass(TStandInFloorPolygons::StaticClassInfo());
    }
    ~TStandInFloorPolygonsMade()
    {
        TCaBaseItemFactory::GetInstance().UnregisterClass(TStandInFloorPolygons::StaticClassInfo());
        TCaBaseItemFactory::GetInstance().RegisterClass(::TCaFloorMultiPolygonList::StaticClassInfo());
    }
    TStandInFloorPolygonsMade(const TStandInFloorPolygonsMade&) = delete;
    TStandInFloorPolygonsMade& operator=(const TStandInFloorPolygonsMade&) = delete;
};

} // namespace kvld::test

KVLD_DEFINE_CLASS_INLINE(kvld::test::TTestFloorSheet, kvld::test::TPlainList, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(kvld::test::TTestComponent2, kvld::test::TPlainList, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(kvld::test::TTestSection, TCaBaseItem, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(kvld::test::TTestMarkGraphic, TCaDigitizerShapeGraphic, nullptr, {})

// Stand-ins bearing the class names of the area and line-area graphics, which
// plan shapes recognise by name while those classes are not built.
namespace kvld::test::named {

class TCaShapeArea : public TTestMarkGraphic {
    KVLD_CLASS(TCaShapeArea, TTestMarkGraphic)

public:
    using TTestMarkGraphic::TTestMarkGraphic;
    const kvld::TShapeGraphicClass* GetGraphicClass() const override { return kvld::GraphicClassOf<TCaShapeArea>(); }
};

class TCaShapeLineArea : public TTestMarkGraphic {
    KVLD_CLASS(TCaShapeLineArea, TTestMarkGraphic)

public:
    using TTestMarkGraphic::TTestMarkGraphic;
    const kvld::TShapeGraphicClass* GetGraphicClass() const override { return kvld::GraphicClassOf<TCaShapeLineArea>(); }
};

class TCaShapeSteelLine : public TTestMarkGraphic {
    KVLD_CLASS(TCaShapeSteelLine, TTestMarkGraphic)

public:
    using TTestMarkGraphic::TTestMarkGraphic;
    const kvld::TShapeGraphicClass* GetGraphicClass() const override
    {
        return kvld::GraphicClassOf<TCaShapeSteelLine>();
    }
};

KVLD_DEFINE_CLASS_INLINE(TCaShapeArea, TTestMarkGraphic, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(TCaShapeSteelLine, TTestMarkGraphic, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(TCaShapeLineArea, TTestMarkGraphic, nullptr, {})

} // namespace kvld::test::named
