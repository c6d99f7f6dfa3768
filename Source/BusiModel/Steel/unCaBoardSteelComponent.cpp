#include "BusiModel/Steel/unCaBoardSteelComponent.h"

#include "BusiModel/Geometry/unCaMultiPolygon.h"

#include "BusiModel/Components/unCaComponentFactory.h"
#include "BusiModel/Components/unCaComponentSetAccessIntf.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/ParamShapes/unCaSectionSteelParamsIntf.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Rules/kvldSlabThickness.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string_view>

KVLD_DEFINE_CLASS(TCaBoardSteelComponent, TCaComponent, kvld::NewModelObject<TCaBoardSteelComponent>, {})

namespace {

// Inside or on the outline of the component's placed section, within Tol.
bool OutlineHolds(TCaComponent& Component, const GPointF& Point, double Tol)
{
    TArrayGPointF outline;
    return Component.GetSectionOutline(outline)
           && PointInPolygon(outline.data(), static_cast<int>(outline.size()), Point, Tol) != 2;
}

// A beam with spans holds the point in one of its spans' outlines.
bool BeamHolds(TCaComponent& Beam, const GPointF& Point, double Tol)
{
    bool spanned = false;
    for (int i = 0; i < Beam.GetChildCount(); ++i)
        if (auto* span = dynamic_cast<TCaComponent*>(Beam.GetChild(i))) {
            spanned = true;
            if (OutlineHolds(*span, Point, Tol))
                return true;
        }
    return !spanned && OutlineHolds(Beam, Point, Tol);
}

// The first of List holding Point whose variable Name answers.
bool FirstAnswerAt(const std::vector<TCaComponent*>& List, const GPointF& Point, std::string_view Name, double& Value,
                   std::string& Units)
{
    for (TCaComponent* component : List)
        if (BeamHolds(*component, Point, 0.1) && component->GetVariableValue(Name, Value, Units))
            return true;
    return false;
}

bool FirstAnswer(const std::vector<TCaComponent*>& List, std::string_view Name, double& Value, std::string& Units)
{
    return std::any_of(List.begin(), List.end(),
                       [&](TCaComponent* component) { return component->GetVariableValue(Name, Value, Units); });
}

// A slab's thickness under its own name "板厚", or its older name "板厚度".
bool AnswersThickness(TCaComponent& Slab, double& Value, std::string& Units)
{
    return Slab.GetVariableValue(kvld::kSlabThickness, Value, Units)
           || Slab.GetVariableValue(kvld::kSlabThicknessAlias, Value, Units);
}

GPointF MidPoint(const GLineSeg& Segment)
{
    return {(Segment.P0.X + Segment.P1.X) / 2, (Segment.P0.Y + Segment.P1.Y) / 2};
}

struct TKind {
    std::string_view FCategory;
    std::string_view FSubClass;
};

std::span<const TKind> BoardSteelKinds()
{
    static constexpr TKind kKinds[] = {
        {"板", "板受力筋"},         {"板", "板负筋"},         {"板", "跨板受力筋"},
        {"基础工程", "筏板主筋"}, {"基础工程", "筏板负筋"}, {"基础工程", "跨筏板主筋"},
    };
    return kKinds;
}

} // namespace

// ---- Steel parameters -----------------------------------------------------------------------

TCaCompParam* TCaBoardSteelComponent::FindSteelParam(std::string_view Code, bool& OfSection)
{
    OfSection = false;
    if (TCaCompParam* own = FindParam(Code))
        return own;
    // The bar notation and its anchorage and bends are the parameters of the
    // bar section the definition is drawn with.
    auto* section = dynamic_cast<ICaSectionSteelParams*>(GetParameterizeShapeIntf());
    TCaCompSteelParamList* params = section ? section->GetSectionSteelParams() : nullptr;
    TCaCompSteelParam* param = params ? params->FindParamByCode(Code) : nullptr;
    OfSection = param != nullptr;
    return param;
}

std::string TCaBoardSteelComponent::SectionDefault(std::string_view Code, TCaCompParam& Param)
{
    std::string expr = Param.GetParamExpr();
    if (auto* definition = dynamic_cast<ICaComponentSetAccess*>(GetComponentSetObj());
        definition && kvld::KeepsDeclaredDefault(Param))
        expr = definition->GetBarSectionDefault(Code, expr, GetFloor());
    if ((Code == "左弯折" || Code == "右弯折") && (expr == "板厚-保护层" || expr == "板厚-2*保护层"))
        return CalcBendDefault(Code, expr);
    if ((Code == "钢筋锚固" || Code == "钢筋锚固2") && expr == "0")
        return GetDefaultAnchorText();
    return expr;
}

