/*
 * Builds section shapes for the tests and turns their outlines, results and sketches into plain
 * values that are easy to compare. NewShape comes first; OutlineOf and ResultOf then recalculate
 * the shape on each call, so they follow a parameter changed just before. The polygon helpers work
 * on the points alone, which makes them an independent check of the areas a shape reports. The
 * sketch helpers only read the drawing list and calculate nothing.
 */
#pragma once
// Shapes made the way the store makes them: by class name through the factory,
// then declared as a fresh shape.
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/kvldLongSteelBars.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Platform/Core/TObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvld::test {

// Returns null, after recording a failure, when the factory's object is not a T, so callers should
// assert the result before using it. With Init false the shape is handed over without
// InitNewShape.
template <class T = TCaListParameterizeShape> std::unique_ptr<T> NewShape(std::string_view ClassName, bool Init = true)
{
    auto made = GetParameterizeShapeFactory().CreateShape(ClassName);
    auto* shape = dynamic_cast<T*>(made.get());
    EXPECT_NE(shape, nullptr) << ClassName;
    if (!shape)
        return nullptr;
    // Ownership moves only after the cast has succeeded; on the early return above, made still
    // deletes the object.
    made.release();
    if (Init)
        shape->InitNewShape();
    return std::unique_ptr<T>(shape);
}

using TXY = std::pair<double, double>;

// The evaluated outline, after Calculate.
inline std::vector<TXY> OutlineOf(TCaListParameterizeShape& Shape)
{
    Shape.Calculate();
    std::vector<TXY> points;
    TCaParameterizePointList& list = *Shape.GetOutlinePointList();
    for (int i = 0; i < list.Count(); ++i) {
        double x = 0;
        double y = 0;
        list.GetPointXY(i, x, y);
        points.emplace_back(x, y);
    }
    return points;
}

// The polygon's area (shoelace, unsigned) and its closed length.
inline double PolygonArea(const std::vector<TXY>& Points)
{
    double twice = 0;
    for (std::size_t i = 0; i < Points.size(); ++i) {
        const TXY& a = Points[i];
        // The modulo joins the last point to the first. An empty list never gets here, so there is
        // no division by zero.
        const TXY& b = Points[(i + 1) % Points.size()];
        twice += a.first * b.second - b.first * a.second;
    }
    // The sum's sign depends on the direction of travel, so it is dropped. A 2 by 3 rectangle sums
    // to 12 either way round and gives 6.
    return std::fabs(twice) / 2;
}

inline double PolygonLength(const std::vector<TXY>& Points)
{
    double length = 0;
    for (std::size_t i = 0; i < Points.size(); ++i) {
        const TXY& a = Points[i];
        const TXY& b = Points[(i + 1) % Points.size()];
        length += std::hypot(b.first - a.first, b.second - a.second);
    }
    return length;
}

inline double ResultOf(TCaListParameterizeShape& Shape, std::string_view Code)
{
    Shape.Calculate();
    return Shape.GetShapeResultList()->GetParamFloatByCode(Code);
}

// Reads the formula text of one coordinate, not its value, so no Calculate is needed. Index counts
// from 0 and must exist.
inline std::string OutlineExpr(TCaListParameterizeShape& Shape, int Index, std::string_view Code)
{
    std::string text;
    Shape.GetOutlinePointList()->Items(Index)->GetParamExprByCode(Code, text);
    return text;
}

// A drawn side bar and a long-bar layout that answers the side bars it was
// given per edge.
struct TBar : TObject, ICaNumberedBar {
    explicit TBar(int Number) : FNumber(Number) {}
    int GetBarNumber() const override { return FNumber; }
    int FNumber;
};

// Keeps the bars per edge and owns them; the collected pointers are valid only while the layout
// lives. An edge matches in both directions, so a bar added under 1, 2 is also found under 2, 1.
// Bars is appended to, not cleared.
struct TLayout : TObject, ICaSideBarSource {
    void CollectSideBarsOnEdge(int P, int Q, std::vector<TObject*>& Bars) override
    {
        for (const auto& [edge, bars] : FEdges)
            if (edge == std::pair{P, Q} || edge == std::pair{Q, P})
                for (const auto& bar : bars)
                    Bars.push_back(bar.get());
    }
    void Add(int P, int Q, std::unique_ptr<TObject> Bar) { FEdges[{P, Q}].push_back(std::move(Bar)); }
    std::map<std::pair<int, int>, std::vector<std::unique_ptr<TObject>>> FEdges;
};

// The sketch elements as letters: R area, L line, A arrow, N note, P point,
// D dash line.
inline std::string SketchKinds(const TCaParamDrawingList& Sketch)
{
    std::string kinds;
    for (int i = 0; i < Sketch.Count(); ++i) {
        const std::string name = Sketch.GetDrawing(i)->ClassInfo().FName;
        // The exact class name decides. A class outside the list becomes a question mark, so it
        // shows up at its place in the string.
        kinds += name == "TCaParamDrawingArea"       ? 'R'
                 : name == "TCaParamDrawingLine"     ? 'L'
                 : name == "TCaParamDrawingArrow"    ? 'A'
                 : name == "TCaParamDrawingNote"     ? 'N'
                 : name == "TCaParamDrawingPoint"    ? 'P'
                 : name == "TCaParamDrawingDashLine" ? 'D'
                                                     : '?';
    }
    return kinds;
}

// The texts of the notes, each followed by a blank.
inline std::string SketchNotes(const TCaParamDrawingList& Sketch)
{
    std::string labels;
    for (int i = 0; i < Sketch.Count(); ++i)
        if (std::string_view(Sketch.GetDrawing(i)->ClassInfo().FName) == "TCaParamDrawingNote")
            labels += Sketch.GetDrawing(i)->GetText() + " ";
    return labels;
}

// Point Point of element Index.
inline TXY SketchPoint(const TCaParamDrawingList& Sketch, int Index, int Point)
{
    // Both indices count from 0 and are not checked here.
    const TCaPoint* p = Sketch.GetDrawing(Index)->GetPointList()->GetPoint(Point);
    return TXY{p->GetX(), p->GetY()};
}

} // namespace kvld::test
