#include "BusiModel/SteelCalcKinds/unCaRaftBoardSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Rules/kvldBreakModelIntf.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaBoardSteelComponent.h"
#include "BusiModel/Steel/unCaRaftBoardCompSteel.h"
#include "BusiModel/SteelCalc/unCaCalcSetting_JLQ.h"
#include "BusiModel/SteelCalcKinds/kvldEdgeDistance.h"
#include "BusiModel/SteelCalcKinds/unCaRaftBoardCompBearingSteel.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

namespace {

constexpr int kRaftMinSpacing = 50;
// Spanning bars take whole diameters only.
constexpr std::string_view kSpanPattern = R"(^([A-E]|([BCE]F))\d+(\/([A-E]|([BCE]F))\d+)?@\d+$)";

} // namespace

TCaRaftBoardTopSteelAnalysis::TCaRaftBoardTopSteelAnalysis() :
    TCaRaftBoardTopSteelAnalysis("面筋", TCaRaftBoardCompTopSteel::StaticClassInfo())
{
}

bool TCaRaftBoardTopSteelAnalysis::LeavesBeamsAlongBars() const
{
    return typeid(*this) != typeid(TCaRaftBoardTopSteelAnalysis);
}

TCaRaftBoardTopSteelAnalysis::TCaRaftBoardTopSteelAnalysis(std::string_view SteelKind,
                                                           const kvld::TClassInfo& Accepted) :
    TCaBoardTopSteelAnalysis("基础工程", "筏板主筋", SteelKind),
    FAccepted(Accepted)
{
    FMinSpacing = kRaftMinSpacing;
}

TCaRaftBoardTopSteelAnalysis::TCaRaftBoardTopSteelAnalysis(std::string_view SubClass, std::string_view SteelKind,
                                                           const kvld::TClassInfo& Accepted,
                                                           std::string_view Pattern) :
    TCaBoardTopSteelAnalysis("基础工程", SubClass, SteelKind, Pattern),
    FAccepted(Accepted)
{
    FMinSpacing = kRaftMinSpacing;
}

bool TCaRaftBoardTopSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view,
                                                    const kvld::TClassInfo& BarClass, TObject* Steels,
                                                    std::string_view Notation)
{
    if (!dynamic_cast<ICaComponentDeductionCalc*>(Component))
        return false;
    const TRunScope run(*this);
    FRaftArea.reset();
    return LayNotationBars(Component, BarClass, FAccepted, Steels, Notation) != nullptr;
}

void TCaRaftBoardTopSteelAnalysis::LimitLaidRegion(TCaComponent& Component, TCaMultiPolygonList& Region)
{
    auto* board = dynamic_cast<TCaBoardSteelComponent*>(&Component);
    std::vector<TCaComponent*> rafts;
    std::vector<TCaComponent*> pillars;
    if (board) {
        board->CollectFirstOfKindOnFloor(pillars, "柱", "砼柱");
        board->CollectFirstOfKindOnFloor(pillars, "墙", "端柱");
        board->CollectFirstOfKindOnFloor(pillars, "墙", "暗柱");
    }
    if (!pillars.empty() && board->CollectSheetCompsBySubClass(rafts, {"筏板"})) {
        TCaMultiPolygonList under;
        for (TCaComponent* raft : rafts)
            for (TCaComponent* pillar : pillars) {
                TCaMultiPolygonList* raftPolygons = raft->GetFloorPolygons();
                TCaMultiPolygonList* pillarPolygons = pillar->GetFloorPolygons();
                if (raftPolygons && pillarPolygons && raftPolygons->GetCount() > 0 && pillarPolygons->GetCount() > 0)
                    for (int i = 0; i < raftPolygons->GetCount(); ++i)
                        for (int k = 0; k < pillarPolygons->GetCount(); ++k)
                            IntersectInto(under, raftPolygons->GetPolygon(i), pillarPolygons->GetPolygon(k));
            }
        // Only where a pillar meets the bar's area: a pillar elsewhere on the
        // raft would add an island of bars of its own.
        TCa2DBoolOperManage& booleans = Get2DBoolOperManage();
        for (int i = 0; i < under.GetCount(); ++i) {
            booleans.Execute(TCa2DBoolOperManage::opUnion, &Region, under.GetPolygon(i));
            TCaMultiPolygonList joined;
            joined.AddCopies(booleans.GetResult());
            if (joined.GetCount() > 0 && joined.GetCount() <= Region.GetCount())
                Region.ClearAndMoveFrom(joined);
        }
    }
    FRaftArea = std::make_unique<TCaMultiPolygonList>();
    FRaftArea->AddCopies(&Region);
}

