/*
 * Builds a small object tree in which an area graphic can be run against parameters that a test
 * sets by hand. The plan shape is given the id path of a section item, and that item answers with
 * the component, whose parameter interface reads from an in-memory table. A test fills the table
 * and adds rectangles, then calls the graphic. The root list holds the section and the shape,
 * while the component is owned separately and the section has just a plain pointer to it. The
 * line-area classes must be registered before the graphic is set, which the fixture's member order
 * ensures.
 */
#pragma once
// A plan shape of an area component whose parameters are a table of the test's
// own, on a root that also holds the section shape naming the component.
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaCompParamAccessIntf.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/LineArea/kvldLineAreaClasses.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeComponentIntf.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kvld::test {

// Parameters by code: a number or a text each.
class TParamTable : public ICaCompParamAccess {
public:
    // The transparent std::less<> lets find take a string_view without building a std::string
    // first.
    std::map<std::string, TCaCompParamState, std::less<>> States;
    // The answer of FindCompParam for whatever code is asked. It is a plain pointer, so the test
    // keeps the object alive.
    TCaCompParam* Found = nullptr;

    // Sets the value and leaves the text of the code as it was, so one code can be given both by
    // calling SetText too.
    void SetNumber(const std::string& Code, double Value)
    {
        States[Code].FExists = true;
        States[Code].FValue = Value;
    }
    void SetText(const std::string& Code, const std::string& Text)
    {
        States[Code].FExists = true;
        States[Code].FResult = Text;
    }

    // An unknown code gives a default state and is not added to the table.
    TCaCompParamState GetParamState(std::string_view Code) override
    {
        const auto it = States.find(Code);
        return it == States.end() ? TCaCompParamState{} : it->second;
    }
    TCaCompParam* FindCompParam(std::string_view) override { return Found; }
    TCaBaseItem* GetParamListItem() override { return nullptr; }
    TCaCompParamList* GetCompParamList() override { return nullptr; }
    // Writes through the interface are dropped, so code under test that sets an expression still
    // reads back what the test put in the table.
    void SetParamExprOfCode(std::string_view, std::string_view) override {}
    void SetParamUnitsOfCode(std::string_view, std::string_view) override {}
    int CalculateParamList() override { return 0; }
    bool HasDisplayedParamInGroup(std::string_view) override { return false; }
    bool HasCombinParams() override { return false; }
    void CollectCombinGroups(TCaBaseComponent*, TObjectList&) override {}
    bool GetCombinInfo(TCaCompParam*, std::string&) override { return false; }
    void ReplaceReferenceText(TCaCompParam*, std::string_view, std::string_view) override {}
    bool IsSameChangedParamList(TCaBaseItem*) override { return false; }
    void MergeParamListFrom(TCaBaseItem*) override {}
    void ClearParamChangedFlags() override {}
    void CopyQtyFlagsFrom(const TObjectList&) override {}
    void TakeParamFrom(TCaCompParam*, TObject*) override {}
    void RemoveParamOfCode(std::string_view) override {}
    void AppendParamCopy(TObject*) override {}
    bool AnyParamChangedByUser() override { return false; }
    std::unique_ptr<TCaMemenTo> SaveParamListState() override { return nullptr; }
    // Empty even when the table has entries: code that goes through the list of codes sees none,
    // while a query by code finds them.
    std::vector<std::string> GetParamCodes() override { return {}; }
    TCaCompQtyParts GetQtyParts(std::string_view, bool) override { return {}; }
    void CalcParamOfCode(std::string_view) override {}
    void SetGroupDisplay(std::string_view, std::string_view, bool) override {}
};

class TAreaComponent : public TCaBaseComponent {
    KVLD_CLASS(TAreaComponent, TCaBaseComponent)

public:
    TParamTable Params;
    // Points into the component itself, so it is valid for as long as the component lives.
    ICaCompParamAccess* GetParamAccess() override { return &Params; }
};

class TAreaSection : public TCaBaseItem, public ICaPlanSectionShape {
    KVLD_CLASS(TAreaSection, TCaBaseItem)

public:
    // Not owned; the fixture sets it to its own component.
    TObject* Component = nullptr;
    bool Added = true;
    bool GetIsAdded() override { return Added; }
    TObject* GetOwnerPrjComponent() override { return Component; }
    void ClearDrawShapePath() override {}
    void SetDrawShapePath(std::string_view) override {}
};

// The line-area classes registered (the floor polygon list is the program's).
struct TFloorListRegistration {
    TFloorListRegistration() { kvld::RegisterLineAreaClasses(); }
};

// root: section, plan shape (an area graphic over shape data with floor
// polygons); the component stands apart.
struct AreaWorldTest : ::testing::Test {
    AreaWorldTest()
    {
        Section->Component = Component.get();
        Shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeArea>());
        Shape->SetSectionShapeIdPath(Section->GetIDPath());
    }
    // Members are built in the order of declaration, so the classes are registered before any
    // object below is made. Destruction runs the other way: Root goes before Component, so the
    // section does not outlive the component it points to.
    TFloorListRegistration Registration;
    std::unique_ptr<TAreaComponent> Component = kvld::MakeObject<TAreaComponent>();
    std::unique_ptr<TPlainList> Root{kvld::NewObject<TPlainList>()};
    TAreaSection* Section = Root->AddNew<TAreaSection>();
    TCaDigitizerShape* Shape = Root->AddNew<TCaDigitizerShape>();

    // Needs the graphic class set in the constructor; with a graphic of another class the cast
    // gives null and the dereference is undefined.
    TCaShapeArea& Area() { return *dynamic_cast<TCaShapeArea*>(Shape->GetShapeGraphic()); }
    // A rectangle both as vertices and as an own floor polygon.
    void AddRectangle(double X1, double Y1, double X2, double Y2, bool AsVertices = true)
    {
        // Paired by index, the arrays go round the rectangle: (0, 0, 4, 3) gives (0, 0), (4, 0),
        // (4, 3), (0, 3).
        const double xs[] = {X1, X2, X2, X1};
        const double ys[] = {Y1, Y1, Y2, Y2};
        // Each call starts a new polygon, but the vertices go to the one graphic: two calls give
        // two polygons and, with AsVertices, eight vertices in a row.
        auto& loop = Shape->GetMultiPolygonList()->AddNew().GetOuterLoop();
        for (int i = 0; i < 4; ++i) {
            if (AsVertices)
                Area().AddPoint(nullptr, xs[i], ys[i]);
            loop.AddPoint(xs[i], ys[i]);
        }
    }
};

} // namespace kvld::test

KVLD_DEFINE_CLASS_INLINE(kvld::test::TAreaComponent, TCaBaseComponent, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(kvld::test::TAreaSection, TCaBaseItem, nullptr, {})
