#pragma once
// The 3D viewer "三维展示": the scene of the render manager drawn over
// OpenGL, with the scene buttons "当前图纸", "当前楼层", "自定义" and
// "全部楼层" that show the project again in their scope.
#include "Forms/View3D/kvld3DCameraMoves.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QImage;
class QToolButton;
class TCa3DObjectRenderManager;
class Tfm3DFloorDisplaySetting;

namespace kvld {
class TSceneNode;
class T3DSceneView;
} // namespace kvld

class Tfrm3DViewer : public QWidget {
    Q_OBJECT

public:
    explicit Tfrm3DViewer(QWidget* Parent = nullptr);
    ~Tfrm3DViewer() override;

    // The manager called back by the scene buttons (not owned).
    void SetManager(TCa3DObjectRenderManager* Manager) { FManager = Manager; }

    // The parent of every rendered object.
    kvld::TSceneNode& Container() { return *FContainer; }
    // Its first two children are the boolean operation's operand groups
    // "dcMaster" and "dcSlave", never drawn.
    kvld::TSceneNode& FeedBack() { return *FFeedBack; }

    using TCamera = kvld::T3DCamera;
    TCamera& Camera() { return FCamera; }

    // The button of scope 0, 1, 2 or 4; nullptr for another scope.
    QToolButton* SceneButton(std::uint8_t Scope) const;
    // Presses the button of Scope and releases the others.
    void PressSceneButton(std::uint8_t Scope);
    // Redraws the scene after a change of its nodes or of the camera.
    void SceneChanged();
    // The view the scene is drawn in; the mouse moves the camera over it.
    QWidget& View() const;
    // The drawn scene as an image; a null image where the platform has no OpenGL.
    QImage GrabScene();
    // Runs the floor dialog of "自定义" in place of its modal run (tests);
    // answers the dialog result.
    std::function<int(Tfm3DFloorDisplaySetting&)> RunFloorDialog;

private:
    // Redraws the same scene from the camera's new place.
    void CameraMoved();
    void SceneButtonClicked(std::uint8_t Scope);
    void ChooseFloors();

    TCa3DObjectRenderManager* FManager = nullptr;
    std::unique_ptr<kvld::TSceneNode> FContainer;
    std::unique_ptr<kvld::TSceneNode> FFeedBack;
    TCamera FCamera;
    kvld::T3DSceneView* FView = nullptr;
    std::array<QToolButton*, 4> FButtons{};
};
