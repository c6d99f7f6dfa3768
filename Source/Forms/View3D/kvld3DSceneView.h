#pragma once
// The OpenGL view of a 3D scene: its meshes, lines and label anchors seen
// from a camera, drawn with the fixed-function pipeline so that a software
// renderer serves as well as a graphics card.
#include <QOpenGLWidget>

namespace kvld {

class TSceneNode;

class T3DSceneView : public QOpenGLWidget {
public:
    struct TEye {
        double X = 0, Y = 0, Z = 10;
        double TargetX = 0, TargetY = 0, TargetZ = 0;
        double DepthOfView = 400;
        double FocalLength = 200;
    };

    T3DSceneView(const TSceneNode& Scene, QWidget* Parent);
    void SetEye(const TEye& Eye);

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    const TSceneNode& FScene;
    TEye FEye;
};

} // namespace kvld
