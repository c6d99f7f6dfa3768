#pragma once
// Two-storey projects for the merge tests: storeys 0, 1 and 2, an orthogonal
// axis net and one sheet "1-2" mapped to storeys 1 and 2, on which pillars and
// slabs are drawn as rectangles whose volumes the project's own calculation
// finds.
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/ComponentSetsTestSupport.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaBusiMediator.h"
#include "BusiModel/Project/unCaCommFloorMediator.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/LineArea/unCaParasiticPoint.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "support/OrthoAxisNet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvld::test::merge {

struct TKind {
    const char* Name;
    const char* Category;
    const char* SubClass;
    const char* Volume; // the "体积" expression over the drawn area
};

inline const TKind kPillar{"KZ1", "柱", "框架柱", "[面积]/1000000*3"};
inline const TKind kSlab{"B1", "板", "现浇板", "[面积]/1000000*0.5"};

// A project of storeys 0, 1 and 2 with an orthogonal axis net and the sheet
// "1-2" mapped to storeys 1 and 2.
inline void Prepare(TCaProject& Project)
{
    Project.SetFileVersion("1.00.0015");
    Project.SetQDLibName("清单库A");
    Project.Options().DELibName = "定额库A";
    Project.CreateDefaultFloors();
    TCaBuildingFloorList& storeys = Project.GetCompTypeList().GetBuildingFloorList();
    auto storey = kvld::MakeObject<TCaBuildingFloor>();
    storey->SetOwner(&storeys);
    storey->SetFloorNo("2");
    storey->SetName("2层");
    storey->SetFloorType("标准层");
    storey->SetHeight(3000);
    storeys.Add(storey.release());
    TCaCommFloorMediator::SyncFloors(&Project);
    kvld::test::AddOrthoAxisNet(Project, "6000", "6000");
    TCaBluePrint* sheet = kvld::test::AddFloorSheet(Project, "1-2");
    TCaFloorList* floors = Project.GetFloorList();
    for (int i = 0; i < floors->GetCount(); ++i)
        if (floors->FloorAt(i)->GetFloorNo() == "1" || floors->FloorAt(i)->GetFloorNo() == "2")
            sheet->GetMapToFloor()->AddFloor(*floors->FloorAt(i));
    sheet->SetFloorIDPath(sheet->GetMapToFloor()->GetIDPath());
    kvld::test::LinkToAnAxisNet(Project, *sheet);
}

inline TCaBluePrint& SheetOf(TCaProject& Project)
{
    return *Project.GetBluePrintList()->EntryAt(0);
}

// The kind's set, made once per project on the sheet's floor unless not OnSheet.
inline TCaComponentSet& SetOf(TCaProject& Project, const TKind& Kind, bool OnSheet = true)
{
    TCaComponentSetList* sets = Project.GetComponentSetList();
    for (int i = 0; i < sets->GetCount(); ++i)
        if (sets->GetComponentSet(i)->GetName() == Kind.Name)
            return *sets->GetComponentSet(i);
    auto set = kvld::MakeObject<TCaComponentSet>();
    set->SetOwner(sets);
    set->SetName(Kind.Name);
    set->SetCompCategory(Kind.Category);
    set->SetCompSubClass(Kind.SubClass);
    TCaTemplateComponent* made = kvld::test::NewTemplate(Kind.Name);
    made->SetDigitizerType(DtArea);
    set->AddTemplate(made);
    kvld::test::AddParam(*made, "数字化类型", "面");
    {
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* params = made->GetParamList();
        params->AddShapeBoundParam("面积", "面积", "Area", ptNumber, "图形信息", false, "");
        TCaCompParam* volume = params->Items(
            params->AddParam("体积", "体积", etEditBox, pitCommon, ptNumber, kvld::kGroupBillQty, true, Kind.Volume));
        volume->SetUnits("m3");
    }
    // Doors and windows list the floors they stand on; a set of no sheet
    // belongs to no floor.
    const std::string floor = OnSheet ? SheetOf(Project).GetMapToFloor()->GetIDPath() : std::string();
    set->SetFloorIDPath(floor);
    if (set->IsDoorOrWindow() && OnSheet)
        set->AddFloorIDPath(floor);
    sets->Add(set.get());
    return *set.release();
}

