#include "BusiModel/SteelCalcKinds/unCaBoardTopSteelAnalysis.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/kvldPolygonSubtract.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Steel/kvldSlabOpenings.h"
#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/Steel/unCaBoardCompSteel.h"
#include "BusiModel/Steel/unCaBoardSteelComponent.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "BusiModel/Steel/unCaSteelRuleSettingsIntf.h"
#include "BusiModel/SteelCalc/unCaCalcSetting_JLQ.h"
#include "BusiModel/SteelCalcKinds/kvldModelSteelItems.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

namespace {

constexpr std::string_view kTopPattern =
    R"(^([A-E]|([BCE]F))\d+(\.\d+)?(\/([A-E]|([BCE]F))\d+(\.\d+)?)?@\d+$)";
constexpr std::string_view kFormatMessage = "信息格式输入有误，正确格式如A10@100或A8/A10@100";
// Pieces of the region smaller than this (mm²) hold no bars.
constexpr double kStripMinArea = 160000;
// Region pieces closer than this (mm) along a bar line touch: the bar runs on.
constexpr double kSeamWidth = 1;
// The diameters an added bar takes, least first: 12 or more.
constexpr double kOpeningBarDiameters[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
// The clear distance of the added bars from the opening and from each other.
constexpr double kOpeningBarGap = 30;
// The added bars on each side of an opening, in each direction.
constexpr int kOpeningBarsPerSide = 2;

bool IsSlabBarKind(std::string_view SubClass)
{
    return SubClass == "板受力筋" || SubClass == "板负筋" || SubClass == "跨板受力筋";
}

bool IsDigitOrPoint(char C) { return (C >= '0' && C <= '9') || C == '.'; }
bool IsUpper(char C) { return C >= 'A' && C <= 'Z'; }

// The distance from P to the segment's line.
double DistanceToLine(const GPointF& P, const GLineSeg& Line)
{
    const double dx = Line.P1.X - Line.P0.X;
    const double dy = Line.P1.Y - Line.P0.Y;
    const double length = std::hypot(dx, dy);
    if (length < 1e-9)
        return std::hypot(P.X - Line.P0.X, P.Y - Line.P0.Y);
    return std::abs((P.X - Line.P0.X) * dy - (P.Y - Line.P0.Y) * dx) / length;
}

// The side of the line through Line on which P lies: -1, 0 (within Tol), 1.
int SideOf(const GPointF& P, const GLineSeg& Line, double Tol)
{
    const double dx = Line.P1.X - Line.P0.X;
    const double dy = Line.P1.Y - Line.P0.Y;
    const double length = std::hypot(dx, dy);
    const double d = length < 1e-9 ? 0 : ((P.X - Line.P0.X) * dy - (P.Y - Line.P0.Y) * dx) / length;
    return d > Tol ? 1 : (d < -Tol ? -1 : 0);
}

// Whether the record's axis crosses the bar line (its ends on both sides or on it).
bool Straddles(const GLineSeg& Axis, const GLineSeg& Bar)
{
    return SideOf(Axis.P0, Bar, 0.1) * SideOf(Axis.P1, Bar, 0.1) <= 0;
}

void AppendLoopCrossings(const unCaMultiPolygon::TBoLoop& Loop, double Y, std::vector<double>& Xs)
{
    const TArrayGPointF points = Loop.GetPointArray();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const GPointF& a = points[i];
        const GPointF& b = points[(i + 1) % points.size()];
        if ((a.Y > Y) != (b.Y > Y))
            Xs.push_back(a.X + (Y - a.Y) * (b.X - a.X) / (b.Y - a.Y));
    }
}

// The bounds of a polygon's outer loop (its own accumulate into the given values).
void BoundsOf(const TCaMultiPolygon& Polygon, double& MinX, double& MinY, double& MaxX, double& MaxY)
{
    MinX = MinY = std::numeric_limits<double>::max();
    MaxX = MaxY = std::numeric_limits<double>::lowest();
    Polygon.GetBounds(MinX, MinY, MaxX, MaxY);
}

// Whether the boxes of two polygons meet (within 1): only then can the
// polygons share a piece.
bool BoxesMeet(const TCaMultiPolygon& A, const TCaMultiPolygon& B)
{
    double ax1 = 0, ay1 = 0, ax2 = 0, ay2 = 0, bx1 = 0, by1 = 0, bx2 = 0, by2 = 0;
    BoundsOf(A, ax1, ay1, ax2, ay2);
    BoundsOf(B, bx1, by1, bx2, by2);
    return ax1 <= bx2 + 1 && bx1 <= ax2 + 1 && ay1 <= by2 + 1 && by1 <= ay2 + 1;
}

// A bend parameter: a number, "n*d" (times the diameter) or "n*lae".
double BendLength(std::string_view Text, double Diameter, TCaBaseCompSteel& Bar)
{
    double value = 0;
    if (kvld::TryStrToFloat(Text, value))
        return value;
    const std::string upper = kvld::UpperCase(Text);
    const std::size_t star = upper.find('*');
    if (star == std::string::npos || !kvld::TryStrToFloat(std::string_view(upper).substr(0, star), value))
        return 0;
    const std::string_view factor = std::string_view(upper).substr(star + 1);
    if (factor == "D")
        return value * Diameter;
    if (factor == "LAE")
        return value * kvld::BarAnchorLengthE(Bar);
    return 0;
}

} // namespace

