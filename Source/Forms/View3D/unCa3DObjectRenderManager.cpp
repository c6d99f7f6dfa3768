#include "Forms/View3D/unCa3DObjectRenderManager.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/View3D/kvldRenderShapeKey.h"
#include "BusiModel/View3D/kvldScene3D.h"
#include "BusiModel/View3D/unCa3DObjectRenderFactory.h"
#include "BusiModel/View3D/unCaBase3DObjectRender.h"
#include "Forms/View3D/fm3DViewer.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <exception>

namespace {

// Doors, windows and openings, left out of the current floor's scene.
constexpr std::array<std::string_view, 5> kOpeningSubClasses = {"门", "窗", "洞", "连窗门", "飘窗"};

std::vector<TCaDigitizerShape*> ShapesOf(TCaBluePrint& Sheet)
{
    std::vector<TCaDigitizerShape*> shapes;
    for (int i = 0; i < Sheet.GetShapeCount(); ++i)
        if (auto* shape = dynamic_cast<TCaDigitizerShape*>(Sheet.GetShape(i)))
            shapes.push_back(shape);
    return shapes;
}

std::vector<TCaBaseFloor*> MappedFloors(TCaBluePrint& Sheet)
{
    TCaBluePrintMapToFloor* map = Sheet.GetMapToFloor();
    return map ? map->GetFloorList() : std::vector<TCaBaseFloor*>{};
}

// The sheets other than Except whose floor-map number text is FloorNo in any
// ASCII case or whose floor range overlaps it.
std::vector<TCaBluePrint*> OtherSheetsOfFloor(TCaBluePrintList& List, const TCaBluePrint* Except,
                                              std::string_view FloorNo)
{
    std::vector<TCaBluePrint*> sheets;
    for (int i = 0; i < List.GetCount(); ++i) {
        auto* sheet = dynamic_cast<TCaBluePrint*>(List.GetItem(i));
        if (!sheet || sheet == Except || !sheet->GetMapToFloor())
            continue;
        const std::string mapped = sheet->GetMapToFloor()->GetFloorNo();
        if (kvld::SameText(mapped, FloorNo) || kvld::FloorTextsOverlap(mapped, FloorNo))
            sheets.push_back(sheet);
    }
    return sheets;
}

} // namespace

TCa3DObjectRenderManager::TCa3DObjectRenderManager()
{
    ViewerForm = new Tfrm3DViewer();
    ViewerForm->SetManager(this);
    BoolOper.Bind(&ViewerForm->Container(), &ViewerForm->FeedBack());
    FRefresh = std::make_unique<kvld::T3DViewerRefresh>(*this, [this] { return ViewerForm && ViewerForm->isVisible(); });
}

TCa3DObjectRenderManager::~TCa3DObjectRenderManager()
{
    DetachProject();
    delete ViewerForm.data();
}

void TCa3DObjectRenderManager::DetachProject()
{
    if (FObserved)
        FObserved->RemoveObserver(FRefresh.get());
    FObserved = nullptr;
    Project = nullptr;
    CurrentSheet = nullptr;
    ChosenFloors.clear();
    BoolOper.Reset();
    if (ViewerForm) {
        ViewerForm->Container().DeleteChildren();
        ViewerForm->SceneChanged();
        ViewerForm->hide();
    }
}

std::vector<std::int32_t> TCa3DObjectRenderManager::ExpandFloorNumbers(std::string_view FloorNo)
{
    std::string text(FloorNo);
    const std::size_t dash = text.find('-');
    std::replace(text.begin(), text.end(), 'B', '-');
    std::vector<std::int32_t> floors;
    std::int32_t first = 0, last = 0;
    if (dash == std::string::npos) {
        if (kvld::TryStrToInt(text, first))
            floors.push_back(first);
        return floors;
    }
    if (!kvld::TryStrToInt(std::string_view(text).substr(0, dash), first) ||
        !kvld::TryStrToInt(std::string_view(text).substr(dash + 1), last))
        return floors;
    for (std::int32_t n = first; n <= last; ++n)
        floors.push_back(n);
    return floors;
}

