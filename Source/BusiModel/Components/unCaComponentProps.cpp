// The published properties of the project component, by which grids, scripts
// and reports read and write its fields by name.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Rules/unCaDeductItemScratchpad.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

namespace {

using TComp = TCaComponent;
using TConstText = std::string (TComp::*)() const;

// A point of an outline read as one list item: its two coordinates as a comma
// text, in the number form the stored files use.
kvld::TVariant PointItem(const GPointF& Point)
{
    return kvld::TVariant(kvld::FloatToStr(Point.X) + "," + kvld::FloatToStr(Point.Y));
}

const kvld::TPropInfo kComponentProps[] = {
    kvld::Prop<&TComp::GetDigitizerType>("DigitizerType"),
    kvld::Prop<&TComp::GetDigitizerShapeClassName>("DigitizerShapeClassName"),
    kvld::ListProp<&TComp::GetOutPointListWithoutExtArea, &PointItem>("OutPointListWithoutExtArea", "TArrayGPointF"),
    kvld::Prop<&TComp::PointCount>("PointCount"),
    kvld::Prop<&TComp::SegmentCount>("SegmentCount"),
    kvld::Prop<&TComp::LinearTotal>("LinearTotal"),
    kvld::Prop<&TComp::Area>("Area"),
    kvld::Prop<&TComp::GetVisible, &TComp::SetVisible>("Visible"),
    kvld::Kind(kvld::Prop<&TComp::GetSectionShapeList>("SectionShapeList"), kvld::tkClass, "TCaSectionShapeList"),
    kvld::ListProp<&TComp::GetBluePrintIDPathList>("BluePrintIDPathList", "TStrings"),
    kvld::Prop<&TComp::GetComponentSetObj>("ComponentSetObj"),
    kvld::Prop<&TComp::GetBluePrintComponentIDPath, &TComp::SetBluePrintComponentIDPath>("BluePrintComponentIDPath"),
    kvld::Prop<&TComp::GetBluePrintComponentObj>("BluePrintComponentObj"),
    kvld::Prop<&TComp::GetCompFloorIDPath, &TComp::SetCompFloorIDPath>("CompFloorIDPath"),
    kvld::Prop<&TComp::GetCompSummaryIDPath, &TComp::SetCompSummaryIDPath>("CompSummaryIDPath"),
    kvld::Prop<&TComp::GetDispName>("DispName"),
    kvld::Prop<&TComp::GetGUID>("GUID"),
    kvld::Prop<&TComp::GetParentID, &TComp::SetParentID>("ParentID"),
    kvld::Prop<&TComp::GetBluePrintNameStr>("BluePrintNameStr"),
    kvld::Prop<&TComp::GetLocationModified, &TComp::SetLocationModified>("LocationModified"),
    kvld::Prop<&TComp::GetCompSetSoure>("CompSetSoure"),
    kvld::Prop<&TComp::GetResvLen>("ResvLen"),
    kvld::Prop<&TComp::GetCaCompQDRule>("CaCompQDRule"),
    kvld::Prop<&TComp::GetCaCompDERule>("CaCompDERule"),
    kvld::Prop<&TComp::GetShowLineHint, &TComp::SetShowLineHint>("ShowLineHint"),
    kvld::Prop<&TComp::GetCaQDRuleResult>("CaQDRuleResult"),
    kvld::Prop<&TComp::GetCaDERuleResult>("CaDERuleResult"),
    kvld::Prop<&TComp::GetIsMultiPolygonSub, &TComp::SetIsMultiPolygonSub>("IsMultiPolygonSub"),
    kvld::Prop<static_cast<bool (TComp::*)() const>(&TComp::GetIsMultiPolygonMaster), &TComp::SetIsMultiPolygonMaster>(
        "IsMultiPolygonMaster"),
    kvld::Prop<&TComp::GetMultiPolygonSubCount>("MultiPolygonSubCount"),
    kvld::Prop<&TComp::GetIsBreakByBoard>("IsBreakByBoard"),
    kvld::Prop<static_cast<std::int32_t (TComp::*)() const>(&TComp::GetPolygonID), &TComp::SetPolygonID>("PolygonID"),
    kvld::Prop<&TComp::GetDigCalc, &TComp::SetDigCalc>("DigCalc"),
    kvld::Prop<&TComp::GetMainDigCalc>("MainDigCalc"),
    kvld::Prop<&TComp::GetGroupID, &TComp::SetGroupID>("GroupID"),
    kvld::Prop<&TComp::GetIfSpanBPComp, &TComp::SetIfSpanBPComp>("IfSpanBPComp"),
    kvld::ListProp<&TComp::GetRelatedCompList>("RelatedCompList", "TStrings"),
    kvld::ListProp<&TComp::GetDoorWinCompList>("DoorWinCompList", "TList"),
    kvld::ListProp<&TComp::GetConstructPillarCompList>("ConstructPillarCompList", "TList"),
    kvld::ListProp<&TComp::GetPlainConcreteStructureCompList>("PlainConcreteStructureCompList", "TList"),
    kvld::Prop<&TComp::GetWallStartPointInfo>("WallStartPointInfo"),
    kvld::Prop<&TComp::GetWallEndPointInfo>("WallEndPointInfo"),
    kvld::Prop<&TComp::GetGirderStartPointInfo>("GirderStartPointInfo"),
    kvld::Prop<&TComp::GetGirderEndPointInfo>("GirderEndPointInfo"),
    kvld::Prop<&TComp::GetCompBZPosition>("CompBZPosition"),
    kvld::Prop<&TComp::GetDeductScratchpad>("DeductItemScratchpad"),
    kvld::Prop<&TComp::GetIsChanged, &TComp::SetIsChanged>("IsChanged"),
    kvld::Prop<&TComp::GetRegenConstructPillars, &TComp::SetRegenConstructPillars>("IsGenGZZChanged"),
    kvld::Prop<&TComp::GetRegenLintels, &TComp::SetRegenLintels>("IsGenLintelChanged"),
    kvld::Prop<&TComp::GetIfSizeChange, &TComp::SetIfSizeChange>("IfSizeChange"),
    kvld::Prop<&TComp::GetQty, &TComp::SetQty>("Qty"),
    kvld::Prop<&TComp::GetDigitalResult>("DigitalResult"),
    kvld::Prop<&TComp::GetFloorNum>("FloorNum"),
    kvld::Prop<&TComp::GetTotalQty>("TotalQty"),
    kvld::Prop<&TComp::GetDisPlayTotalQty>("DisPlayTotalQty"),
    kvld::Prop<&TComp::GetDisPlayQty>("DisPlayQty"),
    kvld::Prop<&TComp::GetTotalQtyNum>("TotalQtyNum"),
    kvld::Prop<&TComp::GetQtyCalcExpr>("QtyCalcExpr"),
    kvld::Prop<&TComp::GetIsMainEquipment, &TComp::SetIsMainEquipment>("IsMainEquipment"),
    kvld::Prop<static_cast<TConstText>(&TComp::GetCompSpec), &TComp::SetCompSpec>("CompSpec"),
    kvld::Prop<static_cast<TConstText>(&TComp::GetCompCategory), &TComp::SetCompCategory>("CompCategory"),
    kvld::Prop<&TComp::GetCompSubClass, &TComp::SetCompSubClass>("CompSubClass"),
    kvld::Prop<&TComp::GetIsPrjBondVal, &TComp::SetIsPrjBondVal>("IsPrjBondVal"),
    kvld::Prop<&TComp::GetAxisDir, &TComp::SetAxisDir>("AxisDir"),
    kvld::Prop<&TComp::GetTieInType, &TComp::SetTieInType>("TieInType"),
    kvld::Prop<&TComp::GetCaSteelItem>("CaSteel"),
    kvld::ListProp<&TComp::GetTopInterSectCompList>("TopInterSectCompList", "TList"),
};

} // namespace

namespace kvld {

std::span<const TPropInfo> ComponentProps() { return kComponentProps; }

} // namespace kvld