TCaBoardTopSteelAnalysis::TCaBoardTopSteelAnalysis() : TCaBoardTopSteelAnalysis("板", "板受力筋", "面筋", kTopPattern) {}

TCaBoardTopSteelAnalysis::TCaBoardTopSteelAnalysis(std::string_view Category, std::string_view SubClass,
                                                   std::string_view SteelKind, std::string_view Pattern) :
    TCaBaseSteelAnalysis(Category, SubClass, SteelKind, Pattern)
{
}

TCaBoardTopSteelAnalysis::TCaBoardTopSteelAnalysis(std::string_view Category, std::string_view SubClass,
                                                   std::string_view SteelKind) :
    TCaBoardTopSteelAnalysis(Category, SubClass, SteelKind, kTopPattern)
{
}

TCaBoardTopSteelAnalysis::~TCaBoardTopSteelAnalysis() = default;

double TCaBoardTopSteelAnalysis::GetEdgeLineOffset(double Spacing, double) const { return Spacing / 2; }

TCaBoardTopSteelAnalysis::TRunScope::~TRunScope()
{
    FAnalysis.FRegion.reset();
    FAnalysis.FSupports.reset();
    FAnalysis.FOpenings.clear();
}

TCaMultiPolygonList& TCaBoardTopSteelAnalysis::GetRegion()
{
    if (!FRegion)
        FRegion = std::make_unique<TCaMultiPolygonList>();
    return *FRegion;
}

std::string TCaBoardTopSteelAnalysis::GetErrorMessage() const { return std::string(kFormatMessage); }

bool TCaBoardTopSteelAnalysis::ApplyToSteelList(std::string_view, std::string_view Text, TObject* Items)
{
    // A two-type notation has no single grade and diameter to give the items.
    if (!IsMatch(Text) || Text.find('/') != std::string_view::npos)
        return false;
    const std::size_t at = Text.find('@');
    kvld::TModelHoopNotation hoop = kvld::CutModelHoopNotation(Text);
    // Grades of two letters ("BF10") stay whole.
    if (!ParseBarSpec(Text.substr(0, at), hoop.Diameter, hoop.Grade))
        return false;
    return kvld::FillModelHoopItems(Items, hoop);
}

bool TCaBoardTopSteelAnalysis::Validate(std::string_view Text, std::string& Message) const
{
    if (!TCaBaseSteelAnalysis::Validate(Text, Message))
        return false;
    const std::size_t at = Text.find('@');
    const std::string_view grades = Text.substr(0, at);
    const std::string_view spacingText = at == std::string_view::npos ? std::string_view() : Text.substr(at + 1);
    std::vector<std::string> diameters;
    for (std::size_t from = 0; from <= grades.size();) {
        const std::size_t slash = std::min(grades.find('/', from), grades.size());
        std::string diameter;
        std::string grade;
        if (!ParseBarSpec(grades.substr(from, slash - from), diameter, grade)) {
            Message = GetErrorMessage();
            return false;
        }
        diameters.push_back(diameter);
        from = slash + 1;
    }
    std::int32_t spacing = 0;
    if (!kvld::TryStrToInt(spacingText, spacing)) {
        Message = GetErrorMessage();
        return false;
    }
    if (spacing > 5000 || spacing < FMinSpacing) {
        Message = "间距范围有误，正确的应为[" + kvld::IntToStr(FMinSpacing) + ",5000]";
        return false;
    }
    const TCaSteelProportionList* weights = GetProjectSteelProportionList();
    for (const std::string& diameter : diameters)
        if (!weights || !weights->HasOrdinaryDiameter(diameter)) {
            Message = "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！";
            return false;
        }
    return true;
}