void TCa3DObjectRenderManager::ShowProject(TCaProject* Project_, std::uint8_t Scope_)
{
    TCaAxisNetList* nets = Project_ ? Project_->GetAxisNetList() : nullptr;
    if (!nets || nets->GetCount() == 0 || !ViewerForm)
        return;
    SetScope(Scope_);
    Project = Project_;
    if (FObserved != Project) {
        if (FObserved)
            FObserved->RemoveObserver(FRefresh.get());
        Project->AddObserver(FRefresh.get());
        FObserved = Project;
    }
    FErrors.clear();
    kvld::TSceneNode& container = ViewerForm->Container();
    try {
        TCaAxisNetRect outline;
        if (TCaBaseAxisNet* first = nets->EntryAt(0))
            first->GetOutline(outline);
        CentreX = (static_cast<double>(outline.Left) + outline.Right) / 2;
        CentreY = (static_cast<double>(outline.Top) + outline.Bottom) / 2;
        TCaBluePrintList* sheets = Project->GetBluePrintList();
        CurrentSheet = sheets ? sheets->GetCurrentBluePrint() : nullptr;
        container.DeleteChildren();
        BoolOper.Reset();
        AxisNetRender.Bind(nets, CurrentSheet, {CentreX, CentreY}, &container);
        switch (Scope) {
        case 0:
            AxisNetRender.DrawAt(1);
            if (CurrentSheet)
                RenderSheet(*CurrentSheet);
            break;
        case 1:
            AxisNetRender.DrawAt(1);
            RenderCurrentFloor();
            break;
        case 2:
            AxisNetRender.DrawAt(1);
            RenderChosenFloors();
            break;
        case 4:
            AxisNetRender.DrawAt(0);
            for (int i = 0; sheets && i < sheets->GetCount(); ++i)
                if (auto* sheet = dynamic_cast<TCaBluePrint*>(sheets->GetItem(i))) {
                    CurrentSheet = sheet;
                    RenderSheet(*sheet);
                }
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        FErrors.push_back(e.what());
        spdlog::error("三维展示: {}", e.what());
    }
    PlaceCamera();
}

void TCa3DObjectRenderManager::RenderSheet(TCaBluePrint& Sheet)
{
    const std::vector<TCaBaseFloor*> floors = MappedFloors(Sheet);
    for (TCaDigitizerShape* shape : ShapesOf(Sheet)) {
        if (!shape->GetIsAdded())
            continue;
        for (const TCaBaseFloor* floor : floors)
            RenderShapeFloors(floor->GetFloorNo(), shape->GetPrjComponent());
    }
}

void TCa3DObjectRenderManager::RenderCurrentFloor()
{
    TCaBaseFloor* floor = Project->GetCurFloor();
    if (!floor)
        return;
    std::vector<TCaBluePrint*> sheets;
    if (CurrentSheet) {
        CurrentSheet->GetSameFloorBluePrints(sheets);
        std::erase(sheets, CurrentSheet);
        sheets.push_back(CurrentSheet);
    } else if (TCaBluePrintList* list = Project->GetBluePrintList()) {
        // Without a current sheet the floor is still shown: every sheet mapped
        // to its number, or mapping the floor itself.
        sheets = OtherSheetsOfFloor(*list, nullptr, floor->GetFloorNo());
        for (int i = 0; i < list->GetCount(); ++i)
            if (auto* sheet = dynamic_cast<TCaBluePrint*>(list->GetItem(i));
                sheet && std::find(sheets.begin(), sheets.end(), sheet) == sheets.end()) {
                const std::vector<TCaBaseFloor*> mapped = MappedFloors(*sheet);
                if (std::find(mapped.begin(), mapped.end(), floor) != mapped.end())
                    sheets.push_back(sheet);
            }
    }
    for (TCaBluePrint* sheet : sheets) {
        CurrentSheet = sheet;
        for (TCaDigitizerShape* shape : ShapesOf(*sheet)) {
            const std::string subClass = shape->GetCompSubClass();
            if (!shape->GetIsAdded() ||
                std::find(kOpeningSubClasses.begin(), kOpeningSubClasses.end(), subClass) != kOpeningSubClasses.end())
                continue;
            RenderShapeFloors(floor->GetFloorNo(), shape->GetPrjComponent());
        }
    }
}

void TCa3DObjectRenderManager::RenderChosenFloors()
{
    TCaBluePrintList* list = Project->GetBluePrintList();
    if (!list || list->GetCount() == 0)
        return;
    auto* first = dynamic_cast<TCaBluePrint*>(list->GetItem(0));
    if (!first)
        return;
    for (TCaBaseFloor* floor : ChosenFloors) {
        if (!floor)
            continue;
        // The other sheets mapped to the floor's number, and the first sheet
        // when it maps a floor of the same name.
        std::vector<TCaBluePrint*> sheets = OtherSheetsOfFloor(*list, first, floor->GetFloorNo());
        const std::vector<TCaBaseFloor*> mapped = MappedFloors(*first);
        if (std::any_of(mapped.begin(), mapped.end(),
                        [&](const TCaBaseFloor* f) { return f->GetName() == floor->GetName(); }))
            sheets.push_back(first);
        for (TCaBluePrint* sheet : sheets) {
            CurrentSheet = sheet;
            for (TCaDigitizerShape* shape : ShapesOf(*sheet))
                RenderShapeFloors(floor->GetFloorNo(), shape->GetPrjComponent());
        }
    }
}

void TCa3DObjectRenderManager::RenderShapeFloors(std::string_view FloorNo, TObject* BluePrintComponent)
{
    for (const std::int32_t n : ExpandFloorNumbers(FloorNo))
        RenderComponent(FloorNo, BluePrintComponent, n);
}

void TCa3DObjectRenderManager::RenderComponent(std::string_view FloorNo, TObject* BluePrintComponent,
                                               std::int32_t FloorNumber)
{
    auto* sheetComponent = dynamic_cast<TCaBluePrintComponent*>(BluePrintComponent);
    TCaComponent* component = sheetComponent ? sheetComponent->FindFloorComponentByNo(FloorNo) : nullptr;
    if (!component)
        return;
    try {
        TCaBase3DObjectRender* render = kvld::Get3DObjectRenderList().Find(
            component->GetCompCategory(), component->GetCompSubClass(), kvld::RenderShapeKey(*component));
        if (!render)
            return;
        BoolOper.Reset();
        render->CentreX = CentreX;
        render->CentreY = CentreY;
        render->Render(component, ViewerForm->Container(), std::to_string(FloorNumber), &BoolOper, CurrentSheet);
    } catch (const std::exception& e) {
        // What was built stays; the component that failed is named in the log.
        FErrors.push_back(component->GetName() + ": " + e.what());
        spdlog::error("三维展示 {}: {}", component->GetName(), e.what());
    }
}

void TCa3DObjectRenderManager::PlaceCamera()
{
    Tfrm3DViewer::TCamera& camera = ViewerForm->Camera();
    camera.DepthOfView = 400;
    camera.FocalLength = 200;
    double elevation = 0;
    if (Scope == 2 || Scope == 4) {
        TCaBuildingFloorList* floors = Project->GetBuildingFloorList();
        if (const TCaBuildingFloor* last = floors ? floors->GetLastFloor() : nullptr)
            elevation = last->GetHeight() + last->GetBotElevation();
    } else if (const TCaBaseFloor* floor = CurrentSheet ? CurrentSheet->GetFloor() : nullptr) {
        elevation = floor->GetHeight() + floor->GetBotElevation();
    }
    kvld::TSceneNode& container = ViewerForm->Container();
    if (container.GetChildCount() == 0) {
        // The emptied scene is not left showing what it held before.
        ViewerForm->SceneChanged();
        return;
    }
    if (FirstShow) {
        const kvld::TPoint3D first = container.GetChild(0).Position;
        camera.Position = {first.X, elevation / 100 + 100, first.Z + 100};
        camera.Target = first;
        FirstShow = false;
    }
    ViewerForm->SceneChanged();
    ViewerForm->PressSceneButton(Scope);
    if (!ViewerForm->isVisible())
        ViewerForm->show();
}
