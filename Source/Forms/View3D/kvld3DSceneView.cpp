#include "Forms/View3D/kvld3DSceneView.h"

#include "BusiModel/View3D/kvldScene3D.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

namespace kvld {

namespace {

void DrawNode(const TSceneNode& Node)
{
    if (!Node.Visible)
        return;
    glPushMatrix();
    glTranslated(Node.Position.X, Node.Position.Y, Node.Position.Z);
    glScaled(Node.Scale.X, Node.Scale.Y, Node.Scale.Z);
    glColor4f(Node.Diffuse.R, Node.Diffuse.G, Node.Diffuse.B, Node.Diffuse.A);
    const bool glowing = Node.Emission.R > 0 || Node.Emission.G > 0 || Node.Emission.B > 0;
    if (glowing)
        glColor4f((Node.Diffuse.R + Node.Emission.R) / 2, (Node.Diffuse.G + Node.Emission.G) / 2,
                  (Node.Diffuse.B + Node.Emission.B) / 2, Node.Diffuse.A);
    switch (Node.GetKind()) {
    case TSceneNodeKind::Mesh:
        glBegin(GL_TRIANGLES);
        for (const auto& t : Node.Mesh.Triangles)
            for (const std::int32_t i : t) {
                const TPoint3D& v = Node.Mesh.Vertices.at(static_cast<std::size_t>(i));
                glVertex3d(v.X, v.Y, v.Z);
            }
        glEnd();
        break;
    case TSceneNodeKind::Lines:
        glBegin(GL_LINE_STRIP);
        for (const TPoint3D& v : Node.Nodes)
            glVertex3d(v.X, v.Y, v.Z);
        glEnd();
        break;
    case TSceneNodeKind::Text:
        glBegin(GL_POINTS);
        glVertex3d(0, 0, 0);
        glEnd();
        break;
    case TSceneNodeKind::Group:
        break;
    }
    for (int i = 0; i < Node.GetChildCount(); ++i)
        DrawNode(Node.GetChild(i));
    glPopMatrix();
}

} // namespace

T3DSceneView::T3DSceneView(const TSceneNode& Scene, QWidget* Parent) : QOpenGLWidget(Parent), FScene(Scene) {}

void T3DSceneView::SetEye(const TEye& Eye)
{
    FEye = Eye;
    update();
}

void T3DSceneView::initializeGL()
{
    glEnable(GL_DEPTH_TEST);
    // A light sky, against which the default black axis lines still show.
    glClearColor(0.85F, 0.9F, 0.95F, 1);
}

void T3DSceneView::paintGL()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double aspect = height() > 0 ? static_cast<double>(width()) / height() : 1;
    // The focal length as the camera's lens of a 35 mm frame: 200 gives a narrow view.
    const double fieldOfView = 2 * 57.29577951308232 * std::atan(18.0 / std::max(FEye.FocalLength / 4, 1.0));
    gluPerspective(fieldOfView, aspect, 0.1, FEye.DepthOfView * 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(FEye.X, FEye.Y, FEye.Z, FEye.TargetX, FEye.TargetY, FEye.TargetZ, 0, 1, 0);
    DrawNode(FScene);
}

} // namespace kvld