bool TCaBoardTopSteelAnalysis::ParseBarSpec(std::string_view Text, std::string& Diameter, std::string& Grade)
{
    bool haveDiameter = false;
    bool haveGrade = false;
    bool converted = true;
    for (std::size_t pos = 0; pos < Text.size();) {
        const std::size_t start = pos;
        if (IsDigitOrPoint(Text[pos])) {
            while (pos < Text.size() && IsDigitOrPoint(Text[pos]))
                ++pos;
            double value = 0;
            if (kvld::TryStrToFloat(Text.substr(start, pos - start), value)) {
                Diameter = kvld::FloatToStr(value);
                haveDiameter = true;
            } else {
                converted = false;
            }
        } else if (IsUpper(Text[pos])) {
            while (pos < Text.size() && IsUpper(Text[pos]))
                ++pos;
            Grade = Text.substr(start, pos - start);
            haveGrade = true;
        } else {
            ++pos;
        }
    }
    return haveDiameter && haveGrade && converted;
}

bool TCaBoardTopSteelAnalysis::IntervalsTouch(double A1, double A2, double B1, double B2)
{
    return std::max(A1, A2) >= std::min(B1, B2) && std::max(B1, B2) >= std::min(A1, A2);
}

std::int64_t TCaBoardTopSteelAnalysis::RoundCount(std::string_view Mode, double X) { return RoundCountByMode(Mode, X); }

std::int64_t TCaBoardTopSteelAnalysis::GetBarCount(TCaComponent* Component, double Spacing, const TBoardStrip& Strip)
{
    const double start = GetStartDistance(Component, Spacing);
    return RoundCount(GetCountMethod(), RoundToDigit((Strip.High - Strip.Low - 2 * start) / Spacing, -9));
}

double TCaBoardTopSteelAnalysis::GetStartDistance(TCaComponent* Component, double Spacing)
{
    const std::string setting = kvld::LowerCase(kvld::ReadCalcSetting("起始受力钢筋、负筋距支座边距离"));
    if (setting == "50")
        return 50;
    if (setting == "s/2")
        return Spacing / 2;
    double cover = 0;
    std::string units;
    if (auto* board = dynamic_cast<TCaBoardSteelComponent*>(Component))
        board->GetHostCover(cover, units);
    return cover;
}

std::string TCaBoardTopSteelAnalysis::GetCountMethod() { return kvld::ReadCalcSetting("受力筋根数计算方式"); }

void TCaBoardTopSteelAnalysis::AssignSupportNames(const GPointF& Start, const GPointF& End,
                                              std::span<const TBoardRelaCompRecord> Records,
                                              TCaBaseBoardCompSteel& Bar)
{
    const GLineSeg bar{Start, End};
    const double leftReach = GetSupportReach(Bar, true);
    const double rightReach = GetSupportReach(Bar, false);
    const auto lies = [](const TBoardRelaCompRecord& Record, const GPointF& P, double Reach) {
        const double d = DistanceToLine(P, Record.FLine);
        return Record.FWidth > 0 ? d <= Record.FWidth / 2 + 1 || Reach + 1 >= d : d < 1;
    };
    for (const TBoardRelaCompRecord& record : Records) {
        if (record.FWidth > 0 && !Straddles(record.FLine, bar))
            continue;
        if (lies(record, Start, leftReach))
            Bar.SetLeftSupportNo(record.FNumber.view());
        if (lies(record, End, rightReach))
            Bar.SetRightSupportNo(record.FNumber.view());
    }
    const auto nearest = [&](const GPointF& P, double Reach) -> const TBoardRelaCompRecord* {
        for (const TBoardRelaCompRecord& record : Records)
            if (record.FWidth > 0 && lies(record, P, Reach))
                return &record;
        const TBoardRelaCompRecord* best = nullptr;
        for (const TBoardRelaCompRecord& record : Records)
            if (record.FWidth <= 0 && lies(record, P, Reach)
                && (!best || DistanceToLine(P, record.FLine) < DistanceToLine(P, best->FLine)))
                best = &record;
        return best;
    };
    if (Bar.GetLeftSupportNo() == "0")
        if (const TBoardRelaCompRecord* record = nearest(Start, leftReach))
            Bar.SetLeftSupportNo(record->FNumber.view());
    if (Bar.GetRightSupportNo() == "0")
        if (const TBoardRelaCompRecord* record = nearest(End, rightReach))
            Bar.SetRightSupportNo(record->FNumber.view());
}

