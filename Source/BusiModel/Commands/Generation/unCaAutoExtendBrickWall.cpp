/*
 * Runs one pass over the brick walls of the upper storey. Execute fills FFloors, asks the form,
 * collects one section shape per wall component and hands each to TreatWall, which has
 * FindFoundation choose what lies below and copies that component's top elevation into the wall.
 * FFloors must be filled before CollectWalls and FindFoundation, as both read their sheets from
 * it. The project is recalculated once, after the loop.
 */
#include "BusiModel/Commands/Generation/unCaAutoExtendBrickWall.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaBaseImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <string_view>

namespace {

// Change kind of a wall whose brick foundation was switched on.
constexpr std::uint8_t kBrickFoundationChanged = 51;

// Compares the first edge of each outline and ignores later bends. An outline with fewer than two
// vertices has no edge and counts as not parallel.
bool FirstSegmentsParallel(const TArrayGPointF& A, const TArrayGPointF& B)
{
    return A.size() >= 2 && B.size() >= 2 && IsSegmentsParallel({A[0], A[1]}, {B[0], B[1]}, 0.01);
}

// A code the list lacks is skipped silently, so a wall without one of the parameters still gets
// the others.
void SetText(TCaCompParamList& Params, std::string_view Code, std::string_view Text)
{
    if (TCaCompParam* param = Params.FindParamByCode(Code))
        param->SetParamExpr(Text);
}

} // namespace

// FProject may still be null after the fallback, and Form may be null too; Execute tests both.
TCaAutoExtendBrickWall::TCaAutoExtendBrickWall(std::unique_ptr<ICaBrickWallSettingsForm> Form, TCaProject* Project)
    : FSettingsForm(std::move(Form)), FProject(Project ? Project : TCaBaseImageMediator::GetProject())
{
}

TCaAutoExtendBrickWall::~TCaAutoExtendBrickWall() = default;

int TCaAutoExtendBrickWall::FoundationRank(const std::string& SubClass)
{
    if (kvld::IsOneOf(SubClass, {"砼条基", "基础梁"}))
        return 2;
    return SubClass == "砖石条基" ? 1 : 0;
}

void TCaAutoExtendBrickWall::CollectWalls()
{
    // Emptied first so that a second run on the same object does not treat a wall twice.
    FWalls.clear();
    for (TCaBluePrint* sheet : FFloors.FUpperSheets)
        for (TCaBluePrintComponent* component : kvld::SheetComponents(*sheet))
            if (component->GetCompSubClass() == "砖墙")
                if (TCaDigitizerShape* shape = kvld::FirstSectionShape(*component))
                    FWalls.push_back(shape);
}

// Walks the hits in order with a running rank. Example: a parallel 砖石条基 (1) is taken, a crossing
// 基础梁 (2) raises the rank to 2 without being taken, a further parallel 砖石条基 is then refused, and a
// parallel 砼条基 (2) replaces the first. Among parallel hits of equal rank the last one wins.
TCaBluePrintComponent* TCaAutoExtendBrickWall::FindFoundation(TCaDigitizerShape& Wall) const
{
    const TArrayGPointF wall = kvld::ShapeVertices(Wall);
    TCaBluePrintComponent* chosen = nullptr;
    int runningRank = 0;
    for (const kvld::TFoundationHit& hit :
         kvld::FoundationsUnder(FFloors.FFoundationSheets, wall, {"基础梁", "砖石条基", "砼条基"})) {
        const int rank = FoundationRank(hit.FComponent->GetCompSubClass());
        // The first hit is taken whatever its direction, so a wall with nothing but a crossing
        // foundation below still gets one.
        if (!chosen) {
            chosen = hit.FComponent;
            runningRank = rank;
            continue;
        }
        // A stronger foundation raises the rank even when it runs across the
        // wall, so a crossing one keeps weaker parallel ones from replacing it.
        if (rank >= runningRank && FirstSegmentsParallel(kvld::ShapeVertices(*hit.FShape), wall))
            chosen = hit.FComponent;
        if (rank > runningRank)
            runningRank = rank;
    }
    return chosen;
}