std::string TCaBoardSteelComponent::GetSteelParamExpr(std::string_view Code)
{
    bool ofSection = false;
    TCaCompParam* param = FindSteelParam(Code, ofSection);
    if (!param)
        return {};
    return ofSection ? SectionDefault(Code, *param) : param->GetParamExpr();
}

std::string TCaBoardSteelComponent::GetSteelParamResult(std::string_view Code)
{
    bool ofSection = false;
    TCaCompParam* param = FindSteelParam(Code, ofSection);
    if (!param)
        return {};
    if (!ofSection)
        return param->GetParamResult();
    const std::string expr = param->GetParamExpr();
    const std::string defaulted = SectionDefault(Code, *param);
    if (defaulted != expr)
        return defaulted;
    const std::string result = param->GetParamResult();
    return result.empty() ? expr : result;
}

bool TCaBoardSteelComponent::IsSteelParamChanged(std::string_view Code)
{
    bool ofSection = false;
    TCaCompParam* param = FindSteelParam(Code, ofSection);
    return param && param->GetIsCompParamChanged();
}

bool TCaBoardSteelComponent::IsTopBar() { return GetSteelParamResult("类别") == "面筋"; }

bool TCaBoardSteelComponent::IsBottomBar() { return GetSteelParamResult("类别") == "底筋"; }

// ---- Neighbours -----------------------------------------------------------------------------

bool TCaBoardSteelComponent::IsRaftSteel() { return GetName().find("筏板") != std::string::npos; }

std::vector<TCaComponent*> TCaBoardSteelComponent::HostSlabs()
{
    std::vector<TCaComponent*> list;
    if (IsRaftSteel())
        CollectRaftsOnFloor(list);
    else
        CollectSlabsOnFloor(list);
    return list;
}

bool TCaBoardSteelComponent::GetBeamWidthAtPoint(const GPointF& Point, double& Width)
{
    Width = 0;
    std::vector<TCaComponent*> beams;
    CollectCrossingBeams(beams);
    for (TCaComponent* beam : beams) {
        double width = 0;
        std::string units;
        if (BeamHolds(*beam, Point, 0.1) && beam->GetVariableValue("梁宽", width, units))
            Width = std::max(Width, width);
    }
    return true;
}

bool TCaBoardSteelComponent::IsPointInBeam(const GPointF& Point)
{
    std::vector<TCaComponent*> beams;
    CollectCrossingBeams(beams);
    return std::any_of(beams.begin(), beams.end(), [&](TCaComponent* beam) { return BeamHolds(*beam, Point, 0.1); });
}

bool TCaBoardSteelComponent::IsPointInBoard(const GPointF& Point)
{
    const std::vector<TCaComponent*> slabs = HostSlabs();
    return std::any_of(slabs.begin(), slabs.end(),
                       [&](TCaComponent* slab) { return OutlineHolds(*slab, Point, 0.1); });
}

bool TCaBoardSteelComponent::IsPointOnBoardEdge(const GPointF& Point)
{
    const auto onLoop = [&Point](const TArrayGPointF& Loop) {
        return PointInPolygon(Loop.data(), static_cast<int>(Loop.size()), Point, 0.01) == -1;
    };
    for (TCaComponent* slab : HostSlabs()) {
        TArrayGPointF outline;
        if (slab->GetSectionOutline(outline) && onLoop(outline))
            return true;
        // The edge of an opening in the slab is a free edge too.
        if (TCaMultiPolygonList* polygons = slab->GetFloorPolygons())
            for (int i = 0; i < polygons->GetCount(); ++i)
                for (int k = 0; k < polygons->GetPolygon(i)->GetInnerLoopCount(); ++k)
                    if (onLoop(polygons->GetPolygon(i)->GetInnerLoop(k)->GetPointArray()))
                        return true;
    }
    return false;
}

bool TCaBoardSteelComponent::GetHostCover(double& Value, std::string& Units)
{
    Value = 0;
    if (!FirstAnswer(HostSlabs(), "保护层", Value, Units))
        Value = 0;
    return true;
}

void TCaBoardSteelComponent::CollectFirstOnSheets(std::vector<TCaComponent*>& List, std::string_view Category,
                                                  std::string_view SubClass)
{
    CollectFirstOfKindOnFloor(List, Category, SubClass);
}