void TCaRaftBoardTopSteelAnalysis::BarMade(TCaComponent& Component, TCaBaseBoardCompSteel& Bar)
{
    // A raft bar is coded by its layer: the end analysis counts half a
    // support it runs into, and keeps a middle bar out of it, by the code;
    // uncoded, a bar that ran through a narrow pile cap stopped at its middle.
    Bar.SetCode(Bar.GetCompSteelType());
    auto* bar = dynamic_cast<TCaRaftBoardCompTopSteel*>(&Bar);
    TCaMultiPolygonList* raft = FRaftArea ? FRaftArea.get() : Component.GetFloorPolygons();
    const GPointF a = Bar.GetStartPoint();
    const GPointF b = Bar.GetEndPoint();
    const double length = std::hypot(b.X - a.X, b.Y - a.Y);
    if (!bar || !raft || !(length > 0))
        return;
    const GLineEquation line = GetLineEquation(a, b);
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    GPointF first;
    GPointF last;
    for (int i = 0; i < raft->GetCount(); ++i) {
        const TArrayGPointF outline = raft->GetPolygon(i)->GetOuterLoop().GetPointArray();
        for (std::size_t k = 0; k < outline.size(); ++k) {
            GPointF cross;
            if (!GetLineSegmentIntersection(line, {outline[k], outline[(k + 1) % outline.size()]}, cross, 0.1, 0.1))
                continue;
            const double t = ((cross.X - a.X) * (b.X - a.X) + (cross.Y - a.Y) * (b.Y - a.Y)) / length;
            if (t < low) {
                low = t;
                first = cross;
            }
            if (t > high) {
                high = t;
                last = cross;
            }
        }
    }
    if (high > low)
        bar->SetAnalysisLine(first.X, first.Y, last.X, last.Y);
}

double TCaRaftBoardTopSteelAnalysis::GetFirstBarDistance(TCaComponent* Component, double Spacing)
{
    return kvld::RaftFirstBarDistance(Component, Spacing, false);
}

std::string TCaRaftBoardTopSteelAnalysis::GetRoundingSetting() { return kvld::ReadCalcSetting("筏基受力筋根数计算方式"); }

double TCaRaftBoardTopSteelAnalysis::GetStartDistance(TCaComponent* Component, double Spacing)
{
    return GetFirstBarDistance(Component, Spacing);
}

double TCaRaftBoardTopSteelAnalysis::GetEdgeLineOffset(double, double Start) const { return Start; }

TCaRaftBoardMiddleSteelAnalysis::TCaRaftBoardMiddleSteelAnalysis() :
    TCaRaftBoardTopSteelAnalysis("中间层筋", TCaRaftBoardCompMiddleSteel::StaticClassInfo())
{
}

TCaRaftBoardBottomSteelAnalysis::TCaRaftBoardBottomSteelAnalysis() :
    TCaRaftBoardTopSteelAnalysis("底筋", TCaRaftBoardCompBottomSteel::StaticClassInfo())
{
}

TCaSpanRaftBoardCompSteelAnalysis::TCaSpanRaftBoardCompSteelAnalysis() :
    TCaRaftBoardTopSteelAnalysis("跨筏板主筋", "纵筋", TCaSpanRaftBoardCompSteel::StaticClassInfo(), kSpanPattern)
{
}

double TCaSpanRaftBoardCompSteelAnalysis::GetEdgeLineOffset(double Spacing, double) const { return Spacing / 2; }

double TCaSpanRaftBoardCompSteelAnalysis::GetSupportReach(TCaBaseBoardCompSteel& Bar, bool Left)
{
    auto* bar = dynamic_cast<TCaBoardCompTopSteel*>(&Bar);
    if (!bar)
        return 0;
    return Left ? bar->GetLeftBendLength() : bar->GetRightBendLength();
}

bool TCaSpanRaftBoardCompSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                         const kvld::TClassInfo& BarClass, TObject* Steels,
                                                         std::string_view Notation)
{
    auto* list = dynamic_cast<IList*>(Steels);
    const int before = list ? list->GetCount() : 0;
    if (!TCaRaftBoardTopSteelAnalysis::CreateCompSteels(Component, Kind, BarClass, Steels, Notation))
        return false;
    auto* board = dynamic_cast<TCaBoardSteelComponent*>(Component);
    if (!board || !list)
        return true;
    std::vector<TCaSpanRaftBoardCompSteel*> laid;
    for (int index = before; index < list->GetCount(); ++index)
        if (auto* bar = dynamic_cast<TCaSpanRaftBoardCompSteel*>(list->GetItem(index)))
            laid.push_back(bar);
    for (TCaSpanRaftBoardCompSteel* bar : laid)
        CutAtSupports(*board, Steels, *bar);
    return true;
}

