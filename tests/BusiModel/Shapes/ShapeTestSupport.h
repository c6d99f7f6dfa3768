#pragma once
// A small plan-shape world for the shape tests: a root list holding a component
// (which answers the drawing interface) that holds a section shape list with one
// section shape, and a sheet list for plan shapes; a graphic that marks its
// vertices on a bitmap and is hit near a vertex.
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeNone.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "support/TestModel.h"

#include <cmath>
#include <string>
#include <vector>

namespace kvld::test {

class TTestComponent2 : public TPlainList, public ICaComponentDrawing, public ICaNotify {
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
    std::int32_t GetDigitizerType() override { return 4; } // DtArea
    std::string GetCompCategory() override { return Category; }
    std::string GetCompSubClass() override { return SubClass; }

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
    void ClearDrawShapePath() override { ++Cleared; }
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

} // namespace kvld::test

KVLD_DEFINE_CLASS_INLINE(kvld::test::TTestComponent2, kvld::test::TPlainList, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(kvld::test::TTestSection, TCaBaseItem, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(kvld::test::TTestMarkGraphic, TCaDigitizerShapeGraphic, nullptr, {})
