/*
 * Provides in-memory model objects whose answers a test sets directly through public fields. The
 * code under test reaches them through the mediator and deduction interfaces, and what it writes
 * back lands in the same fields for the test to check. Parameters live in a map by name, which the
 * floor components inherit. A sheet component owns its floor components, while a shape only points
 * to its component and sheets.
 */
#pragma once
// Stand-ins for what the calculation mediators and overlap checkers read of the
// model: floor instances with named parameters, a sheet component and a placed
// shape with its outline, floor sheets and polygons.
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/kvldDeductionModelIntf.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldNumText.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kvld::test {

// Named parameters of a component: an expression, a result text, units and a
// value; calculating one takes a plain number expression as its value and text.
class TParamStandIn : public IMediatorComponent {
public:
    // An unknown name reads as these defaults: empty texts, unit "m" and value 0.
    struct TParam {
        std::string FExpr;
        std::string FText;
        std::string FUnit = "m";
        double FValue = 0;
    };
    std::string GetCompCategory() override { return FCompCategory; }
    std::string GetCompSubClass() override { return FCompSubClass; }
    bool HasParam(std::string_view Name) override { return FParams.count(std::string(Name)) != 0; }
    std::string GetParamExpr(std::string_view Name) override { return Find(Name).FExpr; }
    void SetParamExpr(std::string_view Name, std::string_view Expr) override
    {
        // Creates the parameter when the name is new. Text and value keep their earlier contents
        // until CalcParam runs.
        FParams[std::string(Name)].FExpr = Expr;
    }
    int GetParamPrecision(std::string_view) override { return FDigits; }
    std::string GetParamText(std::string_view Name) override { return Find(Name).FText; }
    double GetLineWidth() override { return FWidth; }
    std::string GetParamUnit(std::string_view Name) override { return Find(Name).FUnit; }
    std::string GetParamGroup(std::string_view Name) override
    {
        const auto it = FGroups.find(std::string(Name));
        return it == FGroups.end() ? std::string() : it->second;
    }
    double GetParamValue(std::string_view Name) override { return Find(Name).FValue; }
    void CalcParam(std::string_view Name) override
    {
        const auto it = FParams.find(std::string(Name));
        if (it == FParams.end())
            return;
        // The text is the expression as written, not its result: "5-2" gives the text "5-2" and
        // the value 3.
        it->second.FText = it->second.FExpr;
        it->second.FValue = Evaluate(it->second.FExpr);
    }
    // A number, or numbers joined by "-" as the deductions write them; 0 else.
    static double Evaluate(const std::string& Expr)
    {
        double value = 0;
        if (TryStrToFloat(Expr, value))
            return value;
        // Splitting at the last minus keeps subtraction left to right: "10-2-3" takes off 3, then
        // evaluates "10-2" to 8, giving 5. Splitting at the first would give 10-(2-3), which is
        // 11.
        const std::size_t minus = Expr.rfind('-');
        double removed = 0;
        // A minus at position 0 has nothing to its left to subtract from, so the text counts as
        // unreadable.
        if (minus == std::string::npos || minus == 0 || !TryStrToFloat(Expr.substr(minus + 1), removed))
            return 0;
        // The remaining text is shorter on every call, so the recursion ends.
        return Evaluate(Expr.substr(0, minus)) - removed;
    }

    std::string FCompCategory;
    std::string FCompSubClass;
    std::map<std::string, TParam> FParams;
    // The groups of the parameters that have one.
    std::map<std::string, std::string> FGroups;
    int FDigits = -2;
    double FWidth = 0;

protected:
    // Protected and not virtual, so nothing can be deleted through a pointer to this base.
    ~TParamStandIn() = default;

private:
    TParam Find(std::string_view Name) const
    {
        const auto it = FParams.find(std::string(Name));
        // Returns a copy, so reading an unknown name adds no entry and HasParam stays false for
        // it.
        return it == FParams.end() ? TParam{} : it->second;
    }
};

// Sheets hand this out as a TObject pointer, from which a caller has to cast to reach the
// parameters.
class TMediatorComponent : public TObject, public TParamStandIn {};

class TMediatorSheetComponent : public TObject, public IMediatorSheetComponent, public IDeductionPrjComponent {
public:
    TMediatorSheetComponent(std::string Category, std::string SubClass)
        : FCategory(std::move(Category)), FSubClass(std::move(SubClass))
    {
    }
    int GetFloorComponentCount() override { return static_cast<int>(FFloors.size()); }
    // The sheet keeps ownership. An index out of range throws, a negative one too, since the cast
    // turns it into a huge number.
    TObject* GetFloorComponent(int Index) override { return FFloors.at(static_cast<std::size_t>(Index)).get(); }
    std::string GetCompCategory() override { return FCategory; }
    std::string GetCompSubClass() override { return FSubClass; }
    // Lookup by number finds nothing, whatever FFloors holds.
    TObject* FindFloorComponentByNo(std::string_view) override { return nullptr; }

    std::string FCategory;
    std::string FSubClass;
    std::vector<std::unique_ptr<TMediatorComponent>> FFloors;
};

class TMediatorShape : public TObject, public IMediatorShape {
public:
    bool IsWallLineArea() override { return FWallLineArea; }
    double GetCentreLineLength() override { return FCentreLine; }
    TObject* GetPrjComponent() override { return FComponent; }
    int GetVertexCount() override { return static_cast<int>(FVertices.size()); }
    void GetVertex(int Index, double& X, double& Y) override
    {
        X = FVertices.at(static_cast<std::size_t>(Index)).first;
        Y = FVertices.at(static_cast<std::size_t>(Index)).second;
    }
    std::vector<TObject*> GetSameFloorBluePrints() override { return FSheets; }
    // Gives the shape's own list, so changes made through the pointer stay in the shape.
    TCaMultiPolygonList* GetDefaultMPList() override { return &FPolygons; }

    // A rectangle outline: its vertices and its polygon.
    void SetRect(double X1, double Y1, double X2, double Y2)
    {
        // SetRect(0, 0, 4, 3) gives (0,0), (4,0), (4,3), (0,3), without repeating the first point.
        // The vertices are replaced but the polygon is added to the list, so call this once per
        // shape.
        FVertices = {{X1, Y1}, {X2, Y1}, {X2, Y2}, {X1, Y2}};
        unCaMultiPolygon::TBoLoop& loop = FPolygons.AddNew().GetOuterLoop();
        for (const auto& [x, y] : FVertices)
            loop.AddPoint(x, y);
    }

    bool FWallLineArea = true;
    // Set by the test; SetRect does not derive it from the outline.
    double FCentreLine = 0;
    TObject* FComponent = nullptr;
    std::vector<std::pair<double, double>> FVertices;
    // Not owned, like FComponent: the test must keep these objects alive while the shape is in
    // use.
    std::vector<TObject*> FSheets;
    TCaMultiPolygonList FPolygons;
};

} // namespace kvld::test
