#pragma once
// Turns the open project into the 3D viewer's scene: the axis nets flat at
// one elevation and one render object per placed component, for one of four
// scopes (0 the current sheet, 1 the current floor, 2 the chosen floors, 4
// every sheet). The viewer form, the boolean operation and the axis-net
// renderer live as long as the manager.
#include "BusiModel/Project/kvld3DViewerRefresh.h"
#include "BusiModel/View3D/unCa3DAxisNetRender.h"
#include "BusiModel/View3D/unCa3DObjectBoolOper.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseFloor;
class TCaBluePrint;
class TCaProject;
class Tfrm3DViewer;
class TObject;

class TCa3DObjectRenderManager final : public kvld::I3DRenderManager {
public:
    // Makes the viewer (no owner) and registers it with the open project.
    TCa3DObjectRenderManager();
    ~TCa3DObjectRenderManager();
    TCa3DObjectRenderManager(const TCa3DObjectRenderManager&) = delete;
    TCa3DObjectRenderManager& operator=(const TCa3DObjectRenderManager&) = delete;

    // Rebuilds the scene for Scope; a project without axis net shows nothing.
    // An error while building keeps what was built and is logged with the
    // component that raised it.
    void ShowProject(TCaProject* Project, std::uint8_t Scope) override;
    std::uint8_t GetDisplayScope() const override { return Scope; }
    void SetScope(std::uint8_t Value) { Scope = Value; }

    // The storeys a floor number text stands for: "3" 3, "B1" -1, "3-6" 3 to
    // 6, "B2-B1" -2 and -1, a range written high to low none.
    static std::vector<std::int32_t> ExpandFloorNumbers(std::string_view FloorNo);
    // Before the project is closed: no longer observes it, forgets it and its
    // floors, empties the scene and hides the viewer.
    void DetachProject();

    Tfrm3DViewer* GetViewerForm() const { return ViewerForm; }
    TCaProject* GetProject() const { return Project; }
    // The floors chosen in the floor dialog (not owned).
    std::vector<TCaBaseFloor*> ChosenFloors;
    // The errors of the last ShowProject, each with the component's name.
    const std::vector<std::string>& GetErrors() const { return FErrors; }
    bool IsFirstShow() const { return FirstShow; }

private:
    void RenderSheet(TCaBluePrint& Sheet);
    void RenderCurrentFloor();
    void RenderChosenFloors();
    void RenderShapeFloors(std::string_view FloorNo, TObject* BluePrintComponent);
    void RenderComponent(std::string_view FloorNo, TObject* BluePrintComponent, std::int32_t FloorNumber);
    void PlaceCamera();

    QPointer<Tfrm3DViewer> ViewerForm;
    TCa3DObjectBoolOper BoolOper;
    TCa3DAxisNetRender AxisNetRender;
    std::unique_ptr<kvld::T3DViewerRefresh> FRefresh;
    TCaProject* Project = nullptr;
    TCaProject* FObserved = nullptr;
    TCaBluePrint* CurrentSheet = nullptr;
    double CentreX = 0;
    double CentreY = 0;
    std::uint8_t Scope = 1;
    bool FirstShow = true;
    std::vector<std::string> FErrors;
};
