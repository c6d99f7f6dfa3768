#pragma once
// The OpenGL view of a 3D scene: its meshes, lines and labels seen from a
// camera, drawn with the fixed-function pipeline so that a software renderer
// serves as well as a graphics card. The scene is flattened into vertex
// buffers once after each change (SceneChanged) and drawn from them in a
// few calls a frame; a move of the eye alone redraws the same buffers. Labels are lettered by QPainter into
// textures and laid where their nodes lie (flat on the plan for the axis
// numbers). Mouse drags and the wheel are handed to the form, which moves
// the camera.
#include "Forms/View3D/kvld3DSceneBatches.h"

#include <QOpenGLFunctions>
#include <QOpenGLWidget>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace kvld {

class T3DSceneView : public QOpenGLWidget, protected QOpenGLFunctions {
public:
    struct TEye {
        double X = 0, Y = 0, Z = 10;
        double TargetX = 0, TargetY = 0, TargetZ = 0;
        double DepthOfView = 400;
        double FocalLength = 200;
    };

    T3DSceneView(const TSceneNode& Scene, QWidget* Parent);
    ~T3DSceneView() override;
    T3DSceneView(const T3DSceneView&) = delete;
    T3DSceneView& operator=(const T3DSceneView&) = delete;
    void SetEye(const TEye& Eye);
    // The scene's nodes were changed: it is flattened again before the next frame.
    void SceneChanged();

    // A drag of Dx, Dy pixels since the last move: Turn with the left button
    // (Shift not held), else a slide with the right button alone.
    std::function<void(double Dx, double Dy, bool Turn)> OnDrag;
    // The wheel's delta (120 a notch, positive away from the user) and the
    // cursor's offset from the view's centre in half view heights (right, up).
    std::function<void(double Delta, double U, double V)> OnWheel;

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;

private:
    struct TLabelTexture {
        unsigned Name = 0;
        double Width = 0;  // pixels of the lettered text
        double Height = 0;
    };
    using TLabelKey = std::tuple<std::string, int, int, int>;

    void UploadScene();
    void DrawSteps();
    void DrawLabel(const TSceneBatches::TLabel& Label);
    const TLabelTexture& LabelTexture(const std::string& Text, const TSceneColour& Colour);
    void FreeGLObjects();

    const TSceneNode& FScene;
    TEye FEye;
    QPointF FLastMouse;
    std::map<TLabelKey, TLabelTexture> FLabels;
    // The buffers of the flattened scene (the triangles' corners, their
    // triangles and the lines' ends) and the steps that draw them.
    std::array<unsigned, 3> FBuffers{};
    bool FStale = true;
    std::vector<TSceneBatches::TStep> FSteps;
    std::vector<TSceneBatches::TLabel> FLabelSteps;
};

} // namespace kvld
