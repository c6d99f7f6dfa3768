/*
 * Enters the bar-figure classes in their factories and takes them out again. Points, element
 * shapes, graphics and the end hooks each go to a registry of their own, through which they can be
 * made by class. The two functions mirror each other entry for entry.
 */
#include "BusiModel/SteelShapes/kvldSteelFigureClasses.h"

#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/SteelShapes/unCaSteelStorePoint.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeEndpoint.h"
#include "BusiModel/SteelShapes/unCaSteelStoreDrawingShape.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeDimension.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointFactory.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeFactory.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeGraphicFactory.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeLine.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeNote.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapePoint.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeRound.h"

namespace kvld {

void RegisterSteelFigureClasses()
{
    // The digitizer point goes to the point factory, and the three element shapes after it go
    // through the helper for store shapes.
    GetSteelStorePointFactory().RegisterClass(TCaSteelStoreDigitPoint::StaticClassInfo());
    RegisterSteelStoreShapeClass(TCaSteelStoreDigitizerShape::StaticClassInfo());
    RegisterSteelStoreShapeClass(TCaSteelStoreAssistantShape::StaticClassInfo());
    RegisterSteelStoreShapeClass(TCaSteelStoreShapeNote::StaticClassInfo());
    // The graphics are kept apart from the element shapes: point, line, round and dimension share
    // this factory.
    GetStoreShapeGraphicFactory().RegisterClass(TCaSteelStoreShapePoint::StaticClassInfo());
    GetStoreShapeGraphicFactory().RegisterClass(TCaSteelStoreShapeLine::StaticClassInfo());
    GetStoreShapeGraphicFactory().RegisterClass(TCaSteelStoreShapeRound::StaticClassInfo());
    GetStoreShapeGraphicFactory().RegisterClass(TCaSteelStoreShapeDimension::StaticClassInfo());
    // Bar lines on the plan make their end hooks by this name.
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaSteelStoreShapeEndpoint::StaticClassInfo());
}

// Takes out exactly what RegisterSteelFigureClasses entered. A class added there needs its line
// here too, or it would stay registered after a test's tear-down.
void UnregisterSteelFigureClasses()
{
    GetSteelStorePointFactory().UnregisterClass(TCaSteelStoreDigitPoint::StaticClassInfo());
    UnregisterSteelStoreShapeClass(TCaSteelStoreDigitizerShape::StaticClassInfo());
    UnregisterSteelStoreShapeClass(TCaSteelStoreAssistantShape::StaticClassInfo());
    UnregisterSteelStoreShapeClass(TCaSteelStoreShapeNote::StaticClassInfo());
    GetStoreShapeGraphicFactory().UnregisterClass(TCaSteelStoreShapePoint::StaticClassInfo());
    GetStoreShapeGraphicFactory().UnregisterClass(TCaSteelStoreShapeLine::StaticClassInfo());
    GetStoreShapeGraphicFactory().UnregisterClass(TCaSteelStoreShapeRound::StaticClassInfo());
    GetStoreShapeGraphicFactory().UnregisterClass(TCaSteelStoreShapeDimension::StaticClassInfo());
    // The end hook was entered in the general item factory, not in a figure factory, so it has to
    // be removed there.
    TCaBaseItemFactory::GetInstance().UnregisterClass(TCaSteelStoreShapeEndpoint::StaticClassInfo());
}

} // namespace kvld
