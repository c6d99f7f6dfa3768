#include "Forms/View3D/kvld3DSceneView.h"

#include "BusiModel/View3D/kvldScene3D.h"
#include "Forms/View3D/kvld3DCameraMoves.h"
#include "Forms/View3D/kvld3DSceneBatches.h"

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

} // namespace

T3DSceneView::T3DSceneView(const TSceneNode& Scene, QWidget* Parent) : QOpenGLWidget(Parent), FScene(Scene) {}

T3DSceneView::~T3DSceneView() { FreeGLObjects(); }

void T3DSceneView::SceneChanged()
{
    FStale = true;
    update();
}

void T3DSceneView::SetEye(const TEye& Eye)
{
    FEye = Eye;
    update();
}

void T3DSceneView::initializeGL()
{
    initializeOpenGLFunctions();
    // A light sky, against which the default black axis lines still show.
    glClearColor(0.85F, 0.9F, 0.95F, 1);
    // Textures and buffers of an earlier context are gone with it.
    FLabels.clear();
    FBuffers = {};
    FStale = true;
}

void T3DSceneView::paintGL()
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The stencil is cleared with the depth it shares its words with, though
    // unused: a clear of the depth alone would have to keep every stencil
    // byte, which the software renderer does a pixel at a time.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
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
    if (FStale)
        UploadScene();
    DrawSteps();
}

void T3DSceneView::UploadScene()
{
    FStale = false;
    TSceneBatches batches = BatchScene(FScene);
    if (FBuffers[0] == 0)
        glGenBuffers(static_cast<GLsizei>(FBuffers.size()), FBuffers.data());
    const auto upload = [this](GLenum Target, unsigned Buffer, const auto& Data) {
        glBindBuffer(Target, Buffer);
        glBufferData(Target, static_cast<GLsizeiptr>(Data.size() * sizeof(Data[0])), Data.data(), GL_STATIC_DRAW);
        glBindBuffer(Target, 0);
    };
    upload(GL_ARRAY_BUFFER, FBuffers[0], batches.Corners);
    upload(GL_ELEMENT_ARRAY_BUFFER, FBuffers[1], batches.Triangles);
    upload(GL_ARRAY_BUFFER, FBuffers[2], batches.LineEnds);
    FSteps = std::move(batches.Steps);
    FLabelSteps = std::move(batches.Labels);
}