bool TCaBoardTopSteelAnalysis::ParseNotation(std::string_view Notation, double& Spacing)
{
    Spacing = 100;
    if (!IsMatch(Notation))
        return false;
    const std::size_t at = Notation.find('@');
    Spacing = kvld::StrToFloat(Notation.substr(at + 1));
    const std::string_view grades = Notation.substr(0, at);
    const std::size_t slash = grades.find('/');
    ParseBarSpec(grades.substr(0, slash), FDiameter1, FGrade1);
    FGrade2.clear();
    FDiameter2.clear();
    if (slash != std::string_view::npos)
        ParseBarSpec(grades.substr(slash + 1), FDiameter2, FGrade2);
    return true;
}

void TCaBoardTopSteelAnalysis::AddStripExtent(double Low, double High)
{
    for (TBoardStrip& strip : FStrips)
        if (IntervalsTouch(strip.Low, strip.High, Low, High)) {
            strip.Low = std::min(strip.Low, Low);
            strip.High = std::max(strip.High, High);
            return;
        }
    FStrips.push_back({Low, High});
}

bool TCaBoardTopSteelAnalysis::GradeOfLine(int I, std::string& Grade, std::string& Diameter) const
{
    const bool second = !FGrade2.empty() && (I % 4 == 2 || I % 4 == 3);
    Grade = second ? FGrade2 : FGrade1;
    Diameter = second ? FDiameter2 : FDiameter1;
    return second;
}

GPointF TCaBoardTopSteelAnalysis::ToPlan(const GPointF& Point) const
{
    return kvld::RotateAndMove(Point, FCentre.X, FCentre.Y, FAngle, 0, 0);
}

bool TCaBoardTopSteelAnalysis::TurnRegionIntoStrips(double DirectionAngle, double MinArea)
{
    FAngle = DirectionAngle;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    for (int i = 0; i < GetRegion().GetCount(); ++i) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        BoundsOf(*GetRegion().GetPolygon(i), x1, y1, x2, y2);
        minX = first ? x1 : std::min(minX, x1);
        minY = first ? y1 : std::min(minY, y1);
        maxX = first ? x2 : std::max(maxX, x2);
        maxY = first ? y2 : std::max(maxY, y2);
        first = false;
    }
    FCentre = {(minX + maxX) / 2, (minY + maxY) / 2};
    for (int i = 0; i < GetRegion().GetCount(); ++i) {
        TCaMultiPolygon* polygon = GetRegion().GetPolygon(i);
        polygon->RotateOuter(FCentre, -FAngle);
        for (int k = 0; k < polygon->GetInnerLoopCount(); ++k)
            for (int p = 0; p < polygon->GetInnerLoop(k)->Count(); ++p)
                (*polygon->GetInnerLoop(k))[p].RotateAbout(FCentre, -FAngle, 0, 0);
        if (polygon->GetArea() < MinArea)
            continue;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        BoundsOf(*polygon, x1, y1, x2, y2);
        AddStripExtent(y1, y2);
    }
    return !FStrips.empty();
}

bool TCaBoardTopSteelAnalysis::PrepareRegion(const TCaMultiPolygonList& Own, const TCaMultiPolygonList& Cutters,
                                             double DirectionAngle, double MinArea)
{
    GetRegion().Clear();
    GetRegion().AddCopies(&Own);
    kvld::SubtractPolygons(GetRegion(), Cutters);
    FSupports = std::make_unique<TCaMultiPolygonList>();
    FSupports->AddCopies(&Cutters);
    return TurnRegionIntoStrips(DirectionAngle, MinArea);
}

