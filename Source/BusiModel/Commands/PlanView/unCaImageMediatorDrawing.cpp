// The plan mediator's start of a component's drawing: the checks of the
// sheet (scale, floor map, axis net), the new instance of the definition, and
// the other ways a shape of the current sheet component begins.
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/LineArea/unCaShapeDefineRegion.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaRoundParameterizeShape.h"
#include "BusiModel/Shapes/unCaRegionShape.h"
#include "BusiModel/Shapes/unCaShapeSegment.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <string>
#include <string_view>

namespace {

constexpr std::string_view kNoFloorMessage = "您好，本图纸还未关联楼层；请先关联楼层，才能绘制构件。";
constexpr std::string_view kNoAxisNetMessage = "您好，本图纸还未布置轴网；请先布置图纸轴网，才能绘制构件。";

} // namespace

// ---- Current objects ----------------------------------------------------

TCaBaseShape* TCaImageMediator::GetPendingShape() const
{
    TCaBluePrint* sheet = GetBluePrint();
    if (!FPendingShape || !sheet)
        return nullptr;
    return kvld::SheetHolds(*sheet, FPendingShape) ? FPendingShape : nullptr;
}

void TCaImageMediator::SetCurrentBluePrintComponent(TCaBluePrintComponent* Component)
{
    TCaProject* project = GetProject();
    if (TCaBluePrintComponentList* list = project ? project->GetBluePrintComponentList() : nullptr)
        list->SetCurrentComponent(Component);
}

// ---- Starting an instance ---------------------------------------------

bool TCaImageMediator::CheckBluePrintScale(TCaBluePrint* Sheet, std::uint8_t DrawMode, std::uint8_t DigitizerKind,
                                           TCaBaseShape* Shape)
{
    if (Sheet && Sheet->IsScaleSet())
        return true;
    if (OnScaleNotSet) {
        FScaleRequestPending = OnScaleNotSet();
        if (FScaleRequestPending) {
            FPendingDrawMode = DrawMode;
            FPendingShape = Shape;
            FPendingDigitizerKind = DigitizerKind;
        }
    }
    return false;
}

TCaDigitizerShape* TCaImageMediator::MakeComponentShape(TCaBluePrint* Sheet, TCaBluePrintComponent* Component,
                                                        bool Added)
{
    TCaSectionShape* section = CreateSectionShape(Component);
    TCaDigitizerShape* shape = CreateShapeForDigitizerType(Sheet, Component->GetDigitizerType());
    if (!section || !shape)
        return nullptr;
    if (!Added) {
        section->SetIsAdded(false);
        shape->SetIsAdded(false);
    }
    LinkSectionToShape(section, shape);
    Sheet->UnselectAllShapes();
    SetCurrentShape(shape);
    Component->SetBluePrintIDPath(Sheet->GetIDPath());
    return shape;
}

bool TCaImageMediator::MakeInstance(TCaProject* Project, TCaBluePrint* Sheet, TCaComponentSet* Set,
                                    bool RoundFromSection)
{
    TCaBluePrintComponent* component = Set->AddNewInstance();
    if (!component)
        return false;
    component->SetOwner(Project->GetBluePrintComponentList());
    Project->GetBluePrintComponentList()->Add(component);
    if (RoundFromSection && dynamic_cast<TCaRoundParameterizeShape*>(Set->GetParameterizeShape()))
        FRoundAreaPending = true;
    TCaDigitizerShape* shape = MakeComponentShape(Sheet, component);
    FRoundAreaPending = false;
    if (!shape)
        return false;
    CreateFloorComponents(Project, Sheet, component);
    if (auto* lineArea = kvld::GraphicOf<TCaShapeLineArea>(shape))
        lineArea->SetExtendDataPX(Set->GetPX());
    return true;
}

bool TCaImageMediator::StartDrawComponent()
{
    std::string idPath;
    return StartDrawComponentOfSet(idPath, GetCurrentComponentSet(), nullptr);
}

bool TCaImageMediator::StartDrawComponentOfSet(std::string& /*IDPath*/, TCaComponentSet* Set, TCaBluePrint* Sheet)
{
    return StartInstance(Set, Sheet ? Sheet : GetBluePrint(), false);
}

bool TCaImageMediator::StartDrawComponentOfSetChecked(TCaComponentSet* Set)
{
    return StartInstance(Set, GetBluePrint(), true);
}

bool TCaImageMediator::StartInstance(TCaComponentSet* Set, TCaBluePrint* Sheet, bool AxisNetFirst)
{
    TCaProject* project = GetProject();
    if (!project || !Sheet)
        return false;
    if (!CheckBluePrintScale(Sheet, GetDrawMode(), 0, GetCurrentShape()))
        return false;
    const bool hasFloors = !Sheet->GetMapToFloor()->GetFloorList().empty();
    const bool hasAxisNet = Sheet->HasAxisNet();
    if (AxisNetFirst && !hasAxisNet) {
        kvld::ShowInformation(kNoAxisNetMessage);
        return false;
    }
    if (!hasFloors) {
        kvld::ShowInformation(kNoFloorMessage);
        return false;
    }
    if (!hasAxisNet) {
        kvld::ShowInformation(kNoAxisNetMessage);
        return false;
    }
    if (!Set || Set->GetDigitizerType() == DtNone)
        return false;
    // The checked start leaves a round section's area as it is.
    return MakeInstance(project, Sheet, Set, !AxisNetFirst);
}