bool TCaBoardSteelComponent::GetBoardThickAtPoint(const GPointF& Point, const GLineSeg& Segment, std::string& Units,
                                                  double& Value)
{
    const bool bothPoints = GetSubClass() == "板受力筋";
    for (TCaComponent* slab : HostSlabs())
        if (OutlineHolds(*slab, Point, 0.1) && (!bothPoints || OutlineHolds(*slab, MidPoint(Segment), 0.1))
            && AnswersThickness(*slab, Value, Units))
            return true;
    return false;
}

bool TCaBoardSteelComponent::GetEndBoardThick(const GPointF& Point, const GPointF& Other, std::string& Units,
                                              double& Value)
{
    return !IsPointInBeam(Point) && GetBoardThickAtPoint(Point, {Point, Other}, Units, Value);
}

bool TCaBoardSteelComponent::GetBoardCoverAtPoint(const GPointF& Point, double& Value, std::string& Units)
{
    return FirstAnswerAt(HostSlabs(), Point, "保护层", Value, Units);
}

bool TCaBoardSteelComponent::GetCoverAtPoint(const GPointF& Point, double& Value, std::string& Units)
{
    std::vector<TCaComponent*> list;
    if (IsRaftSteel()) {
        CollectRaftsAndFoundationBeamsOnFloor(list);
    } else {
        CollectSlabsAndBeamsOnFloor(list);
        std::stable_sort(list.begin(), list.end(), [](TCaComponent* A, TCaComponent* B) {
            return A->GetSortPriority() > B->GetSortPriority();
        });
    }
    return FirstAnswerAt(list, Point, "保护层", Value, Units);
}

bool TCaBoardSteelComponent::GetHostBoardThick(double& Value, std::string& Units)
{
    std::vector<TCaComponent*> slabs;
    CollectFirstOnSheets(slabs, "板", "现浇板");
    return std::any_of(slabs.begin(), slabs.end(),
                       [&](TCaComponent* slab) { return AnswersThickness(*slab, Value, Units); });
}

bool TCaBoardSteelComponent::GetBeamCover(double& Value, std::string& Units)
{
    const std::string subClass = GetSubClass();
    std::vector<TCaComponent*> beams;
    if (subClass == "筏板负筋" || subClass == "跨筏板主筋" || subClass == "筏板主筋")
        CollectBeamsOnFloor(beams);
    else
        CollectCrossingBeams(beams);
    Value = 0;
    if (!FirstAnswer(beams, "保护层", Value, Units))
        Value = 0;
    return true;
}

namespace {

// The expanded vertices of the list (arcs as their points); empty without one.
TArrayGPointF ExpandedPoints(TCaPointList* List)
{
    TArrayGPointF points;
    if (!List)
        return points;
    points.resize(static_cast<std::size_t>(List->GetExpandedCount()));
    int pos = 0;
    for (int i = 0; i < List->GetCount(); ++i)
        List->AppendPointToArray(points, i, pos);
    points.resize(static_cast<std::size_t>(pos));
    return points;
}

} // namespace

bool TCaBoardSteelComponent::GetSteelPoints(TArrayGPointF& Points)
{
    // The steel line is the range line the placement commands lay over the
    // outline (the shape's extended points); a shape drawn without one is a
    // bare line, its own vertices.
    TCaDigitizerShape* shape = GetDrawnShape();
    auto* data = shape ? dynamic_cast<TCaDigitizerShapeData*>(shape->GetShapeData()) : nullptr;
    Points = data ? ExpandedPoints(data->GetExtendPointList()) : TArrayGPointF();
    if (shape && Points.size() < 2)
        Points = ExpandedPoints(shape->GetPointList());
    return Points.size() >= 2;
}

bool TCaBoardSteelComponent::GetDrawnOutline(TArrayGPointF& Points)
{
    TCaDigitizerShape* shape = GetDrawnShape();
    Points = shape ? ExpandedPoints(shape->GetPointList()) : TArrayGPointF();
    return Points.size() >= 2;
}

void TCaBoardSteelComponent::SetRelaCompInfo(std::vector<TBoardRelaCompRecord> Records)
{
    FRelaCompInfoList.clear();
    for (std::size_t i = 0; i < Records.size(); ++i) {
        FRelaCompInfoList.push_back(std::move(Records[i]));
        FRelaCompInfoList.back().FNumber = std::to_string(i + 1);
    }
}

// ---- Variables and parameter defaults -------------------------------------------------------