void T3DSceneView::DrawSteps()
{
    using TKind = TSceneBatches::TStepKind;
    const auto offset = [](std::size_t Bytes) { return reinterpret_cast<const void*>(Bytes); };
    for (const TSceneBatches::TStep& step : FSteps) {
        switch (step.Kind) {
        case TKind::Triangles: {
            // Lit face by face, so that the sides of a solid can be told
            // apart; a closed solid's faces turned away are hidden behind its
            // front ones, so they are skipped, and only open surfaces need
            // their back lit too.
            constexpr GLsizei kStride = TSceneBatches::kMeshFloats * sizeof(float);
            // The normals are of unit length and the eye only turns and
            // moves them: the renderer need not scale them again.
            glEnable(GL_LIGHTING);
            glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, step.Closed ? GL_FALSE : GL_TRUE);
            if (step.Closed)
                glEnable(GL_CULL_FACE);
            glBindBuffer(GL_ARRAY_BUFFER, FBuffers[0]);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, FBuffers[1]);
            glEnableClientState(GL_VERTEX_ARRAY);
            glEnableClientState(GL_NORMAL_ARRAY);
            glEnableClientState(GL_COLOR_ARRAY);
            glVertexPointer(3, GL_FLOAT, kStride, offset(0));
            glNormalPointer(GL_FLOAT, kStride, offset(3 * sizeof(float)));
            glColorPointer(4, GL_FLOAT, kStride, offset(6 * sizeof(float)));
            glDrawElements(GL_TRIANGLES, step.Count, GL_UNSIGNED_INT,
                           offset(static_cast<std::size_t>(step.First) * sizeof(std::uint32_t)));
            glDisableClientState(GL_COLOR_ARRAY);
            glDisableClientState(GL_NORMAL_ARRAY);
            glDisableClientState(GL_VERTEX_ARRAY);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
            glDisable(GL_CULL_FACE);
            glDisable(GL_LIGHTING);
            break;
        }
        case TKind::Lines: {
            constexpr GLsizei kStride = TSceneBatches::kLineFloats * sizeof(float);
            glLineWidth(step.LineWidth);
            glBindBuffer(GL_ARRAY_BUFFER, FBuffers[2]);
            glEnableClientState(GL_VERTEX_ARRAY);
            glEnableClientState(GL_COLOR_ARRAY);
            glVertexPointer(3, GL_FLOAT, kStride, offset(0));
            glColorPointer(4, GL_FLOAT, kStride, offset(3 * sizeof(float)));
            glDrawArrays(GL_LINES, step.First, step.Count);
            glDisableClientState(GL_COLOR_ARRAY);
            glDisableClientState(GL_VERTEX_ARRAY);
            glLineWidth(1);
            break;
        }
        case TKind::Label:
            glBindBuffer(GL_ARRAY_BUFFER, 0);
            DrawLabel(FLabelSteps.at(static_cast<std::size_t>(step.First)));
            break;
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void T3DSceneView::DrawLabel(const TSceneBatches::TLabel& Label)
{
    const TLabelTexture& texture = LabelTexture(Label.Text, Label.Colour);
    if (texture.Name == 0)
        return;
    // The quad lies across the node's direction: its text runs along
    // up x direction and its top towards up (for the axis numbers: along X,
    // the top away from the viewer, flat on the plan).
    const TPoint3D& up = Label.Up;
    const TPoint3D& normal = Label.Direction;
    const TPoint3D right{up.Y * normal.Z - up.Z * normal.Y, up.Z * normal.X - up.X * normal.Z,
                         up.X * normal.Y - up.Y * normal.X};
    const double halfWidth = texture.Width * Label.TextScale.X * kUnitsPerLabelPixel / 2;
    const double halfHeight = texture.Height * Label.TextScale.Y * kUnitsPerLabelPixel / 2;
    // A hair above the lines it stands among, so that they do not cut it.
    const double lift = 0.01;
    const auto corner = [&](double U, double V, double S, double T) {
        glTexCoord2d(S, T);
        glVertex3d(right.X * U + up.X * V + normal.X * lift, right.Y * U + up.Y * V + normal.Y * lift,
                   right.Z * U + up.Z * V + normal.Z * lift);
    };
    glPushMatrix();
    glTranslated(Label.Placement.Origin.X, Label.Placement.Origin.Y, Label.Placement.Origin.Z);
    glScaled(Label.Placement.Scale.X, Label.Placement.Scale.Y, Label.Placement.Scale.Z);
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
    glPopMatrix();
}

const T3DSceneView::TLabelTexture& T3DSceneView::LabelTexture(const std::string& Text, const TSceneColour& Colour)
{
    const QColor colour = QColor::fromRgbF(Colour.R, Colour.G, Colour.B);
    const TLabelKey key{Text, colour.red(), colour.green(), colour.blue()};
    if (const auto found = FLabels.find(key); found != FLabels.end())
        return found->second;
    QFont font = this->font();
    font.setPixelSize(kLabelPixels);
    const QString text = QString::fromStdString(Text);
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

void T3DSceneView::FreeGLObjects()
{
    if ((FLabels.empty() && FBuffers[0] == 0) || !context())
        return;
    makeCurrent();
    for (auto& [key, texture] : FLabels)
        glDeleteTextures(1, &texture.Name);
    FLabels.clear();
    if (FBuffers[0] != 0)
        glDeleteBuffers(static_cast<GLsizei>(FBuffers.size()), FBuffers.data());
    FBuffers = {};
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
