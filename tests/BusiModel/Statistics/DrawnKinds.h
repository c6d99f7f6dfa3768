#pragma once
// What the drawn-building tests share: a kind defined with its quantity rows
// and number parameters (and one sheet component drawn from it), plan shapes
// of that component on a sheet through new sections of it, and the placed
// component of a name in a project (a reopened one too). The model is written
// as a fixture's is, in a non-undoable change.
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/ComponentSetsTestSupport.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "Library/BaseItem/unListIntf.h"

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace kvld::test {

struct TDrawnQty {
    const char* Code;
    const char* Units;
    const char* Expr;
};

struct TDrawnKind {
    const char* Name;
    const char* Category;
    const char* SubClass;
    const char* Grade;     // nullptr: no concrete
    const char* Digitizer; // "面", "线" or "线式面"
    const char* Measure;   // the "图形信息" row and its digitizer code
    const char* MeasureCode;
    std::vector<TDrawnQty> Qty; // the bill quantities
    // Number parameters of the kind: code, expression, units.
    std::vector<std::array<const char*, 3>> Props = {};
    // Further "图形信息" rows: code and digitizer code.
    std::vector<std::array<const char*, 2>> MoreMeasures = {};
};

// A definition of the kind with one template carrying its rows.
inline TCaComponentSet* DefineDrawnKind(TCaProject& Project, const TDrawnKind& Kind)
{
    const TCaNonUndoableScope setUp;
    TCaComponentSetList* sets = Project.GetComponentSetList();
    auto definition = kvld::MakeObject<TCaComponentSet>();
    definition->SetOwner(sets);
    definition->SetName(Kind.Name);
    definition->SetCompCategory(Kind.Category);
    definition->SetCompSubClass(Kind.SubClass);
    TCaTemplateComponent* made = NewTemplate(Kind.Name);
    definition->AddTemplate(made);
    AddParam(*made, "数字化类型", Kind.Digitizer);
    made->SetDigitizerType(kvld::DigitizerTypeFromText(Kind.Digitizer));
    {
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* params = made->GetParamList();
        if (Kind.Grade)
            params->Items(params->AddParam("砼强度等级", "砼强度等级", etEditBox, pitCommon, ptText, "属性", false,
                                           Kind.Grade))
                ->SetIsDisplay(true);
        params->AddShapeBoundParam(Kind.Measure, Kind.Measure, Kind.MeasureCode, ptNumber, "图形信息", false, "");
        for (const auto& [code, digitizerCode] : Kind.MoreMeasures)
            params->AddShapeBoundParam(code, code, digitizerCode, ptNumber, "图形信息", false, "");
        for (const TDrawnQty& row : Kind.Qty) {
            TCaCompParam* qty = params->Items(
                params->AddParam(row.Code, row.Code, etEditBox, pitCommon, ptNumber, kvld::kGroupBillQty, true, row.Expr));
            qty->SetUnits(row.Units);
            qty->SetIsChecked(true);
            qty->SetIsDisplay(true);
        }
        for (const auto& [code, expr, units] : Kind.Props)
            params->Items(params->AddParam(code, code, etEditBox, pitCommon, ptNumber, "属性", false, expr))
                ->SetUnits(units);
    }
    sets->Add(definition.get());
    return definition.release();
}

// A definition of the kind, and one sheet component drawn from it with one
// floor instance.
inline TCaBluePrintComponent* AddDrawnKind(TCaProject& Project, const TDrawnKind& Kind)
{
    const TCaNonUndoableScope setUp;
    TCaComponentSet* definition = DefineDrawnKind(Project, Kind);
    auto component = kvld::MakeObject<TCaBluePrintComponent>();
    component->InitFromTemplate(definition->GetCurrentTemplate());
    component->SetComponentSet(definition);
    component->SetOwner(Project.GetBluePrintComponentList());
    Project.GetBluePrintComponentList()->Add(component.get());
    component->SetName(Kind.Name);
    component->SetFloorCount(1);
    return component.release();
}

// A plan shape of the component on the sheet, through a new section of it.
inline TCaDigitizerShape* DrawOnSheet(TCaBluePrint& Sheet, TCaBluePrintComponent& Component,
                                      const kvld::TShapeGraphicClass* Graphic, const std::vector<GPointF>& Points)
{
    const TCaNonUndoableScope setUp;
    TCaShapeList* list = Sheet.GetShapeList();
    auto* shape = kvld::NewObject<TCaDigitizerShape>();
    shape->SetOwner(list);
    list->Add(shape);
    auto* section = kvld::NewObject<TCaSectionShape>();
    TCaSectionShapeList* sections = Component.GetSectionShapeList();
    section->SetOwner(sections);
    sections->Add(section);
    section->LinkRelative(shape);
    shape->SetGraphicClass(Graphic);
    for (const GPointF& p : Points)
        shape->AddPoint(nullptr, p.X, p.Y);
    shape->RebuildPolygons();
    return shape;
}

// Another sheet component of the same definition and name, its one floor
// instance on the same floor: what drawing one more instance makes.
inline TCaBluePrintComponent* AddPlacedLike(TCaProject& Project, TCaBluePrintComponent& Like)
{
    const TCaNonUndoableScope setUp;
    auto component = kvld::MakeObject<TCaBluePrintComponent>();
    TCaComponentSet* definition = Like.GetComponentSetObj();
    component->InitFromTemplate(definition->GetCurrentTemplate());
    component->SetComponentSet(definition);
    component->SetOwner(Project.GetBluePrintComponentList());
    Project.GetBluePrintComponentList()->Add(component.get());
    component->SetName(Like.GetName());
    component->SetFloorCount(1);
    component->GetFloorComponent(0)->SetCompFloorIDPath(Like.GetFloorComponent(0)->GetCompFloorIDPath());
    return component.release();
}

// The placed components of that name, in the list's order.
inline std::vector<TCaBluePrintComponent*> PlacedNamed(TCaProject& Project, std::string_view Name)
{
    std::vector<TCaBluePrintComponent*> found;
    auto* list = dynamic_cast<IList*>(Project.GetBluePrintComponentList());
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (auto* placed = dynamic_cast<TCaBluePrintComponent*>(list->GetItem(i)); placed && placed->GetName() == Name)
            found.push_back(placed);
    return found;
}

} // namespace kvld::test