void TCaBoardTopSteelAnalysis::CollectSupportPolygons(TCaComponent& Component, double DirectionAngle,
                                                      TCaMultiPolygonList& Cutters)
{
    auto* board = dynamic_cast<TCaBoardSteelComponent*>(&Component);
    auto* root = dynamic_cast<ICaIDItem*>(Component.GetRoot());
    if (!board || !root)
        return;
    for (const TBoardRelaCompRecord& record : board->GetRelaCompInfoList()) {
        if (record.FComponentPath.view().empty())
            continue;
        TCaComponent* support = nullptr;
        try {
            support = dynamic_cast<TCaComponent*>(root->FindByIDPath(record.FComponentPath.view()));
        } catch (const std::exception&) {
            // A path that no longer resolves names a support that is gone.
        }
        TCaMultiPolygonList* polygons = support ? support->GetFloorPolygons() : nullptr;
        if (!polygons)
            continue;
        const bool beam = LeavesBeamsAlongBars() && support->GetSubClass() == "基础梁";
        for (int i = 0; i < polygons->GetCount(); ++i) {
            TCaMultiPolygon* polygon = polygons->GetPolygon(i);
            if (beam && RunsAlongBars(*polygon, DirectionAngle))
                continue;
            Cutters.AddCopy(polygon);
        }
    }
}

bool TCaBoardTopSteelAnalysis::RunsAlongBars(TCaMultiPolygon& Beam, double DirectionAngle)
{
    const auto* start = Beam.GetMidStart();
    const auto* end = Beam.GetMidEnd();
    if (!start || !end)
        return false;
    const GLineSeg centre{start->ToGPointF(), end->ToGPointF()};
    const GLineSeg range{{0, 0}, {std::cos(DirectionAngle), std::sin(DirectionAngle)}};
    return IsSegmentsParallel(centre, range, 1e-6);
}

void TCaBoardTopSteelAnalysis::IntersectInto(TCaMultiPolygonList& Result, TCaMultiPolygon* A, TCaMultiPolygon* B)
{
    TCa2DBoolOperManage& booleans = Get2DBoolOperManage();
    booleans.Execute(TCa2DBoolOperManage::opIntersection, A, B);
    Result.AddCopies(booleans.GetResult());
}

void TCaBoardTopSteelAnalysis::LimitLaidRegion(TCaComponent& Component, TCaMultiPolygonList& Region)
{
    auto* board = dynamic_cast<TCaBoardSteelComponent*>(&Component);
    const std::string subClass = board ? board->GetSubClass() : std::string();
    std::vector<TCaComponent*> slabs;
    if (!IsSlabBarKind(subClass) || !board->CollectSheetCompsBySubClass(slabs, {"现浇板"}))
        return;
    TCaMultiPolygonList within;
    for (TCaComponent* slab : slabs)
        if (TCaMultiPolygonList* slabPolygons = slab->GetFloorPolygons())
            for (int k = 0; k < slabPolygons->GetCount(); ++k)
                for (int i = 0; i < Region.GetCount(); ++i)
                    if (BoxesMeet(*Region.GetPolygon(i), *slabPolygons->GetPolygon(k)))
                        IntersectInto(within, Region.GetPolygon(i), slabPolygons->GetPolygon(k));
    Region.ClearAndMoveFrom(within);
}

bool TCaBoardTopSteelAnalysis::BuildZones(TCaComponent& Component, double /*Spacing*/)
{
    GetRegion().Clear();
    double angle = 0;
    TCaMultiPolygonList* own = Component.GetFloorPolygons();
    if (!own || !kvld::BoardBarDirection(Component, angle))
        return false;
    // The supports are cut out of the region by their records, which live in
    // memory only: a first calculation after opening has none yet.
    if (auto* board = dynamic_cast<TCaBoardSteelComponent*>(&Component))
        board->RefreshRelaCompInfo();
    TCaMultiPolygonList cutters;
    CollectSupportPolygons(Component, angle, cutters);
    TCaMultiPolygonList laid;
    laid.AddCopies(own);
    LimitLaidRegion(Component, laid);
    const bool zoned = PrepareRegion(laid, cutters, angle, kStripMinArea);
    CollectOpenings(Component);
    return zoned;
}

