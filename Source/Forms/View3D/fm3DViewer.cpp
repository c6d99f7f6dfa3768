#include "Forms/View3D/fm3DViewer.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/View3D/kvldScene3D.h"
#include "Forms/View3D/fm3DFloorDisplaySetting.h"
#include "Forms/View3D/kvld3DSceneView.h"
#include "Forms/View3D/unCa3DObjectRenderManager.h"

#include <QHBoxLayout>
#include <QImage>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr std::array<std::uint8_t, 4> kScopes = {0, 1, 2, 4};
constexpr std::array<const char*, 4> kCaptions = {"当前图纸", "当前楼层", "自定义", "全部楼层"};

} // namespace

Tfrm3DViewer::Tfrm3DViewer(QWidget* Parent)
    : QWidget(Parent), FContainer(std::make_unique<kvld::TSceneNode>(kvld::TSceneNodeKind::Group)),
      FFeedBack(std::make_unique<kvld::TSceneNode>(kvld::TSceneNodeKind::Group))
{
    setWindowTitle(QStringLiteral("三维展示"));
    setObjectName(QStringLiteral("frm3DViewer"));
    FFeedBack->AddChild(kvld::TSceneNodeKind::Group).MaterialName = "dcMaster";
    FFeedBack->AddChild(kvld::TSceneNodeKind::Group).MaterialName = "dcSlave";
    auto* buttons = new QHBoxLayout;
    for (std::size_t i = 0; i < kScopes.size(); ++i) {
        auto* button = new QToolButton(this);
        button->setText(QString::fromUtf8(kCaptions[i]));
        button->setCheckable(true);
        const std::uint8_t scope = kScopes[i];
        connect(button, &QToolButton::clicked, this, [this, scope] { SceneButtonClicked(scope); });
        buttons->addWidget(button);
        FButtons[i] = button;
    }
    buttons->addStretch();
    FView = new kvld::T3DSceneView(*FContainer, this);
    FView->setObjectName(QStringLiteral("Viewer"));
    // The mouse moves the camera the scene keeps between renders.
    FView->OnDrag = [this](double Dx, double Dy, bool Turn) {
        if (Turn)
            kvld::OrbitCamera(FCamera, Dx, Dy);
        else
            kvld::PanCamera(FCamera, Dx, Dy, FView->height());
        CameraMoved();
    };
    FView->OnWheel = [this](double Delta, double U, double V) {
        kvld::ZoomCameraAt(FCamera, Delta, U, V);
        kvld::AimAtSceneCentre(FCamera, *FContainer);
        CameraMoved();
    };
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(FView, 1);
    resize(800, 600);
}

Tfrm3DViewer::~Tfrm3DViewer() = default;

QToolButton* Tfrm3DViewer::SceneButton(std::uint8_t Scope) const
{
    for (std::size_t i = 0; i < kScopes.size(); ++i)
        if (kScopes[i] == Scope)
            return FButtons[i];
    return nullptr;
}

void Tfrm3DViewer::PressSceneButton(std::uint8_t Scope)
{
    for (std::size_t i = 0; i < kScopes.size(); ++i)
        FButtons[i]->setChecked(kScopes[i] == Scope);
}

void Tfrm3DViewer::SceneChanged()
{
    FView->SceneChanged();
    CameraMoved();
}

void Tfrm3DViewer::CameraMoved()
{
    kvld::T3DSceneView::TEye eye;
    eye.X = FCamera.Position.X;
    eye.Y = FCamera.Position.Y;
    eye.Z = FCamera.Position.Z;
    eye.TargetX = FCamera.Target.X;
    eye.TargetY = FCamera.Target.Y;
    eye.TargetZ = FCamera.Target.Z;
    eye.DepthOfView = FCamera.DepthOfView;
    eye.FocalLength = FCamera.FocalLength;
    FView->SetEye(eye);
}

QWidget& Tfrm3DViewer::View() const { return *FView; }

QImage Tfrm3DViewer::GrabScene()
{
    if (!FView->isValid())
        return {};
    return FView->grabFramebuffer();
}

void Tfrm3DViewer::SceneButtonClicked(std::uint8_t Scope)
{
    if (!FManager)
        return;
    if (Scope == 2) {
        ChooseFloors();
        return;
    }
    PressSceneButton(Scope);
    FManager->ShowProject(FManager->GetProject(), Scope);
}

void Tfrm3DViewer::ChooseFloors()
{
    const std::uint8_t previous = FManager->GetDisplayScope();
    Tfm3DFloorDisplaySetting dialog(FManager->GetProject(), this);
    dialog.SetScope(previous);
    dialog.SetFloors(FManager->ChosenFloors);
    const int result = RunFloorDialog ? RunFloorDialog(dialog) : dialog.exec();
    if (result != QDialog::Accepted) {
        // The custom button is released again; the floors chosen before stay.
        PressSceneButton(previous);
        return;
    }
    FManager->ChosenFloors = dialog.GetResultFloors();
    PressSceneButton(2);
    FManager->ShowProject(FManager->GetProject(), 2);
}
