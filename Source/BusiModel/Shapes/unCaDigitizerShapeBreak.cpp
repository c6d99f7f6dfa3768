// What the break, dig and mediator rules read of a placed shape: its line and
// outline, its graphic's length and class, and the section values of the
// sheet component's parameterized shape.
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "BusiModel/Shapes/unCaShapeRecalcIntf.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>

namespace {

// Each question goes, at the time of the call, to the object that holds the answer: the point list
// for ends and vertices, the graphic for length and class name, the project component, cast to
// ICaRecalcComponent, for section values. A missing point list or component gives false, 0 or
// empty text. The graphic is used without a test, so it must exist before its two readers are
// called.
ICaRecalcComponent* RecalcComponentOf(TCaDigitizerShape& Shape)
{
    return kvld::FastCast<ICaRecalcComponent>(Shape.GetPrjComponent());
}

} // namespace

bool TCaDigitizerShape::GetFirstLastPoints(GPointF& First, GPointF& Last)
{
    const TCaPointList* points = GetPointList();
    // With fewer than two points there are no two ends; First and Last then keep what the caller
    // had in them.
    if (!points || points->GetCount() < 2)
        return false;
    const TCaPoint* first = points->GetPoint(0);
    const TCaPoint* last = points->GetLast();
    First = {first->GetX(), first->GetY()};
    Last = {last->GetX(), last->GetY()};
    return true;
}

double TCaDigitizerShape::GetCentreLineLength() { return GetShapeGraphic()->GetLength(); }

bool TCaDigitizerShape::HasParameterizeShape()
{
    ICaRecalcComponent* component = RecalcComponentOf(*this);
    return component && component->HasParameterizeShape();
}

double TCaDigitizerShape::GetSectionParamValue(std::string_view Name)
{
    ICaRecalcComponent* component = RecalcComponentOf(*this);
    // A shape without such a component also gives 0, so 0 alone does not show that the parameter
    // was read.
    return component ? component->GetSectionParamValue(Name) : 0;
}

std::string TCaDigitizerShape::GetDigShapeParamText(std::string_view Name)
{
    ICaRecalcComponent* component = RecalcComponentOf(*this);
    return component ? component->GetDigShapeParamText(Name) : std::string();
}

std::string TCaDigitizerShape::GetGraphicClassName() { return GetShapeGraphic()->ClassName(); }

int TCaDigitizerShape::GetVertexCount()
{
    const TCaPointList* points = GetPointList();
    return points ? points->GetCount() : 0;
}

void TCaDigitizerShape::GetVertex(int Index, double& X, double& Y)
{
    const TCaPointList* points = GetPointList();
    // With 4 vertices, 0 to 3 are read; -1 and 4 give nullptr, and X and Y are still written, as
    // 0.
    const TCaPoint* point = points && Index >= 0 && Index < points->GetCount() ? points->GetPoint(Index) : nullptr;
    X = point ? point->GetX() : 0;
    Y = point ? point->GetY() : 0;
}

std::vector<TObject*> TCaDigitizerShape::GetSameFloorBluePrints()
{
    ICaBluePrint* blueprint = GetBluePrint();
    TObject* sheet = kvld::FastCast<TObject>(blueprint);
    if (!sheet)
        return {};
    // A sheet without a floor still holds its own shapes.
    std::vector<TObject*> sheets;
    blueprint->GetSameFloorBluePrints(sheets);
    // Looking first keeps the sheet from being listed twice; it goes to the front only when it was
    // absent.
    if (std::find(sheets.begin(), sheets.end(), sheet) == sheets.end())
        sheets.insert(sheets.begin(), sheet);
    return sheets;
}
