#include "Forms/View3D/kvld3DSceneView.h"

#include "BusiModel/View3D/kvldScene3D.h"
#include "Forms/View3D/kvld3DCameraMoves.h"

#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace kvld {

namespace {

// The glyphs' height in the texture; a label of scale 1 is as many scene
// units tall as half this.
constexpr int kLabelPixels = 32;
constexpr double kUnitsPerLabelPixel = 0.5;

void DrawMesh(const TSceneNode& Node)
{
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
}

} // namespace

T3DSceneView::T3DSceneView(const TSceneNode& Scene, QWidget* Parent) : QOpenGLWidget(Parent), FScene(Scene) {}

T3DSceneView::~T3DSceneView() { FreeLabelTextures(); }

void T3DSceneView::SetEye(const TEye& Eye)
{
    FEye = Eye;
    update();
}

void T3DSceneView::initializeGL()
{
    // A light sky, against which the default black axis lines still show.
    glClearColor(0.85F, 0.9F, 0.95F, 1);
    // Textures of an earlier context are gone with it.
    FLabels.clear();
}

void T3DSceneView::paintGL()
{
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
    const double fieldOfView = 2 * 57.29577951308232 * std::atan(HalfViewSlope(FEye.FocalLength));
    gluPerspective(fieldOfView, aspect, 0.1, FEye.DepthOfView * 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(FEye.X, FEye.Y, FEye.Z, FEye.TargetX, FEye.TargetY, FEye.TargetZ, 0, 1, 0);
    DrawNode(FScene);
}

void T3DSceneView::DrawNode(const TSceneNode& Node)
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
        DrawMesh(Node);
        break;
    case TSceneNodeKind::Lines:
        glLineWidth(Node.LineWidth);
        glBegin(Node.Segments ? GL_LINES : GL_LINE_STRIP);
        for (const TPoint3D& v : Node.Nodes)
            glVertex3d(v.X, v.Y, v.Z);
        glEnd();
        glLineWidth(1);
        break;
    case TSceneNodeKind::Text:
        DrawLabel(Node);
        break;
    case TSceneNodeKind::Group:
        break;
    }
    for (int i = 0; i < Node.GetChildCount(); ++i)
        DrawNode(Node.GetChild(i));
    glPopMatrix();
}

void T3DSceneView::DrawLabel(const TSceneNode& Node)
{
    if (Node.Text.empty())
        return;
    const TLabelTexture& texture = LabelTexture(Node);
    if (texture.Name == 0)
        return;
    // The quad lies across the node's direction: its text runs along
    // up x direction and its top towards up (for the axis numbers: along X,
    // the top away from the viewer, flat on the plan).
    const TPoint3D& up = Node.Up;
    const TPoint3D& normal = Node.Direction;
    const TPoint3D right{up.Y * normal.Z - up.Z * normal.Y, up.Z * normal.X - up.X * normal.Z,
                         up.X * normal.Y - up.Y * normal.X};
    const double halfWidth = texture.Width * Node.TextScale.X * kUnitsPerLabelPixel / 2;
    const double halfHeight = texture.Height * Node.TextScale.Y * kUnitsPerLabelPixel / 2;
    // A hair above the lines it stands among, so that they do not cut it.
    const double lift = 0.01;
    const auto corner = [&](double U, double V, double S, double T) {
        glTexCoord2d(S, T);
        glVertex3d(right.X * U + up.X * V + normal.X * lift, right.Y * U + up.Y * V + normal.Y * lift,
                   right.Z * U + up.Z * V + normal.Z * lift);
    };
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, texture.Name);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glBegin(GL_QUADS);
    corner(-halfWidth, -halfHeight, 0, 1);
    corner(halfWidth, -halfHeight, 1, 1);
    corner(halfWidth, halfHeight, 1, 0);
    corner(-halfWidth, halfHeight, 0, 0);
    glEnd();
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
}

const T3DSceneView::TLabelTexture& T3DSceneView::LabelTexture(const TSceneNode& Node)
{
    const QColor colour = QColor::fromRgbF(Node.Diffuse.R, Node.Diffuse.G, Node.Diffuse.B);
    const TLabelKey key{Node.Text, colour.red(), colour.green(), colour.blue()};
    if (const auto found = FLabels.find(key); found != FLabels.end())
        return found->second;
    QFont font = this->font();
    font.setPixelSize(kLabelPixels);
    const QString text = QString::fromStdString(Node.Text);
    const QFontMetrics metrics(font);
    QImage image(std::max(1, metrics.horizontalAdvance(text)), metrics.height(), QImage::Format_RGBA8888);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(image.rect(), Qt::AlignCenter, text);
    }
    TLabelTexture texture;
    texture.Width = image.width();
    texture.Height = image.height();
    glGenTextures(1, &texture.Name);
    glBindTexture(GL_TEXTURE_2D, texture.Name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows as they lie in memory: the first row is the texture's t = 0.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.constBits());
    glBindTexture(GL_TEXTURE_2D, 0);
    return FLabels.emplace(key, texture).first->second;
}

void T3DSceneView::FreeLabelTextures()
{
    if (FLabels.empty() || !context())
        return;
    makeCurrent();
    for (auto& [key, texture] : FLabels)
        glDeleteTextures(1, &texture.Name);
    FLabels.clear();
    doneCurrent();
}

void T3DSceneView::mousePressEvent(QMouseEvent* Event) { FLastMouse = Event->position(); }

void T3DSceneView::mouseMoveEvent(QMouseEvent* Event)
{
    const QPointF at = Event->position();
    const QPointF by = at - FLastMouse;
    FLastMouse = at;
    const Qt::MouseButtons buttons = Event->buttons();
    const bool others = (buttons & ~Qt::MouseButtons(Qt::RightButton)) != Qt::NoButton;
    const TDragKind kind = DragKindOf(buttons.testFlag(Qt::LeftButton), buttons.testFlag(Qt::RightButton), others,
                                      Event->modifiers().testFlag(Qt::ShiftModifier));
    if (kind != TDragKind::None && OnDrag)
        OnDrag(by.x(), by.y(), kind == TDragKind::Orbit);
}

void T3DSceneView::wheelEvent(QWheelEvent* Event)
{
    if (!OnWheel)
        return;
    const double half = std::max(height() / 2.0, 1.0);
    const QPointF at = Event->position();
    OnWheel(Event->angleDelta().y(), (at.x() - width() / 2.0) / half, (height() / 2.0 - at.y()) / half);
}

} // namespace kvld
