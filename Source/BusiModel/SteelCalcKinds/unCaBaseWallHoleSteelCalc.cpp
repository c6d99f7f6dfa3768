#include "BusiModel/SteelCalcKinds/unCaBaseWallHoleSteelCalc.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalcKinds/unCaWallHoleCompSteel.h"
#include "BusiModel/SteelCalcKinds/unCaWallHoleSteelData.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteelData.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <limits>

KVLD_DEFINE_CLASS(TCaBaseWallHoleSteelCalc, TCaBaseLGirderSteelCalc, &kvld::NewOnHeap<TCaBaseWallHoleSteelCalc>, {})

namespace {

constexpr std::string_view kHoopKind = "加强暗梁箍筋";

bool IsPlainLongBar(const TCaBaseCompSteel& Bar) { return Bar.GetSteelLevel() == "A" && Bar.GetSteelType() != sstHoop; }

double Distance(TCaPoint& A, TCaPoint& B) { return std::hypot(A.GetX() - B.GetX(), A.GetY() - B.GetY()); }

} // namespace

void TCaBaseWallHoleSteelCalc::CalcSteel()
{
    TCaBaseCompSteel* bar = GetCurSteel();
    if (!bar)
        return;
    const std::string kind = bar->GetCompSteelType();
    if (kind == kHoopKind)
        CalcHoopSteel();
    else if (kind == "加强暗梁纵筋" && dynamic_cast<TCaWallHoleCompLongSteel*>(bar))
        CalcLongSteel(bar);
}

void TCaBaseWallHoleSteelCalc::CalcLongSteel(TCaBaseCompSteel* Bar)
{
    if (!Bar)
        return;
    if (dynamic_cast<TCaWallHoleCompLongSteel*>(Bar)) {
        Bar->SetSteelFormula("[单筋!laE]+[构件!洞口宽度]+[单筋!laE]");
        Bar->SetSteelPicNum(GetLongPicNum(Bar));
    }
    if (IsPlainLongBar(*Bar))
        Bar->SetSteelFormula(Bar->GetSteelFormula() + "+12.5*[单筋!d]");
    UseNonSeismicAnchor(Bar);
    CalcLengthAndWeight(Bar);
}

std::string TCaBaseWallHoleSteelCalc::GetLongPicNum(TCaBaseCompSteel* Bar)
{
    const bool plain = Bar && IsPlainLongBar(*Bar);
    std::string picture = plain ? "0201" : "0001";
    auto* opening = Bar ? dynamic_cast<TCaComponent*>(Bar->GetComponent()) : nullptr;
    if (!opening)
        return picture;
    const std::string floorNo = Bar->GetFloorNumStr();
    const double anchorage =
        opening->IsSeismic() ? Bar->GetAnchorLengthE(floorNo, false) : Bar->GetAnchorLength(floorNo, false);
    double left = std::numeric_limits<std::int32_t>::max();
    double right = left;
    GetWallBeside(*opening, GetHoleWidth(*opening), left, right);
    if (left < anchorage && right < anchorage)
        picture = plain ? "2201" : "2001";
    else if (left < anchorage || right < anchorage)
        picture = plain ? "1201" : "1001";
    return picture;
}

void TCaBaseWallHoleSteelCalc::CalcHoopSteel()
{
    auto* hoop = dynamic_cast<TCaWallHoleCompHoopSteel*>(GetCurSteel());
    if (!hoop)
        return;
    hoop->SetSteelFormula(GetHoopFormula(hoop));
    CalcLengthAndWeight(hoop);
    if (kvld::SameText(hoop->GetCompSteelType(), kHoopKind))
        hoop->SetSteelRadical(std::to_string(GetHoopCount(hoop)));
}

int TCaBaseWallHoleSteelCalc::GetHoopCount(TCaBaseCompSteel* Hoop)
{
    auto* opening = Hoop ? dynamic_cast<TCaComponent*>(Hoop->GetComponent()) : nullptr;
    if (!opening)
        return 1;
    const std::string text = kvld::SectionSteelParamText(*opening, kHoopKind);
    if (text.find('@') == std::string::npos) {
        const std::size_t grade = Hoop->GetSteelLevel().empty() ? std::string::npos : text.find(Hoop->GetSteelLevel());
        return grade == std::string::npos ? 1 : kvld::StrToIntDef(text.substr(0, grade), 1);
    }
    auto* spaced = dynamic_cast<TCaGirderCompHoopSteel*>(Hoop);
    const double spacing = spaced ? spaced->GetSteelMin() : 0;
    if (spacing <= 0)
        return 1;
    return static_cast<int>(std::ceil((GetHoleWidth(*opening) - 100) / spacing - 1e-9)) + 1;
}

void TCaBaseWallHoleSteelCalc::CalcLengthAndWeight(TCaBaseCompSteel* Bar)
{
    // The coupling beam's own step would measure the same way and then be
    // replaced: the plain measure is all that stays.
    if (Bar)
        Bar->SetSteelMathFormula(MeasureBar(*Bar));
}

double TCaBaseWallHoleSteelCalc::GetHoleWidth(TCaComponent& Opening)
{
    double width = 0;
    std::string unit;
    if (!Opening.GetVariableValue("洞口宽度", width, unit))
        return 0;
    return unit.empty() ? width : ConvertUnitValue(unit, "mm", width);
}

void TCaBaseWallHoleSteelCalc::GetWallBeside(TCaComponent& Opening, double Width, double& Left, double& Right)
{
    TCaDigitizerShape* plan = Opening.GetDrawnShape();
    TCaPointList* points = plan ? plan->GetPointList() : nullptr;
    auto* placed =
        points && points->GetCount() > 0 ? dynamic_cast<TCaBaseParasiticPoint*>(points->GetItem(0)) : nullptr;
    TCaDigitizerPoint* first = placed ? placed->GetFirstPoint() : nullptr;
    TCaDigitizerPoint* second = placed ? placed->GetSecondPoint() : nullptr;
    if (!first || !second)
        return;
    Left = Distance(*placed, *first) - Width / 2;
    Right = Distance(*placed, *second) - Width / 2;
}

void RegisterWallHoleSteelCalcClasses()
{
    kvld::TClassRegistry::Instance().Register(TCaBaseWallHoleSteelCalc::StaticClassInfo());
    TCaWallHoleSteelCalcFactory::Instance().RegisterClass(TCaBaseWallHoleSteelCalc::StaticClassInfo());
    RegisterWallHoleSteelDataClasses();
}

void UnregisterWallHoleSteelCalcClasses()
{
    TCaWallHoleSteelCalcFactory::Instance().UnregisterClass(TCaBaseWallHoleSteelCalc::StaticClassInfo());
    UnregisterWallHoleSteelDataClasses();
}
