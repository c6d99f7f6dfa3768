/*
 * Builds a project that tests can draw into with one call per component. The constructor prepares
 * storeys, floors and precisions; Draw then makes a definition with its template, a sheet
 * component with one floor component, and a shape on the floor's sheet, and links the shape to the
 * component through a section shape. SheetOf and FloorOf translate a floor number into the objects
 * Draw needs. DrawLines is read at each Draw, so it must be set before the call it is meant for,
 * and the Last fields are overwritten by the next one.
 */
#pragma once
// A real project with storeys "0" (foundation) to "3", one sheet per floor on
// an axis net, and components drawn on them as rectangles (or lines): each a
// definition, a sheet component, its per-floor component and its plan shape.
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/ComponentSetsTestSupport.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCommFloorMediator.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Shapes/unCaShapeLine.h"
#include "BusiModel/Geometry/unCaPointList.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvld::test {

// Holds views, not copies, so the texts must live until Draw returns. Empty units leave those of
// the parameter as they are.
struct TParam {
    std::string_view FCode;
    std::string_view FExpr;
    std::string_view FUnits = {};
};

// The pointers its methods return belong to the project's object tree and must not be used after
// this struct is gone.
struct TDrawnProject {
    std::unique_ptr<TCaProject> Project = kvld::MakeObject<TCaProject>();

    // Storeys "0" (foundation) to "3", one inter floor each, one sheet each.
    TDrawnProject()
    {
        Project->CreateDefaultFloors();
        TCaBuildingFloorList& storeys = *Project->GetBuildingFloorList();
        // Adds just "2" and "3", as the default floors already bring the lower two storeys.
        for (const char* floorNo : {"2", "3"}) {
            auto storey = kvld::MakeObject<TCaBuildingFloor>();
            storey->SetOwner(&storeys);
            storey->SetFloorNo(floorNo);
            storey->SetName(std::string(floorNo) + "层");
            storey->SetHeight(3000);
            storeys.Add(storey.release());
        }
        // Runs after the storeys are in the list, because the floors are brought in line with
        // them; storeys added later would have no floor for Draw to find.
        TCaCommFloorMediator::SyncFloors(Project.get());
        Project->RebuildInterFloors();
        Project->GetPrecisionList()->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs");
    }

    // Finds the sheet by the floor it is mapped to, or creates it on first use. Two components
    // drawn on floor "2" thus share one sheet.
    TCaBluePrint* SheetOf(std::string_view FloorNo)
    {
        TCaBluePrintList* sheets = Project->GetBluePrintList();
        for (int i = 0; i < sheets->GetCount(); ++i)
            if (sheets->EntryAt(i)->GetMapToFloor()->GetFloorNo() == FloorNo)
                return sheets->EntryAt(i);
        auto* sheet = kvld::NewObject<TCaBluePrint>();
        sheet->SetOwner(sheets);
        sheets->Add(sheet);
        sheet->SetName(FloorNo);
        sheet->SetFloorName(FloorNo);
        sheet->GetMapToFloor()->SetFloorNo(FloorNo);
        kvld::test::LinkToAnAxisNet(*Project, *sheet);
        return sheet;
    }

    // Skips entries of other kinds and gives nullptr for an unknown number. Draw uses the result
    // directly, so its floor number must be that of an existing storey.
    TCaBaseFloor* FloorOf(std::string_view FloorNo)
    {
        TCaFloorList* floors = Project->GetFloorList();
        for (int i = 0; i < floors->GetCount(); ++i)
            if (auto* floor = dynamic_cast<TCaBaseFloor*>(floors->GetItem(i)); floor && floor->GetFloorNo() == FloorNo)
                return floor;
        return nullptr;
    }

    // A component of that kind drawn as a rectangle on the sheet of the floor;
    // answers its per-floor component there.
    TCaComponent* Draw(std::string_view Category, std::string_view SubClass, std::string_view FloorNo, double X1,
                       double Y1, double X2, double Y2, std::vector<TParam> Params = {})
    {
        TCaComponentSetList* sets = Project->GetComponentSetList();
        auto* definition = kvld::NewObject<TCaComponentSet>();
        definition->SetOwner(sets);
        // The name joins sub-class and floor number, for example "框架梁" and "2" to "框架梁2". Drawing
        // the same kind twice on a floor gives two definitions of one name.
        definition->SetName(std::string(SubClass) + std::string(FloorNo));
        definition->SetCompCategory(Category);
        definition->SetCompSubClass(SubClass);
        TCaTemplateComponent* made = kvld::test::NewTemplate(definition->GetName());
        definition->AddTemplate(made);
        for (const TParam& param : Params) {
            // Keeps the adding of test parameters out of the undo recording; it ends with each
            // round of the loop.
            kvld::TUndoSuspendScope suspended;
            TCaCompParamList* list = made->GetParamList();
            const int at = list->AddParam(param.FCode, param.FCode, etEditBox, pitInput, ptNumber, "", false, param.FExpr);
            if (!param.FUnits.empty())
                list->SetUnitsAt(at, param.FUnits);
        }
        sets->Add(definition);

        auto* component = kvld::NewObject<TCaBluePrintComponent>();
        component->InitFromTemplate(made);
        component->SetComponentSet(definition);
        component->SetOwner(Project->GetBluePrintComponentList());
        Project->GetBluePrintComponentList()->Add(component);
        TCaBluePrint* sheet = SheetOf(FloorNo);
        component->SetBluePrintIDPath(sheet->GetIDPath());
        // Must come before GetFloorComponent(0), which needs a floor component to return.
        component->SetFloorCount(1);
        TCaComponent* floorComponent = component->GetFloorComponent(0);
        floorComponent->SetCompFloorIDPath(FloorOf(FloorNo)->GetIDPath());
        // Calculated after the floor path is set, so expressions that refer to the floor can find
        // it.
        floorComponent->GetParamList()->CalculateParamList();

        TCaDigitizerShape* shape = DrawLines ? AddLineShape(*sheet, X1, Y1, X2, Y2)
                                             : kvld::test::AddRectShape(*sheet, definition->GetName(), X1, Y1, X2, Y2);
        auto* section = kvld::NewObject<TCaSectionShape>();
        section->SetOwner(component->GetSectionShapeList());
        component->GetSectionShapeList()->Add(section);
        // Ties the drawn shape to the component; until then the shape merely lies on the sheet.
        section->LinkRelative(shape);
        LastShape = shape;
        LastComponent = component;
        return floorComponent;
    }

    // Set: Draw places a line from the first corner to the second.
    bool DrawLines = false;
    // The plan shape Draw placed last, and its sheet component (the list
    // keeps its components in kind order, so it need not be the list's last).
    TCaDigitizerShape* LastShape = nullptr;
    TCaBluePrintComponent* LastComponent = nullptr;
    // Two points are enough for a line. The graphic class is set before the points are added, and
    // the sheet's list takes the finished shape last.
    static TCaDigitizerShape* AddLineShape(TCaBluePrint& Sheet, double X1, double Y1, double X2, double Y2)
    {
        auto* shape = kvld::NewObject<TCaDigitizerShape>();
        shape->SetOwner(Sheet.GetShapeList());
        shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeLine>());
        shape->GetPointList()->AddXY(nullptr, X1, Y1);
        shape->GetPointList()->AddXY(nullptr, X2, Y2);
        Sheet.GetShapeList()->Add(shape);
        return shape;
    }
};

} // namespace kvld::test
