#pragma once
// What the plan mediator's drawing operations share: the draw modes they
// enter and test, and the questions they ask of a shape on the sheet.
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"

#include <cstdint>
#include <vector>

namespace kvld {

inline constexpr std::uint8_t kDigitizingMode = 1;
inline constexpr std::uint8_t kLibraryDrawingMode = 13;
inline constexpr std::uint8_t kCollectingRegionMode = 20;
inline constexpr std::uint8_t kNoteFrameMode = 22;

// The shape's graphic when it is of that kind; nullptr otherwise.
template <class Graphic> Graphic* GraphicOf(TCaBaseShape* Shape)
{
    auto* drawing = dynamic_cast<TCaDrawingShape*>(Shape);
    return drawing ? dynamic_cast<Graphic*>(drawing->GetShapeGraphic()) : nullptr;
}

// The sheet component of a placed shape; nullptr for other shapes.
inline TCaBluePrintComponent* ComponentOf(TCaBaseShape* Shape)
{
    auto* placed = dynamic_cast<TCaDigitizerShape*>(Shape);
    return placed ? dynamic_cast<TCaBluePrintComponent*>(placed->GetPrjComponent()) : nullptr;
}

// Whether one of the sheet's shape lists holds Shape (compared, never followed).
inline bool SheetHolds(TCaBluePrint& Sheet, const TCaBaseShape* Shape)
{
    auto* object = const_cast<TCaBaseShape*>(Shape);
    const TCaShapeList* placed = Sheet.GetShapeList();
    return (placed && placed->IndexOf(object) >= 0) || Sheet.GetAssistantShapeList().IndexOf(object) >= 0 ||
           Sheet.GetRegionShapeList().IndexOf(object) >= 0;
}

// The placed shapes of the sheet in list order.
inline std::vector<TCaDigitizerShape*> PlacedShapesOf(TCaBluePrint& Sheet)
{
    std::vector<TCaDigitizerShape*> shapes;
    TCaShapeList* list = Sheet.GetShapeList();
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (auto* shape = dynamic_cast<TCaDigitizerShape*>(list->GetItem(i)))
            shapes.push_back(shape);
    return shapes;
}

// The sheets of the sheet's floor in their order; the sheet alone when it
// names no floor; none without a sheet.
inline std::vector<TCaBluePrint*> FloorSheetsOf(TCaBluePrint* Sheet)
{
    std::vector<TCaBluePrint*> sheets;
    if (!Sheet)
        return sheets;
    Sheet->GetSameFloorBluePrints(sheets);
    if (sheets.empty())
        sheets.push_back(Sheet);
    return sheets;
}

} // namespace kvld