// Leaves the wall untouched and uncounted when it has no foundation, when a needed parameter is
// missing, or when its end bottom already equals the foundation top.
void TCaAutoExtendBrickWall::TreatWall(TCaDigitizerShape& Wall, const TCaBrickWallSettings& Settings)
{
    auto* wall = dynamic_cast<TCaBluePrintComponent*>(Wall.GetPrjComponent());
    TCaBluePrintComponent* foundation = wall ? FindFoundation(Wall) : nullptr;
    if (!foundation)
        return;
    // Elevations are kept per floor: the wall's are read and written on the upper floor, the
    // foundation's top on the foundation floor.
    TCaComponent* floorWall = wall->FindFloorComponentByNo(FFloors.FUpperFloorNo);
    TCaCompParamList* params = floorWall ? floorWall->GetParamList() : nullptr;
    TCaCompParam* endBottom = params ? params->FindParamByCode("终点底标高") : nullptr;
    TCaCompParam* top = kvld::FloorParam(*foundation, FFloors.FFoundationFloorNo, "顶标高");
    if (!endBottom || !top || kvld::ParamNumber(*endBottom) == kvld::ParamNumber(*top))
        return;

    const std::string topText = kvld::FloatToStr(kvld::ParamNumber(*top));
    for (const std::string_view code : {"起点底标高", "终点底标高"})
        if (TCaCompParam* bottom = params->FindParamByCode(code)) {
            bottom->SetAdjTag("");
            bottom->SetParamExpr(topText);
        }
    SetText(*params, "是否延伸墙底", "是");
    for (int i = 0; i < params->GetCount(); ++i) {
        TCaCompParam* param = params->Items(i);
        const std::string code = param->GetCode();
        // The three named codes are shown whatever their group, while the extension switch keeps
        // its display state.
        if ((param->GetGroup() == "砖基础信息" && code != "是否延伸墙底")
            || kvld::IsOneOf(code, {"砖基础清单实体", "砖基础定额实体", "大放脚截面面积"}))
            param->SetIsDisplay(true);
    }
    SetText(*params, "砖基础强度等级", Settings.FStrengthLevel);
    SetText(*params, "砖基础砂浆强度等级", Settings.FMortarLevel);
    SetText(*params, "砖基础材质", Settings.FMaterial);
    // Without steps the wall's own step parameters stay as they were.
    if (Settings.FStepped) {
        SetText(*params, "阶数", std::to_string(Settings.FStepCount));
        SetText(*params, "阶高", Settings.FStepHeight);
        SetText(*params, "阶高1", Settings.FStepHeight1);
        SetText(*params, "砖基础截面类型", Settings.FSectionType);
    }
    ++FExtendedCount;
    // Sent after all parameters are written, so observers meet the finished wall.
    SendManagerChangeNotify(wall, cdUpward, kBrickFoundationChanged);
    if (kvld::AutoCalcEnabled())
        floorWall->Calculate();
}

void TCaAutoExtendBrickWall::Execute(TCaImageMediator* Mediator)
{
    FMediator = Mediator;
    if (!FProject || !Mediator || !FSettingsForm)
        return;
    // Reset ahead of the refusal and the form, so a run that ends at either reports 0.
    FExtendedCount = 0;
    if (!FFloors.CollectOrRefuse(*FProject, "不能生成砖基础！"))
        return;
    TCaBrickWallSettings settings;
    if (!FSettingsForm->Execute(settings))
        return;
    CollectWalls();
    for (TCaDigitizerShape* wall : FWalls)
        TreatWall(*wall, settings);
    FProject->DoCalculate();
    FProject->NotifyObservers(nullptr);
    // Shown even when no wall changed. With floor "1" and three walls it reads 1层中3堵砖墙延伸至条形基础！
    kvld::ShowInformation(FFloors.FUpperFloorNo + "层中" + std::to_string(FExtendedCount) + "堵砖墙延伸至条形基础！");
}
