#include "BusiModel/Commands/PillarConversion/kvldMatchSamples.h"

#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace kvld {

namespace {

// The line of "ShapeTexts.txt" each label names (MatchShapeNames).
enum TLabel : int {
    kRectangle = 1,
    kL,
    kCross,
    kZ,
    kT,
    kPentagon,
    kIsoscelesPentagon,
    kHexagon,
    kIsoscelesHexagon,
    kRightHexagon,
    kOctagon,
    kIsoscelesTriangle,
    kTriangle,
    kTrapezium,
    kParallelogram,
    kAngledL,
};

using TValues = std::vector<std::pair<std::string, std::string>>;

// Turns of the samples: the signature starts at the top vertex, so a figure
// turned by a few degrees starts elsewhere.
constexpr int kTurnStep = 15;

TArrayGPointF Turned(const TArrayGPointF& P, double Degrees)
{
    const double a = Degrees * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    TArrayGPointF out;
    out.reserve(P.size());
    for (const GPointF& p : P)
        out.push_back({p.X * c - p.Y * s, p.X * s + p.Y * c});
    return out;
}

TArrayGPointF Mirrored(const TArrayGPointF& P)
{
    TArrayGPointF out;
    for (auto it = P.rbegin(); it != P.rend(); ++it)
        out.push_back({-it->X, it->Y});
    return out;
}

// Every figure at every turn of the range (90, 180 or 360 by the figure's own
// symmetry; a regular polygon's is 360 / its vertex count).
void AddTurns(std::vector<TMatchSampleOutline>& Samples, const TArrayGPointF& Figure, int Label, int Range = 360)
{
    for (int turn = 0; turn < Range; turn += kTurnStep)
        Samples.push_back({Turned(Figure, turn), Label});
}

struct TSectionSamples {
    const char* ClassName;
    int Label;
    std::vector<TValues> ValueSets;
    int Range;
    // Also the mirror image: a drawn section may be the other hand of the shape.
    bool WithMirror;
};

// The section shapes the recognition serves, by the classes that the program
// places for the recognised names, and the parameter values they are sampled at.
std::vector<TSectionSamples> SectionSamples()
{
    // Leg widths from a third to a half of the legs, and legs of unequal length.
    const std::vector<TValues> lValues{
        {{"a", "200"}, {"b", "400"}, {"c", "400"}, {"d", "200"}},
        {{"a", "250"}, {"b", "350"}, {"c", "350"}, {"d", "250"}},
        {{"a", "300"}, {"b", "300"}, {"c", "300"}, {"d", "300"}},
        {{"a", "200"}, {"b", "500"}, {"c", "300"}, {"d", "250"}},
    };
    // Angles either side of the right angle of the L形 (at 90° the two are one
    // figure), leg widths and legs of unequal length.
    std::vector<TValues> angledL;
    for (const char* angle : {"60", "75", "105", "120", "135", "150"})
        for (const auto& [width, leg] : {std::pair{"100", "300"}, {"80", "450"}, {"130", "350"}})
            angledL.push_back({{"jd", angle}, {"C1", width}, {"C2", width}, {"C3", width}, {"C4", width}, {"L1", leg}});
    // The isosceles hexagons at their defaults, and on a long side of 1000 (a
    // tenth of that is the smallest the figure is sampled in).
    std::vector<TValues> rightHexagons{{}, {{"A", "1000"}, {"C", "3000"}, {"H1", "1000"}, {"H2", "1000"}}};
    std::vector<TValues> hexagons{{}, {{"A", "2000"}, {"B", "3200"}, {"C", "1600"}, {"H1", "800"}, {"H2", "800"}}};
    for (const char* h1 : {"330", "600"}) {
        for (const char* shortSide : {"300", "600"})
            for (const char* h2 : {"300", "600"})
                rightHexagons.push_back({{"A", shortSide}, {"C", "1000"}, {"H1", h1}, {"H2", h2}});
        for (const char* top : {"400", "750"})
            for (const char* h2 : {"250", "500"})
                hexagons.push_back({{"A", "500"}, {"B", "1000"}, {"C", top}, {"H1", h1}, {"H2", h2}});
    }
    return {
        {"TCaRectangleParameterizeShape", kRectangle, {{{"b", "400"}, {"h", "400"}}}, 90, false},
        {"TCaRectangleParameterizeShape",
         kRectangle,
         {{{"b", "500"}, {"h", "400"}},
          {{"b", "600"}, {"h", "400"}},
          {{"b", "800"}, {"h", "400"}},
          {{"b", "1200"}, {"h", "400"}}},
         180,
         false},
        {"TCaLFormParameterizeShape", kL, lValues, 360, false},
        // L-c形 and L-d形 are L-a形 and L-b形 turned by half a turn, which the
        // turns already give.
        {"TCaLbFormParameterizeShape", kL, lValues, 360, false},
        {"TCaLeShapedParameterizeShape", kAngledL, angledL, 360, true},
        {"TCaCrissCrossPillarParameterizeShape",
         kCross,
         {{},
          {{"a", "400"}, {"b", "200"}, {"c", "400"}, {"d", "400"}, {"e", "200"}, {"f", "400"}},
          {{"a", "300"}, {"b", "200"}, {"c", "300"}, {"d", "400"}, {"e", "300"}, {"f", "400"}}},
         180,
         false},
        {"TCaZShapedPillarParameterizeShape",
         kZ,
         {{}, {{"a", "200"}, {"b", "400"}, {"c", "200"}, {"d", "400"}, {"e", "200"}, {"f", "400"}}},
         180,
         true},
        // The T profile of the program's sections is the beam's: a flange over a web.
        {"TCaTShapedGirderParameterizeShape",
         kT,
         {{}, {{"a", "200"}, {"b", "350"}, {"c", "400"}, {"d", "200"}, {"e", "350"}}},
         360,
         false},
        {"TCaPentagonPillarParameterizeShape", kPentagon, {{}}, 72, false},
        {"TCaDyPentagonPillarParameterizeShape",
         kIsoscelesPentagon,
         {{}, {{"B", "500"}, {"C", "800"}, {"D", "1000"}, {"E", "1000"}}},
         360,
         false},
        {"TCaHexagonPillarParameterizeShape", kHexagon, {{}}, 60, false},
        {"TCaDyHexagonPillarParameterizeShape", kIsoscelesHexagon, hexagons, 360, false},
        {"TCaDyzjHexagonPillarParameterizeShape", kRightHexagon, rightHexagons, 360, false},
        {"TCaOctagonPillarParameterizeShape", kOctagon, {{}}, 45, false},
        {"TCaTrianglePegStageParameterizeShape",
         kIsoscelesTriangle,
         {{{"B", "1000"}, {"C", "400"}}, {{"B", "1000"}, {"C", "866"}}, {{"B", "1000"}, {"C", "1500"}}},
         360,
         false},
    };
}

// Figures of the sections' vertex counts that no section takes.
void AddOtherFigures(std::vector<TMatchSampleOutline>& S)
{
    AddTurns(S, {{0, 0}, {1000, 0}, {750, 500}, {250, 500}}, kTrapezium);
    AddTurns(S, {{0, 0}, {800, 0}, {1100, 500}, {300, 500}}, kParallelogram, 180);
    AddTurns(S, {{0, 0}, {1000, 0}, {0, 700}}, kTriangle);
    AddTurns(S, {{0, 0}, {1000, 0}, {200, 600}}, kTriangle);
}

} // namespace