bool TCaImageMediator::StartDrawSizedComponent(bool UseWidth, double Width)
{
    TCaProject* project = GetProject();
    TCaBluePrint* sheet = GetBluePrint();
    TCaComponentSet* current = GetCurrentComponentSet();
    auto* section = current ? dynamic_cast<TCaListParameterizeShape*>(current->GetParameterizeShape()) : nullptr;
    if (!project || !sheet || !section)
        return false;
    TCaParameterizeShapeParamList* params = section->GetShapeParamList();
    const double b = params->GetParamFloatByCode("b");
    const double h = params->GetParamFloatByCode("h");
    const std::string name = "QL " + kvld::FloatToStr(UseWidth ? Width : b) + "*" + kvld::FloatToStr(h);
    TCaBluePrintMapToFloor* floorMap = project->GetCurMapToFloor();
    const std::string floorPath = floorMap ? floorMap->GetIDPath() : std::string();

    TCaComponentSetList* list = project->GetComponentSetList();
    TCaComponentSet* sized = nullptr;
    for (int i = 0; i < list->GetCount() && !sized; ++i) {
        TCaComponentSet* candidate = list->GetComponentSet(i);
        if (kvld::SameText(candidate->GetName(), name) && candidate->GetFloorIDPath() == floorPath)
            sized = candidate;
    }
    if (!sized) {
        sized = CopyComponentSet(project, current->GetDigitizerType(), current);
        if (!sized)
            return false;
        // The copy takes over the instances of the definition it was made
        // from; a new size must not resize them: a ring beam generated on a
        // 240 wall would take the width of the next wall's girder.
        sized->ClearInstances();
        sized->SetName(name);
        auto* copied = dynamic_cast<TCaListParameterizeShape*>(sized->GetParameterizeShape());
        if (UseWidth && copied) {
            copied->GetShapeParamList()->SetParamExprByCode("b", kvld::FloatToStr(Width));
            copied->Calculate();
            sized->SetTemplatesSectionSize(copied->GetSizeText());
        }
    }
    if (sized->GetDigitizerType() == DtNone)
        return false;
    FRoundAreaPending = dynamic_cast<TCaRoundParameterizeShape*>(section) != nullptr;
    return MakeInstance(project, sheet, sized, false);
}

bool TCaImageMediator::BeginDrawCurrentComponent()
{
    TCaProject* project = GetProject();
    TCaBluePrint* sheet = GetBluePrint();
    TCaBluePrintComponent* component = GetCurrentBluePrintComponent();
    if (!project || !sheet || !component || !CheckBluePrintScale(sheet, GetDrawMode(), 0, GetCurrentShape()))
        return false;
    bool drawnHere = false;
    TCaSectionShapeList* sections = component->GetSectionShapeList();
    for (int i = 0; i < sections->GetCount() && !drawnHere; ++i)
        if (auto* section = dynamic_cast<TCaSectionShape*>(sections->GetItem(i)))
            drawnHere = kvld::SheetHolds(*sheet, section->GetDrawnShape());
    // A pending shape no longer on the sheet is gone: GetPendingShape never
    // answers it, so it is neither reused nor touched.
    auto* reused = dynamic_cast<TCaDigitizerShape*>(GetPendingShape());
    if (!drawnHere || !reused || kvld::ComponentOf(reused) != component ||
        (kvld::GraphicOf<TCaShapeSegment>(reused) && reused->GetPointCount() > 1))
        reused = nullptr;
    if (reused) {
        sheet->UnselectAllShapes();
        reused->SetSelected(false);
        SetCurrentShape(reused);
    } else {
        SetCurrentBluePrintComponent(component);
        if (!MakeComponentShape(sheet, component))
            return false;
    }
    component->SetBluePrintIDPath(sheet->GetIDPath());
    return true;
}

bool TCaImageMediator::BeginLibraryDrawing()
{
    TCaBluePrint* sheet = GetBluePrint();
    if (!GetCurrentComponentSet() || !sheet)
        return false;
    TCaBaseShape* shape = GetCurrentShape();
    if (auto* drawing = dynamic_cast<TCaDrawingShape*>(shape); drawing && !dynamic_cast<TCaAssistantShape*>(shape))
        drawing->EndDraw();
    SetCurrentBluePrintComponent(nullptr);
    sheet->UnselectAllShapes();
    SetCurrentShape(nullptr);
    SetDrawMode(kvld::kLibraryDrawingMode);
    return true;
}

bool TCaImageMediator::BeginDefineRegion()
{
    TCaBluePrint* sheet = GetBluePrint();
    if (!GetProject() || !sheet)
        return false;
    sheet->UnselectAllShapes();
    if (!CheckBluePrintScale(sheet, GetDrawMode(), 0, GetCurrentShape()))
        return false;
    TCaRegionShapeList& list = sheet->GetRegionShapeList();
    auto* region = kvld::NewObject<TCaRegionShape>();
    region->SetOwner(&list);
    region->SetGraphicClass(kvld::GraphicClassOf<TCaShapeDefineRegion>());
    list.Add(region);
    SetCurrentShape(region);
    return true;
}

bool TCaImageMediator::BeginComponentShape(bool Added)
{
    TCaProject* project = GetProject();
    TCaBluePrint* sheet = GetBluePrint();
    if (!project || !sheet || !CheckBluePrintScale(sheet, GetDrawMode(), 0, GetCurrentShape()))
        return false;
    TCaBluePrintComponent* component = GetCurrentBluePrintComponent();
    return component && MakeComponentShape(sheet, component, Added);
}

bool TCaImageMediator::ContinueWithComponent(TCaBluePrintComponent* Component)
{
    TCaProject* project = GetProject();
    TCaBluePrint* sheet = GetBluePrint();
    if (!project || !sheet || !Component)
        return false;
    EndDrawMode(false);
    SetCurrentBluePrintComponent(Component);
    if (!MakeComponentShape(sheet, Component))
        return false;
    SetDrawMode(kvld::kDigitizingMode);
    SetDrawState(1);
    return true;
}