void TCaSpanRaftBoardCompSteelAnalysis::LimitLaidRegion(TCaComponent& Component, TCaMultiPolygonList& Region)
{
    TCaRaftBoardTopSteelAnalysis::LimitLaidRegion(Component, Region);
    auto* board = dynamic_cast<TCaBoardSteelComponent*>(&Component);
    std::vector<TCaComponent*> carriers;
    if (!board || !board->CollectSheetCompsBySubClass(carriers, {"筏板", "基础梁", "桩承台", "独立基础", "砼条基"}))
        return;
    TCaMultiPolygonList under;
    for (TCaComponent* carrier : carriers)
        if (TCaMultiPolygonList* polygons = carrier->GetFloorPolygons())
            under.AddCopies(polygons);
    TCa2DBoolOperManage& booleans = Get2DBoolOperManage();
    booleans.Execute(TCa2DBoolOperManage::opIntersection, &Region, &under);
    TCaMultiPolygonList within;
    within.AddCopies(booleans.GetResult());
    Region.ClearAndMoveFrom(within);
}

void TCaSpanRaftBoardCompSteelAnalysis::CutAtSupports(TCaBoardSteelComponent& Component, TObject* Steels,
                                                      TCaSpanRaftBoardCompSteel& Bar)
{
    Component.SetBarAnchorE(kvld::BarAnchorLengthE(Bar));
    TArrayGPointF points;
    if (Component.GetBarPieces(Bar.GetStartPoint(), Bar.GetEndPoint(), points))
        CutIntoPieces(Steels, Bar, points, Component.GetRelaCompInfoList());
}

void TCaSpanRaftBoardCompSteelAnalysis::CutIntoPieces(TObject* Steels, TCaSpanRaftBoardCompSteel& Bar,
                                                      const TArrayGPointF& Points,
                                                      std::span<const TBoardRelaCompRecord> Records)
{
    auto* list = dynamic_cast<IList*>(Steels);
    if (!list)
        return;
    if (Points.empty() || Points.size() % 2 != 0) {
        const std::unique_ptr<TObject> removed(list->Extract(&Bar));
        return;
    }
    const auto place = [&](TCaSpanRaftBoardCompSteel& Piece, std::size_t First) {
        Piece.SetSteelLine(Points[First].X, Points[First].Y, Points[First + 1].X, Points[First + 1].Y);
        Piece.SetLeftSupportNo("0");
        Piece.SetRightSupportNo("0");
        AssignSupportNames(Piece.GetStartPoint(), Piece.GetEndPoint(), Records, Piece);
    };
    place(Bar, 0);
    for (std::size_t first = 2; first + 1 < Points.size(); first += 2) {
        auto part = kvld::MakeObject<TCaSpanRaftBoardCompSteel>();
        part->Assign(&Bar);
        part->SetOwner(Steels);
        part->SetSteelIndex(list->GetCount());
        part->SetLeftBendLength(Bar.GetLeftBendLength());
        part->SetRightBendLength(Bar.GetRightBendLength());
        part->SetIFT(Bar.GetIFT());
        place(*part, first);
        list->Add(part.release());
    }
}

TCaRaftBoardBearingSteelAnalysis::TCaRaftBoardBearingSteelAnalysis() :
    TCaBoardBearingSteelAnalysis("基础工程", "筏板负筋", TCaRaftBoardCompBearingSteel::StaticClassInfo())
{
    FMinSpacing = kRaftMinSpacing;
}

bool TCaRaftBoardBearingSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view,
                                                        const kvld::TClassInfo& BarClass, TObject* Steels,
                                                        std::string_view Notation)
{
    if (!dynamic_cast<ICaComponentDeductionCalc*>(Component))
        return false;
    SetNegativeMode(true);
    const TRunScope run(*this);
    return LayNotationBars(Component, BarClass, GetBarClass(), Steels, Notation) != nullptr;
}

double TCaRaftBoardBearingSteelAnalysis::GetStartDistance(TCaComponent* Component, double Spacing)
{
    return kvld::RaftFirstBarDistance(Component, Spacing, true);
}

std::string TCaRaftBoardBearingSteelAnalysis::GetCountMethod() { return kvld::ReadCalcSetting("筏基负筋根数计算方式"); }

namespace kvld {

double RaftFirstBarDistance(TCaComponent* Component, double Spacing, bool HostCover)
{
    const std::string setting = UpperCase(ReadCalcSetting("筏形基础边缘第一根钢筋距基础边/梁边的距离"));
    if (double number = 0; TryStrToFloat(setting, number))
        return number;
    if (!Component)
        return 0;
    if (setting == "BHC") {
        if (!HostCover)
            return Component->GetCoverThickness();
        double cover = 0;
        std::string units;
        if (auto* board = dynamic_cast<TCaBoardSteelComponent*>(Component))
            board->GetHostCover(cover, units);
        return cover;
    }
    return EvaluateEdgeSetting(Component, setting, Spacing);
}

} // namespace kvld
