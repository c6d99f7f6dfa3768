#pragma once
// Plan shapes placed on a real drawing sheet: a rectangle outline without a
// component (its two corners only while no floor polygons are made), and a
// project whose axis net a sheet can be linked to. They write the model as a
// fixture does, in a non-undoable change, so that strict undo pages let them
// through whether the store records or not.
#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "support/RectOutline.h"

#include <string>
#include <string_view>

namespace kvld::test {

inline TCaDigitizerShape* AddRectShape(TCaBluePrint& Sheet, std::string_view Name, double X1, double Y1, double X2,
                                       double Y2)
{
    const TCaNonUndoableScope setUp;
    TCaShapeList* list = Sheet.GetShapeList();
    auto* shape = kvld::NewObject<TCaDigitizerShape>();
    shape->SetOwner(list);
    shape->SetName(Name);
    shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeArea>());
    if (shape->GetMultiPolygonList()) {
        AddRectOutline(*shape, X1, Y1, X2, Y2);
    } else {
        shape->AddPoint(nullptr, X1, Y1);
        shape->AddPoint(nullptr, X2, Y2);
    }
    list->Add(shape);
    return shape;
}

// A sheet of the project's list mapped to the floor range and standing for
// it, named after it.
inline TCaBluePrint* AddFloorSheet(TCaProject& Project, const char* Floors)
{
    // A text of its own: optimised builds misjudge the length of the
    // caller's literal through the inlined copies.
    const std::string floors(Floors);
    const TCaNonUndoableScope setUp;
    TCaBluePrintList* sheets = Project.GetBluePrintList();
    auto* sheet = kvld::NewObject<TCaBluePrint>();
    sheet->SetOwner(sheets);
    sheets->Add(sheet);
    sheet->SetName(floors);
    sheet->SetFloorName(floors);
    sheet->GetMapToFloor()->SetFloorNo(floors);
    return sheet;
}

// The project gets one axis net and the sheet's link shows it.
inline void LinkToAnAxisNet(TCaProject& Project, TCaBluePrint& Sheet)
{
    kvld::RegisterAxisNetClasses();
    const TCaNonUndoableScope setUp;
    if (Project.GetAxisNetList()->GetCount() == 0) {
        auto* net = kvld::NewObject<TCaAssistantAxisNet>();
        net->SetOwner(Project.GetAxisNetList());
        Project.GetAxisNetList()->Add(net);
    }
    if (auto* link = dynamic_cast<TCaAxisNetListLink*>(Sheet.GetAxisNetListLink()))
        link->SetHasAxisNet(true);
}

} // namespace kvld::test
