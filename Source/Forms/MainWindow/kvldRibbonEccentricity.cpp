#include "Forms/MainWindow/kvldRibbonEccentricity.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Components/unCaBasePrjComp.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace kvld {

namespace {

TCaBaseParameterizeShape* SectionOf(TCaDigitizerShape& Shape)
{
    auto* component = dynamic_cast<TCaBasePrjComp*>(Shape.GetPrjComponent());
    return component ? component->GetParameterizeShape() : nullptr;
}

const char* ClassNameOf(const TObject* Object) { return Object ? Object->ClassName() : ""; }

TCaShapeLineArea* LineAreaOf(TCaDigitizerShape& Shape) { return dynamic_cast<TCaShapeLineArea*>(Shape.GetShapeGraphic()); }

// The line area's outline test: at least two points.
bool HasOutline(TCaShapeLineArea& LineArea)
{
    bool empty = true;
    LineArea.GetLastIndex(empty);
    return !empty;
}

bool HintedLineArea(TCaDigitizerShape& Shape)
{
    const TCaShapeLineArea* lineArea = LineAreaOf(Shape);
    return lineArea && lineArea->GetBShowPXHint();
}

// A section can be moved off its insertion point only when it has an outline.
bool SupportsEccentricity(TCaBaseParameterizeShape* Section)
{
    auto* listed = dynamic_cast<TCaListParameterizeShape*>(Section);
    return listed && listed->GetOutlinePointList()->Count() > 0;
}

bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Words)
{
    return std::find(Words.begin(), Words.end(), Text) != Words.end();
}

bool UniformSelection(const std::vector<TCaDigitizerShape*>& Shapes)
{
    if (Shapes.size() < 2)
        return true;
    const auto plain = [](TCaDigitizerShape* Shape) {
        return dynamic_cast<TCaShapeSteelLine*>(Shape->GetShapeGraphic()) == nullptr && !HintedLineArea(*Shape);
    };
    if (!std::all_of(Shapes.begin(), Shapes.end(), plain))
        return false;
    const std::string subClass = Shapes.front()->GetCompSubClass();
    const std::string_view sectionClass = ClassNameOf(SectionOf(*Shapes.front()));
    return std::all_of(Shapes.begin(), Shapes.end(), [&](TCaDigitizerShape* Shape) {
        return Shape->GetCompSubClass() == subClass && ClassNameOf(SectionOf(*Shape)) == sectionClass;
    });
}

} // namespace

bool SelectionAllowsEccentricity(TCaBluePrint* Sheet)
{
    if (!Sheet)
        return false;
    const std::vector<TCaBaseShape*> selected = Sheet->GetAllSelected();
    if (selected.empty() || (selected.size() > 1 && !UniformSelection(Sheet->GetSelectedShapes())))
        return false;
    auto* first = dynamic_cast<TCaDigitizerShape*>(selected.front());
    if (!first || !first->GetPrjComponent())
        return false;
    if (TCaShapeLineArea* lineArea = LineAreaOf(*first))
        return HasOutline(*lineArea) && lineArea->GetBShowPXHint() && !first->IsParasitic();
    if (!SupportsEccentricity(SectionOf(*first)))
        return false;
    const std::string category = first->GetCompCategory();
    const std::string subClass = first->GetCompSubClass();
    return category == "柱" || (category == "基础工程" && IsOneOf(subClass, {"独立基础", "设备基础", "桩承台"}))
           || (category == "墙" && IsOneOf(subClass, {"端柱", "暗柱"})) || subClass == "雨篷";
}

} // namespace kvld