// An instance of the kind drawn through the points with the graphic on the
// project's sheet, with its floor instances.
inline TCaDigitizerShape* Draw(TCaProject& Project, const TKind& Kind, const kvld::TShapeGraphicClass* Graphic,
                               const std::vector<GPointF>& Points)
{
    TCaBluePrint& sheet = SheetOf(Project);
    TCaBluePrintComponent* instance = SetOf(Project, Kind).AddNewInstance();
    instance->SetOwner(Project.GetBluePrintComponentList());
    Project.GetBluePrintComponentList()->Add(instance);
    instance->SetBluePrintIDPath(sheet.GetIDPath());
    auto* shape = kvld::NewObject<TCaDigitizerShape>();
    shape->SetOwner(sheet.GetShapeList());
    sheet.GetShapeList()->Add(shape);
    auto* section = kvld::NewObject<TCaSectionShape>();
    section->SetOwner(instance->GetSectionShapeList());
    instance->GetSectionShapeList()->Add(section);
    section->LinkRelative(shape);
    shape->SetGraphicClass(Graphic);
    for (const GPointF& p : Points)
        shape->AddPoint(nullptr, p.X, p.Y);
    shape->RebuildPolygons();
    TCaBusiMediator::CreateFloorComponents(&Project, &sheet, instance);
    return shape;
}

// The kind drawn as the rectangle.
inline TCaDigitizerShape* Place(TCaProject& Project, const TKind& Kind, double X1, double Y1, double X2, double Y2)
{
    return Draw(Project, Kind, kvld::GraphicClassOf<TCaShapeArea>(), {{X1, Y1}, {X2, Y1}, {X2, Y2}, {X1, Y2}});
}

// The volumes of the project's floor instances of the kind, after the
// project's whole calculation.
inline double Volume(TCaProject& Project, const TKind& Kind)
{
    EXPECT_EQ(Project.RecalculateAll(), 0);
    double total = 0;
    TCaComponentList* components = Project.GetComponentList();
    for (int i = 0; i < components->GetCount(); ++i)
        if (auto* component = dynamic_cast<TCaComponent*>(components->GetItem(i));
            component && component->GetCompSubClass() == Kind.SubClass)
            total += component->GetParamValue("体积");
    return total;
}

// Hung's foot, a hosted vertex at (FootX, 0) on Host's first edge, and a
// plain vertex at (EndX, 0); nullptr when the foot is no hosted vertex.
inline TCaBaseParasiticPoint* HangOnWall(TCaDigitizerShape& Host, TCaDigitizerShape& Hung, double FootX, double EndX)
{
    auto* foot = dynamic_cast<TCaBaseParasiticPoint*>(
        Hung.GetPointList()->GetPoint(Hung.AddPoint(&TCaParasiticPoint::StaticClassInfo(), FootX, 0)));
    if (!foot)
        return nullptr;
    foot->SetFirstPoint(dynamic_cast<TCaDigitizerPoint*>(Host.GetPointList()->GetPoint(0)));
    foot->SetSecondPoint(dynamic_cast<TCaDigitizerPoint*>(Host.GetPointList()->GetPoint(1)));
    Host.AddParasiticPointPath(foot->GetIDPath());
    Hung.AddPoint(nullptr, EndX, 0);
    Hung.RebuildPolygons();
    return foot;
}

// Document saved and read back into Reopened; false when either failed.
inline bool SaveAndReopen(TCaDocument& Document, TCaDocument& Reopened)
{
    int result = -1;
    Document.Save(result);
    if (result != 0)
        return false;
    Reopened.LoadFromFile(Document.GetMainFilePath(), result);
    return result == 0;
}

inline int ShapeCount(TCaProject& Project)
{
    return SheetOf(Project).GetShapeList()->GetCount();
}

} // namespace kvld::test::merge