const std::vector<std::string>& MatchShapeNames()
{
    static const std::vector<std::string> names{
        "矩形",     "L形",        "十字形",     "Z字形",        "T字形",  "正五边形",   "等腰五边形", "正六边形",
        "等腰六边形", "等腰直角六边形", "正八边形", "等腰三角形", "三角形", "梯形",       "平行四边形", "L-e形"};
    return names;
}

TArrayGPointF SectionShapeOutline(std::string_view ClassName, const TValues& Values)
{
    std::unique_ptr<TCaBaseParameterizeShape> made = GetParameterizeShapeFactory().CreateShape(ClassName);
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(made.get());
    if (!shape)
        throw std::runtime_error("no section shape class " + std::string(ClassName));
    shape->InitNewShape();
    shape->SetBasePoint(0, 0);
    for (const auto& [code, value] : Values)
        shape->GetShapeParamList()->SetParamExprByCode(code, value);
    shape->Calculate();
    const TCaParameterizePointList& list = *shape->GetOutlinePointList();
    TArrayGPointF outline;
    for (int i = 0; i < list.Count(); ++i) {
        GPointF p;
        list.GetPointXY(i, p.X, p.Y);
        outline.push_back(p);
    }
    return outline;
}

std::vector<TMatchSampleOutline> MatchSampleOutlines()
{
    std::vector<TMatchSampleOutline> samples;
    for (const TSectionSamples& section : SectionSamples())
        for (const TValues& values : section.ValueSets) {
            const TArrayGPointF outline = SectionShapeOutline(section.ClassName, values);
            AddTurns(samples, outline, section.Label, section.Range);
            if (section.WithMirror)
                AddTurns(samples, Mirrored(outline), section.Label, section.Range);
        }
    AddOtherFigures(samples);
    return samples;
}

} // namespace kvld
