/*
 * Sets up a line graphic of a chosen class on a sheet whose scales, position texts and floor a
 * test can change directly. The shape reaches its component through a section item, as in the area
 * fixture, whose section, parameter table and class registration are used again here. The
 * component and the sheet answer their interfaces from public fields, so a test changes a field
 * and then calls the graphic. The shape is a child of the sheet, while the section sits beside the
 * sheet under the root.
 */
#pragma once
// A line-area plan shape on a drawing sheet, bound through its section to a
// component of the test's own (width, sub-class, name and parameters).
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/LineArea/AreaTestSupport.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Shapes/unCaShapeComponentIntf.h"

#include <map>
#include <string>
#include <utility>

namespace kvld::test {

class TLineComponent : public TCaBaseComponent, public ICaComponentDrawing, public ICaPrjComponent {
    KVLD_CLASS(TLineComponent, TCaBaseComponent)

public:
    // The answer of GetLineWidth; a test changes it to get a line area of another width.
    double Width = 240;
    std::string SubClass = "圈梁";
    std::string Name = "QL1";
    bool ChangeChild = false;
    bool ICSP = false;
    bool IURE = false;
    TParamTable Params;

    ICaCompParamAccess* GetParamAccess() override { return &Params; }
    std::string GetDrawingName() override { return Name; }
    kvld::TColor GetDigitizerColor() override { return 0; }
    bool GetDrawingVisible() override { return true; }
    void SetDrawingVisible(bool) override {}
    std::int32_t GetDrawingDigitizerType() override { return 5; }
    // A function declared here hides the base class's functions of the same name, so the using
    // line below makes them callable on this type again.
    std::string GetCompCategory() override { return "梁"; }
    using TCaBaseComponent::GetCompCategory;
    std::string GetCompSubClass() override { return SubClass; }
    double GetLineWidth() override { return Width; }
    bool GetICSP() override { return ICSP; }
    bool GetIURE() override { return IURE; }
    bool IfChangeChildParamShape() override { return ChangeChild; }
};

// Scales HS and VS, model = image x scale; position texts by point.
class TLineSheet : public TPlainList, public ICaBluePrint {
    KVLD_CLASS(TLineSheet, TPlainList)

public:
    // With HS = 2 an image x of 10 is 20 in the model, and ModelToImage turns 20 back into 10.
    // Neither scale may be 0, since ModelToImage divides by both.
    double HS = 1;
    double VS = 1;
    // Looked up by exact equality of both coordinates: a text stored at 0.3 is not found with 0.1
    // + 0.2. A point that is not in the map gives an empty text.
    std::map<std::pair<double, double>, std::string> Positions;
    TObject* Link = nullptr;
    // Null until a test sets it, and not owned, so the floor has to live as long as the sheet uses
    // it.
    TCaBaseFloor* Floor = nullptr;

    double GetHorzScale() override { return HS; }
    double GetVertScale() override { return VS; }
    double ImageToModelX(double X) override { return X * HS; }
    double ImageToModelY(double Y) override { return Y * VS; }
    GPointF ModelToImage(const GPointF& P) override { return {P.X / HS, P.Y / VS}; }
    GPointF AddAxisNetOrigin(const GPointF& P) override { return P; }
    std::int8_t GetRoundDigit() override { return -3; }
    std::string GetPositionText(double X, double Y) override
    {
        const auto it = Positions.find({X, Y});
        return it == Positions.end() ? std::string() : it->second;
    }
    TObject* GetAxisNetListLink() override { return Link; }
    TCaBaseFloor* GetFloor() override { return Floor; }
};

// root: sheet (plan shape of a graphic class G), section; the component apart.
template <class G> struct TLineAreaWorld : ::testing::Test {
    TLineAreaWorld()
    {
        Section->Component = Component.get();
        Shape->SetGraphicClass(kvld::GraphicClassOf<G>());
        Shape->SetSectionShapeIdPath(Section->GetIDPath());
    }
    // Comes first so that the classes are registered before the objects below are made; Root comes
    // after Component so that it is destroyed before it.
    TFloorListRegistration Registration;
    std::unique_ptr<TLineComponent> Component = kvld::MakeObject<TLineComponent>();
    std::unique_ptr<TPlainList> Root{kvld::NewObject<TPlainList>()};
    TAreaSection* Section = Root->AddNew<TAreaSection>();
    TLineSheet* Sheet = Root->AddNew<TLineSheet>();
    TCaDigitizerShape* Shape = Sheet->AddNew<TCaDigitizerShape>();

    // G has to be the class that the constructor gave the shape, or the cast would yield null.
    G& Graphic() { return *dynamic_cast<G*>(Shape->GetShapeGraphic()); }
    void AddPoints(std::initializer_list<GPointF> Points)
    {
        for (const GPointF& p : Points)
            Graphic().AddPoint(nullptr, p.X, p.Y);
    }
};

} // namespace kvld::test

KVLD_DEFINE_CLASS_INLINE(kvld::test::TLineComponent, TCaBaseComponent, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(kvld::test::TLineSheet, TPlainList, nullptr, {})