void TCaBoardTopSteelAnalysis::CollectOpenings(TCaComponent& Component)
{
    FOpenings.clear();
    auto* board = dynamic_cast<TCaBoardSteelComponent*>(&Component);
    if (!board || !IsSlabBarKind(board->GetSubClass()))
        return;
    for (const kvld::TSlabOpening& opening : kvld::SlabOpeningsUnder(*board)) {
        TLaidOpening laid;
        laid.FSize = opening.FSize;
        laid.FX0 = laid.FY0 = std::numeric_limits<double>::max();
        laid.FX1 = laid.FY1 = std::numeric_limits<double>::lowest();
        for (const GPointF& point : opening.FOutline) {
            const GPointF turned = kvld::RotateAndMove(point, FCentre.X, FCentre.Y, -FAngle, 0, 0);
            laid.FX0 = std::min(laid.FX0, turned.X);
            laid.FY0 = std::min(laid.FY0, turned.Y);
            laid.FX1 = std::max(laid.FX1, turned.X);
            laid.FY1 = std::max(laid.FY1, turned.Y);
        }
        FOpenings.push_back(laid);
    }
}

const TCaBoardTopSteelAnalysis::TLaidOpening* TCaBoardTopSteelAnalysis::OpeningAt(double X, double Y) const
{
    for (const TLaidOpening& opening : FOpenings)
        if (X >= opening.FX0 - kSeamWidth && X <= opening.FX1 + kSeamWidth && Y >= opening.FY0 - kSeamWidth
            && Y <= opening.FY1 + kSeamWidth)
            return &opening;
    return nullptr;
}

TCaBoardTopSteelAnalysis::TLaidOpening* TCaBoardTopSteelAnalysis::OpeningAt(double X, double Y)
{
    return const_cast<TLaidOpening*>(std::as_const(*this).OpeningAt(X, Y));
}

double TCaBoardTopSteelAnalysis::BarLineY(int I, const TBoardStrip& Strip, double First, double Start, double Spacing)
{
    if (I == 0)
        return Strip.High - First;
    if (I == 1)
        return Strip.Low + First;
    if (I % 2 == 1)
        return Strip.Low + Start + static_cast<double>((I - 1) / 2) * Spacing;
    return Strip.High - Start - static_cast<double>(I / 2) * Spacing;
}

