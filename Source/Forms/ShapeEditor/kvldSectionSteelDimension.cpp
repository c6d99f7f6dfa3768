// Retyping a side of a user-drawn section in the rebar editor: the dimension
// line under a point, and a new length taken only when it is a sensible
// number and the section's bars still fit; otherwise the side, its extend
// areas and the bar layout stay as they were.
#include "Forms/ShapeEditor/kvldSectionSteelConfig.h"

#include "BusiModel/ComponentSets/kvldSectionSteel.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaCustomLabelLine.h"
#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld {

namespace {

constexpr double kLargestDimension = 2000;

// The side's length after leading zeros are dropped; false for no number.
bool DimensionValue(const std::string& Text, double& Value)
{
    std::string::size_type start = Text.find_first_not_of('0');
    std::string digits = start == std::string::npos ? std::string("0") : Text.substr(start);
    if (!digits.empty() && digits.front() == '.')
        digits.insert(digits.begin(), '0');
    return TryStrToFloat(digits, Value);
}

// The drawn outline vertex a dimension line moves, with where it stands.
struct TMovedVertex {
    std::int32_t Index = -1;
    double X = 0;
    double Y = 0;
};

TMovedVertex VertexOf(TCaCustomParameterizeShape& Section, const TCaCustomLabelLine& Line)
{
    TMovedVertex vertex;
    TCaParamDrawingLine* outline = Section.GetOutlineLine();
    TCaCustomParamPoint* end = Line.GetEndPoint();
    if (!outline || !end || end->GetRPI() < 0 || end->GetRPI() >= Section.GetVertexCount())
        return vertex;
    const TCaPoint* point = outline->GetPointList()->GetPoint(end->GetRPI());
    vertex = {end->GetRPI(), point->GetX(), point->GetY()};
    return vertex;
}

} // namespace

TCaCustomParameterizeShape* TSectionSteelConfig::LaidOutCustomSection()
{
    if (!FIsCustomSection || !CheckComponent())
        return nullptr;
    auto* section = dynamic_cast<TCaCustomParameterizeShape*>(Section());
    if (section) {
        section->SortCustomPoints();
        section->LayoutCustomLabelLines();
    }
    return section;
}

bool TSectionSteelConfig::FindDimensionAt(double X, double Y, int& Index, double& TextX, double& TextY,
                                          double& Length)
{
    TCaCustomParameterizeShape* section = LaidOutCustomSection();
    TCaCustomLabelLineList* lines = section ? section->GetLabelLineList() : nullptr;
    for (int i = 0; lines && i < lines->Count(); ++i) {
        TCaCustomLabelLine* line = lines->GetLine(i);
        if (line && line->HitTest(X, Y, TextX, TextY)) {
            Index = i;
            Length = line->GetLength();
            return true;
        }
    }
    return false;
}

std::string TSectionSteelConfig::DimensionText(int Index)
{
    TCaCustomParameterizeShape* section = LaidOutCustomSection();
    const TCaCustomLabelLine* line = section ? section->GetLabelLineList()->GetLine(Index) : nullptr;
    return line ? line->GetLengthText() : std::string();
}

std::string TSectionSteelConfig::ApplyDimension(int Index, const std::string& Text)
{
    if (Text.empty())
        return "标注值不能为空，请重新输入！";
    double value = 0;
    if (!DimensionValue(Text, value) || value <= 0 || value > kLargestDimension)
        return "标注值只能是(0,2000]之间的数值，请重新输入！";
    TCaCustomParameterizeShape* section = LaidOutCustomSection();
    TCaCustomLabelLine* line = section ? section->GetLabelLineList()->GetLine(Index) : nullptr;
    if (!line)
        return {};
    const TMovedVertex before = VertexOf(*section, *line);
    TCaNonUndoableScope editing;
    const auto relayout = [this, section] {
        RebuildSectionExtendAreas(section);
        // Every bar recalculated on the new outline.
        FManager->Update(true, false);
    };
    // The line goes with the custom points it stood on: not touched again.
    line->SetLength(value);
    relayout();
    if (FManager->HasOverlappingBars()) {
        if (before.Index >= 0) {
            const TCaPoint* point = section->GetOutlineLine()->GetPointList()->GetPoint(before.Index);
            section->MoveOutlineVertex(before.Index, before.X - point->GetX(), before.Y - point->GetY());
        }
        relayout();
        return "多边形边长太短，导致边筋布置不下，请调整！";
    }
    RegenerateDrawnSections();
    return {};
}

void TSectionSteelConfig::RegenerateDrawnSections()
{
    TCaBaseParameterizeShape* section = Section();
    const auto regenerate = [section](TCaBluePrintComponent& Placed) {
        Placed.RegenerateShape(true);
        for (TCaComponent* instance : Placed.GetFloorComponents())
            if (instance)
                instance->SetSectionSize(section->GetSizeText());
    };
    if (auto* placed = dynamic_cast<TCaBluePrintComponent*>(FComponent))
        regenerate(*placed);
    else if (auto* templ = dynamic_cast<TCaTemplateComponent*>(FComponent))
        for (TObject* instance : templ->GetInstances())
            if (auto* placedInstance = dynamic_cast<TCaBluePrintComponent*>(instance))
                regenerate(*placedInstance);
}

} // namespace kvld
