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
        // Lit face by face, so that the sides of a solid can be told apart.
        glEnable(GL_LIGHTING);
        glBegin(GL_TRIANGLES);
        for (const auto& t : Node.Mesh.Triangles) {
            const auto vertex = [&](std::size_t K) -> const TPoint3D& {
                return Node.Mesh.Vertices.at(static_cast<std::size_t>(t[K]));
            };
            const TPoint3D &a = vertex(0), &b = vertex(1), &c = vertex(2);
            const TPoint3D u{b.X - a.X, b.Y - a.Y, b.Z - a.Z}, w{c.X - a.X, c.Y - a.Y, c.Z - a.Z};
            glNormal3d(u.Y * w.Z - u.Z * w.Y, u.Z * w.X - u.X * w.Z, u.X * w.Y - u.Y * w.X);
            for (const TPoint3D* v : {&a, &b, &c})
                glVertex3d(v->X, v->Y, v->Z);
        }
        glEnd();
        glDisable(GL_LIGHTING);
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
    // A light sky, against which the default black axis lines still show.
    glClearColor(0.85F, 0.9F, 0.95F, 1);
}

void T3DSceneView::paintGL()
{
    // Set on every frame: the painter that letters the labels leaves the
    // depth test off, and solids behind others would show through.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // One light over the viewer's right shoulder; the colours are the
    // materials' own, both sides of a face lit alike.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    constexpr std::array<GLfloat, 4> kLightDirection{0.4F, 0.7F, 1.0F, 0};
    constexpr std::array<GLfloat, 4> kAmbient{0.35F, 0.35F, 0.35F, 1};
    constexpr std::array<GLfloat, 4> kDiffuse{0.7F, 0.7F, 0.7F, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, kLightDirection.data());
    glLightfv(GL_LIGHT0, GL_AMBIENT, kAmbient.data());
    glLightfv(GL_LIGHT0, GL_DIFFUSE, kDiffuse.data());
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glEnable(GL_LIGHT0);
    glEnable(GL_NORMALIZE);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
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
