#include "Forms/View3D/kvld3DSceneView.h"

#include "BusiModel/View3D/kvldScene3D.h"

#include <QPainter>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace kvld {

namespace {

// A label's text where its anchor falls in the window.
struct TPlacedLabel {
    QPointF At;
    QString Text;
    QColor Colour;
};

void DrawNode(const TSceneNode& Node, std::vector<TPlacedLabel>& Labels)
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
    case TSceneNodeKind::Text: {
        // Lettered by the painter afterwards, at the anchor's window point.
        std::array<GLdouble, 16> model{}, projection{};
        std::array<GLint, 4> viewport{};
        glGetDoublev(GL_MODELVIEW_MATRIX, model.data());
        glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
        glGetIntegerv(GL_VIEWPORT, viewport.data());
        GLdouble x = 0, y = 0, z = 0;
        if (!Node.Text.empty() && gluProject(0, 0, 0, model.data(), projection.data(), viewport.data(), &x, &y, &z) &&
            z > 0 && z < 1)
            Labels.push_back({QPointF(x, viewport[3] - y), QString::fromStdString(Node.Text),
                              QColor::fromRgbF(Node.Diffuse.R, Node.Diffuse.G, Node.Diffuse.B)});
        break;
    }
    case TSceneNodeKind::Group:
        break;
    }
    for (int i = 0; i < Node.GetChildCount(); ++i)
        DrawNode(Node.GetChild(i), Labels);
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
    std::vector<TPlacedLabel> labels;
    DrawNode(FScene, labels);
    if (labels.empty())
        return;
    // The window is in device pixels while the painter works in logical ones.
    const double ratio = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1;
    QPainter painter(this);
    for (const TPlacedLabel& label : labels) {
        painter.setPen(label.Colour);
        const QPointF at = label.At / ratio;
        painter.drawText(QRectF(at.x() - 50, at.y() - 10, 100, 20), Qt::AlignCenter, label.Text);
    }
}

} // namespace kvld
