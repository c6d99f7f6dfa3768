#include "DrawnKinds.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaParasiticPoint.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCommFloorMediator.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeLine.h"
#include "BusiModel/Shapes/unCaShapeList.h"

using kvld::bench::TKind;

const TKind kvld::bench::kDrawnPillar{"KZ1", "柱", "砼柱", "面", "面积", "Area", "[面积]/1000000*3",
                                      {{"顶标高", "3000"}, {"底标高", "0"}}};
const TKind kvld::bench::kDrawnBeam{"KL1", "梁", "框架梁", "线式面", "总线长", "LinearTotal", "[总线长]/1000*0.3*0.6",
                                    {{"线宽", "300"}, {"顶标高", "3000"}, {"底标高", "2400"}}};
const TKind kvld::bench::kDrawnSlab{"B1", "板", "现浇板", "面", "面积", "Area", "[面积]/1000000*0.12",
                                    {{"板厚", "120"}, {"顶标高", "3000"}, {"底标高", "2880"}}};

std::unique_ptr<TCaListParameterizeShape> kvld::bench::RectangleSection(double B, double H)
{
    std::unique_ptr<TCaBaseParameterizeShape> made =
        GetParameterizeShapeFactory().CreateShape("TCaRectangleParameterizeShape");
    std::unique_ptr<TCaListParameterizeShape> shape(dynamic_cast<TCaListParameterizeShape*>(made.release()));
    shape->InitNewShape();
    shape->SetA(B);
    shape->SetB(H);
    return shape;
}

TCaComponentSet* kvld::bench::Define(TCaProject& Project, const TKind& Kind)
{
    TCaComponentSetList* sets = Project.GetComponentSetList();
    auto definition = kvld::MakeObject<TCaComponentSet>();
    definition->SetOwner(sets);
    definition->SetName(Kind.Name);
    definition->SetCompCategory(Kind.Category);
    definition->SetCompSubClass(Kind.SubClass);
    auto* made = kvld::NewObject<TCaTemplateComponent>();
    made->ChangeName(Kind.Name);
    definition->AddTemplate(made);
    {
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* params = made->GetParamList();
        params->AddParam("数字化类型", "数字化类型", etEditBox, pitInput, ptText, "", false, Kind.Digitizer);
        params->AddShapeBoundParam(Kind.Measure, Kind.Measure, Kind.MeasureCode, ptNumber, "图形信息", false, "");
        params->Items(params->AddParam("体积", "体积", etEditBox, pitCommon, ptNumber, kvld::kGroupBillQty, true,
                                       Kind.Expr))
            ->SetUnits("m3");
        for (const auto& [code, value] : Kind.Props)
            params->Items(params->AddParam(code, code, etEditBox, pitCommon, ptNumber, "属性", false, value))
                ->SetUnits("mm");
    }
    sets->Add(definition.get());
    return definition.release();
}

TCaBluePrint& kvld::bench::NewFloorSheet(TCaProject& Project, TCaBaseFloor& Floor)
{
    TCaBluePrintList* sheets = Project.GetBluePrintList();
    auto* sheet = kvld::NewObject<TCaBluePrint>();
    sheet->SetOwner(sheets);
    sheets->Add(sheet);
    sheet->SetName(Floor.GetFloorNo());
    sheet->SetFloorName(Floor.GetFloorNo());
    sheet->GetMapToFloor()->SetFloorNo(Floor.GetFloorNo());
    sheet->GetMapToFloor()->AddFloor(Floor);
    if (auto* link = dynamic_cast<TCaAxisNetListLink*>(sheet->GetAxisNetListLink()))
        link->SetHasAxisNet(true);
    return *sheet;
}

TCaDigitizerShape* kvld::bench::DrawShape(TCaBluePrint& Sheet, TCaBluePrintComponent& Component,
                                          const kvld::TShapeGraphicClass* Graphic,
                                          const std::vector<GPointF>& Points, double Width)
{
    TCaShapeList* list = Sheet.GetShapeList();
    auto* shape = kvld::NewObject<TCaDigitizerShape>();
    shape->SetOwner(list);
    list->Add(shape);
    auto* section = kvld::NewObject<TCaSectionShape>();
    section->SetOwner(Component.GetSectionShapeList());
    Component.GetSectionShapeList()->Add(section);
    section->LinkRelative(shape);
    shape->SetGraphicClass(Graphic);
    for (const GPointF& p : Points)
        shape->AddPoint(nullptr, p.X, p.Y);
    if (auto* band = dynamic_cast<TCaShapeLineArea*>(shape->GetShapeGraphic())) {
        band->SetExtendDataPX(Width / 2);
        band->SyncFillUpPoints();
    }
    shape->RebuildPolygons();
    return shape;
}

void kvld::bench::AddStoreys(TCaProject& Project, int Storeys)
{
    TCaBuildingFloorList& storeys = *Project.GetBuildingFloorList();
    for (int i = 2; i <= Storeys; ++i) {
        auto storey = kvld::MakeObject<TCaBuildingFloor>();
        storey->SetOwner(&storeys);
        storey->SetFloorNo(std::to_string(i));
        storey->SetName(std::to_string(i) + "层");
        storey->SetHeight(3000);
        storeys.Add(storey.release());
    }
    TCaCommFloorMediator::SyncFloors(&Project);
}

TCaBluePrintComponent* kvld::bench::PlaceOnFloor(TCaProject& Project, TCaComponentSet& Definition,
                                                 TCaBaseFloor& Floor)
{
    auto component = kvld::MakeObject<TCaBluePrintComponent>();
    component->InitFromTemplate(Definition.GetCurrentTemplate());
    component->SetComponentSet(&Definition);
    component->SetName(Definition.GetName());
    component->SetOwner(Project.GetBluePrintComponentList());
    Project.GetBluePrintComponentList()->Add(component.get());
    component->SetFloorCount(1);
    component->GetFloorComponent(0)->SetCompFloorIDPath(Floor.GetIDPath());
    return component.release();
}

TCaDigitizerShape* kvld::bench::HangDoor(TCaBluePrint& Sheet, TCaBluePrintComponent& Component,
                                         TCaDigitizerShape& Wall, double X, double Y)
{
    TCaDigitizerShape* door = DrawShape(Sheet, Component, kvld::GraphicClassOf<TCaShapeLine>(), {});
    auto* foot = dynamic_cast<TCaBaseParasiticPoint*>(
        door->GetPointList()->GetPoint(door->AddPoint(&TCaParasiticPoint::StaticClassInfo(), X - 450, Y)));
    if (!foot)
        return door;
    const auto vertex = [&](int Index) {
        return dynamic_cast<TCaDigitizerPoint*>(Wall.GetPointList()->GetPoint(Index));
    };
    foot->SetFirstPoint(vertex(0));
    foot->SetSecondPoint(vertex(1));
    Wall.AddParasiticPointPath(foot->GetIDPath());
    door->AddPoint(nullptr, X + 450, Y);
    door->RebuildPolygons();
    return door;
}