std::vector<double> TCaBoardTopSteelAnalysis::CutRegionAt(double Y) const
{
    std::vector<double> xs;
    if (!FRegion)
        return xs;
    for (int i = 0; i < FRegion->GetCount(); ++i) {
        const TCaMultiPolygon* polygon = FRegion->GetPolygon(i);
        AppendLoopCrossings(polygon->GetOuterLoop(), Y, xs);
        for (int k = 0; k < polygon->GetInnerLoopCount(); ++k)
            AppendLoopCrossings(*polygon->GetInnerLoop(k), Y, xs);
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

void TCaBoardTopSteelAnalysis::LayBars(TCaComponent& Component, TObject* Steels, const kvld::TClassInfo& BarClass,
                                       double Spacing)
{
    auto* list = dynamic_cast<IList*>(Steels);
    // No spacing, no bars: a count over a spacing of 0 or below has no meaning.
    if (!list || !BarClass.FFactory || !(Spacing > 0))
        return;
    auto* board = dynamic_cast<TCaBoardSteelComponent*>(&Component);
    std::span<const TBoardRelaCompRecord> records;
    if (board)
        records = board->GetRelaCompInfoList();
    GetBendLengths(Component);
    for (const TBoardStrip& strip : FStrips) {
        const double start = GetStartDistance(&Component, Spacing);
        const std::int64_t count = GetBarCount(&Component, Spacing, strip);
        for (int i = 0; i < count; ++i) {
            const double y = BarLineY(i, strip, GetEdgeLineOffset(Spacing, start), start, Spacing);
            const std::vector<double> xs = CutRegionAt(y);
            if (xs.size() < 2)
                continue;
            const std::vector<std::pair<double, double>> pieces = BarPieces(xs, y);
            for (const auto& [from, to] : pieces) {
                if (!MakeBar(i, ToPlan({from, y}), ToPlan({to, y}), records, BarClass, *list, Steels))
                    return;
                if (auto* made = dynamic_cast<TCaBaseBoardCompSteel*>(list->GetItem(list->GetCount() - 1)))
                    BarMade(Component, *made);
            }
            // Each opening that broke the line has cut one bar of its size.
            for (std::size_t p = 0; p + 1 < pieces.size(); ++p)
                if (TLaidOpening* opening = OpeningAt((pieces[p].second + pieces[p + 1].first) / 2, y)) {
                    std::string grade;
                    std::string diameter;
                    GradeOfLine(i, grade, diameter);
                    const double d = kvld::StrToFloatDef(diameter, 0);
                    opening->FCutArea += d * d;
                    if (opening->FGrade.empty())
                        opening->FGrade = grade;
                }
        }
    }
    if (board && board->GetSubClass() == "板受力筋")
        LayOpeningBars(Component, records, BarClass, *list, Steels);
}

void TCaBoardTopSteelAnalysis::LayOpeningBars(TCaComponent& Component, std::span<const TBoardRelaCompRecord> Records,
                                              const kvld::TClassInfo& BarClass, IList& List, TObject* Steels)
{
    const TCaSteelProportionList* weights = GetProjectSteelProportionList();
    for (const TLaidOpening& opening : FOpenings) {
        // 22G101-1 板开洞BD与洞边加强钢筋构造 (洞边无集中荷载): an opening of
        // 300 or less the bars pass round; over 1000 the design gives its
        // edge members.
        if (opening.FCutArea <= 0 || opening.FSize <= kvld::kBarsPassRoundOpening
            || opening.FSize > kvld::kAddedBarsOpening)
            continue;
        // Not given by the design: on each side two bars of 12 or more, their
        // area at least half that of the bars cut, the cut bars' grade.
        double d = 0;
        for (const double candidate : kOpeningBarDiameters)
            if ((!weights || weights->HasOrdinaryDiameter(kvld::FloatToStr(candidate)))
                && kOpeningBarsPerSide * candidate * candidate >= 0.5 * opening.FCutArea) {
                d = candidate;
                break;
            }
        if (!(d > 0))
            continue;
        const std::string diameter = kvld::FloatToStr(d);
        for (const int side : {-1, 1})
            for (int k = 0; k < kOpeningBarsPerSide; ++k) {
                const double offset = kOpeningBarGap + d / 2 + k * (d + kOpeningBarGap);
                const double y = side < 0 ? opening.FY0 - offset : opening.FY1 + offset;
                const double middle = (opening.FX0 + opening.FX1) / 2;
                const std::vector<double> xs = CutRegionAt(y);
                std::size_t piece = 0;
                while (piece + 1 < xs.size() && !(xs[piece] <= middle && middle <= xs[piece + 1]))
                    piece += 2;
                if (piece + 1 >= xs.size())
                    continue;
                auto made = kvld::MakeObject<TCaBoardCompOpeningSteel>();
                TCaBoardCompOpeningSteel* bar = made.get();
                bar->SetBottomLayer(BarClass.InheritsFrom(TCaBoardCompBottomSteel::StaticClassInfo()));
                bar->SetSteelLevel(opening.FGrade);
                bar->SetSteelDiameter(diameter);
                bar->SetSteelRadical("1");
                if (const ICaSteelRuleSettings* rules = kvld::SteelRulesState().FSettings)
                    bar->SetSteelJoinType(rules->GetConnectSetting(opening.FGrade, diameter, GetConnectColumn()));
                bar->SetSteelIndex(List.GetCount());
                bar->SetOwner(Steels);
                // la past either side of the opening, or as far as a support
                // or edge the bar meets first (where it anchors as the slab's
                // bars do).
                double la = 0;
                std::string units;
                if (!bar->GetVariableValue("la", la, units))
                    la = 0;
                const GPointF from = ToPlan({std::max(xs[piece], opening.FX0 - la), y});
                const GPointF to = ToPlan({std::min(xs[piece + 1], opening.FX1 + la), y});
                bar->SetSteelLine(from.X, from.Y, to.X, to.Y);
                AssignSupportNames(bar->GetStartPoint(), bar->GetEndPoint(), Records, *bar);
                List.Add(made.release());
                if (auto* laid = dynamic_cast<TCaBaseBoardCompSteel*>(List.GetItem(List.GetCount() - 1)))
                    BarMade(Component, *laid);
            }
    }
}

std::vector<std::pair<double, double>> TCaBoardTopSteelAnalysis::BarPieces(const std::vector<double>& Xs,
                                                                           double Y) const
{
    // Crossings that do not pair up leave the line whole, first to last.
    if (Xs.size() % 2 != 0)
        return {{Xs.front(), Xs.back()}};
    std::vector<std::pair<double, double>> pieces;
    double from = Xs.front();
    for (std::size_t k = 1; k + 1 < Xs.size(); k += 2) {
        const GPointF gap = ToPlan({(Xs[k] + Xs[k + 1]) / 2, Y});
        // Pieces that touch, and a support the line crosses (a pillar or
        // beam cut out of the region), carry the bar on; an opening of the
        // slab, or the line leaving it, ends the bar there.
        if (Xs[k + 1] - Xs[k] < kSeamWidth || (FSupports && FSupports->ContainsPoint(kSeamWidth, gap.X, gap.Y)))
            continue;
        // 22G101-1 板开洞BD: the bars pass round an opening of 300 or less.
        if (const TLaidOpening* opening = OpeningAt((Xs[k] + Xs[k + 1]) / 2, Y);
            opening && opening->FSize <= kvld::kBarsPassRoundOpening)
            continue;
        pieces.emplace_back(from, Xs[k]);
        from = Xs[k + 1];
    }
    pieces.emplace_back(from, Xs.back());
    return pieces;
}

void TCaBoardTopSteelAnalysis::GetBendLengths(TCaComponent& Component)
{
    auto* board = dynamic_cast<TCaBoardSteelComponent*>(&Component);
    FLeftBend = board ? kvld::LowerCase(board->GetSteelParamExpr("左弯折")) : std::string();
    FRightBend = board ? kvld::LowerCase(board->GetSteelParamExpr("右弯折")) : std::string();
}

bool TCaBoardTopSteelAnalysis::MakeBar(int I, const GPointF& From, const GPointF& To,
                                       std::span<const TBoardRelaCompRecord> Records,
                                       const kvld::TClassInfo& BarClass, IList& List, TObject* Steels)
{
    std::unique_ptr<TObject> made(BarClass.FFactory());
    auto* bar = dynamic_cast<TCaBoardCompTopSteel*>(made.get());
    if (!bar)
        return false;
    bar->SetSteelLine(From.X, From.Y, To.X, To.Y);
    std::string grade;
    std::string diameter;
    // Raft bars anchor and lap by the parameters of their notation part.
    bar->SetIFT(!GradeOfLine(I, grade, diameter));
    bar->SetSteelLevel(grade);
    bar->SetSteelDiameter(diameter);
    bar->SetSteelRadical("1");
    if (const ICaSteelRuleSettings* rules = kvld::SteelRulesState().FSettings)
        bar->SetSteelJoinType(rules->GetConnectSetting(grade, diameter, GetConnectColumn()));
    bar->SetSteelIndex(List.GetCount());
    bar->SetOwner(Steels);
    // A notation that never matched leaves no diameter: bends count 0 d.
    double d = 0;
    if (!kvld::TryStrToFloat(diameter, d))
        d = 0;
    bar->SetLeftBendLength(BendLength(FLeftBend, d, *bar));
    bar->SetRightBendLength(BendLength(FRightBend, d, *bar));
    // The bends first: a spanning bar reaches supports by them. The supports
    // go to the ends as the bar stores them, in its own order.
    AssignSupportNames(bar->GetStartPoint(), bar->GetEndPoint(), Records, *bar);
    List.Add(made.release());
    return true;
}

bool TCaBoardTopSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view, const kvld::TClassInfo& BarClass,
                                                TObject* Steels, std::string_view Notation)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    if (!component || &BarClass != &TCaBoardCompTopSteel::StaticClassInfo())
        return false;
    const TRunScope run(*this);
    double spacing = 100;
    // A notation of no known form lays nothing rather than bars of the last one read.
    if (!ParseNotation(Notation, spacing))
        return false;
    ClearStrips();
    if (!BuildZones(*component, spacing))
        return false;
    LayBars(*component, Steels, BarClass, spacing);
    return true;
}

TCaComponent* TCaBoardTopSteelAnalysis::LayNotationBars(TObject* Component, const kvld::TClassInfo& BarClass,
                                                        const kvld::TClassInfo& Accepted, TObject* Steels,
                                                        std::string_view Notation)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    if (!component || &BarClass != &Accepted)
        return nullptr;
    double spacing = 100;
    if (!ParseNotation(Notation, spacing))
        return nullptr;
    ClearStrips();
    BuildZones(*component, spacing);
    LayBars(*component, Steels, BarClass, spacing);
    return component;
}

namespace kvld {

bool BoardBarDirection(TCaComponent& Component, double& Angle)
{
    auto* board = dynamic_cast<TCaBoardSteelComponent*>(&Component);
    TArrayGPointF points;
    if (!board || !board->GetSteelPoints(points))
        return false;
    Angle = std::atan2(points[1].Y - points[0].Y, points[1].X - points[0].X);
    return true;
}

} // namespace kvld