bool TCaBoardSteelComponent::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    if (Name == "板厚") {
        Unit = "mm";
        std::string units;
        if (!GetHostBoardThick(Value, units))
            Value = 0;
        return true;
    }
    if (Name == "保护层") {
        Unit = "mm";
        std::string units;
        TArrayGPointF points;
        if (GetSteelPoints(points) && (IsPointInBeam(points[0]) || IsPointInBeam(points[1])))
            return GetBeamCover(Value, units);
        return GetHostCover(Value, units);
    }
    return TCaComponent::GetVariableValue(Name, Value, Unit);
}

std::string TCaBoardSteelComponent::GetInheritedParamExpr(std::string_view Code, std::string_view Default)
{
    const std::string expr = TCaComponent::GetInheritedParamExpr(Code, Default);
    if ((Code == "左弯折" || Code == "右弯折") && (expr == "板厚-保护层" || expr == "板厚-2*保护层"))
        return CalcBendDefault(Code, expr);
    if (Code == "钢筋锚固" && Default == "0")
        return GetDefaultAnchorText();
    return expr;
}

std::string TCaBoardSteelComponent::CalcBendDefault(std::string_view Code, std::string_view Default)
{
    TArrayGPointF points;
    if (!GetSteelPoints(points))
        return std::string(Default);
    const bool left = Code == "左弯折";
    const GPointF point = left ? points[0] : points[1];
    const GPointF other = left ? points[1] : points[0];
    std::string units;
    double thick = 0;
    if (IsBottomBar() || !GetEndBoardThick(point, other, units, thick))
        thick = 0;
    double cover = 0;
    if (!GetBoardCoverAtPoint(point, cover, units))
        cover = 0;
    const double bend = Default == "板厚-保护层" ? thick - cover : thick - 2 * cover;
    return kvld::FloatToStr(std::max(bend, 0.0));
}

void TCaBoardSteelComponent::GetSteelInfoDiameterAndGrade(std::string_view Expr, std::string& Diameter,
                                                          std::string& Grade)
{
    Diameter = "12";
    Grade = "B";
    const std::size_t at = Expr.find('@');
    if (at == std::string_view::npos)
        return;
    const std::string_view head = Expr.substr(0, at);
    if (head.find('/') != std::string_view::npos)
        return;
    for (std::size_t i = 0; i < head.size();) {
        const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
        const auto isCapital = [](char c) { return c >= 'A' && c <= 'Z'; };
        std::size_t j = i;
        if (isDigit(head[i])) {
            while (j < head.size() && isDigit(head[j]))
                ++j;
            Diameter = kvld::FloatToStr(kvld::StrToFloat(head.substr(i, j - i)));
        } else if (isCapital(head[i])) {
            while (j < head.size() && isCapital(head[j]))
                ++j;
            Grade = std::string(head.substr(i, j - i));
        } else {
            ++j;
        }
        i = j;
    }
}

std::string TCaBoardSteelComponent::GetDefaultAnchorText()
{
    auto* project = dynamic_cast<ICaProject*>(GetRoot());
    if (!project)
        return "0";
    const std::string subClass = GetSubClass();
    // The anchorage table knows the bars of a slab by the slab they lie in.
    const std::string kind = subClass == "筏板" ? "基础" : GetCategory() == "板" ? "现浇板" : subClass;
    std::string diameter;
    std::string grade;
    bool ofSection = false;
    TCaCompParam* notation = FindSteelParam("钢筋信息", ofSection);
    GetSteelInfoDiameterAndGrade(notation ? notation->GetParamExpr() : std::string(), diameter, grade);
    TCaCompParam* concrete = FindParam("砼强度等级");
    const std::string floor = GetFloorNo();
    if (floor.empty())
        return "0";
    return kvld::FloatToStr(project->GetAnchorLengthByKind(diameter, grade,
                                                           concrete ? concrete->GetParamResult() : std::string(),
                                                           floor, kind, GetCategory()));
}

namespace kvld {

void RegisterBoardSteelComponentClasses()
{
    for (const TKind& kind : BoardSteelKinds())
        GetComponentFactory().RegisterComponentClass(TCaBoardSteelComponent::StaticClassInfo(), kind.FCategory,
                                                     kind.FSubClass);
}

void UnregisterBoardSteelComponentClasses()
{
    for (const TKind& kind : BoardSteelKinds())
        GetComponentFactory().UnregisterComponentClass(kind.FCategory, kind.FSubClass);
}

} // namespace kvld
