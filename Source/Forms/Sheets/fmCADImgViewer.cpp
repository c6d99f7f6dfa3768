/*
 * Shows one CAD drawing in a navigator docked above a three-panel status bar. LoadDrawing and
 * CloseDrawing move the frame between its filled and empty states, and FAligned records whether
 * the navigator is docked, so that a resize lays it out again only then. The selection works on
 * the navigator's graphic, so it is attached after a load and detached before that graphic is
 * cleared. Mouse moves come back from the navigator and end up as text in the status panels.
 */
#include "Forms/Sheets/fmCADImgViewer.h"

#include "BusiModel/Cad/unCaCadGraphic.h"
#include "Forms/Sheets/kvldCadCoordText.h"

#include <QLabel>

#include <algorithm>

namespace {
constexpr int kStatusHeight = 20;
// Panels 1 and 2: screen and drawing coordinates; panel 0 takes the rest.
constexpr int kPanelWidths[] = {0, 150, 320};
} // namespace

TCADViewerFrame::TCADViewerFrame(QWidget* Owner) : QFrame(Owner)
{
    sbrMain = new QFrame(this);
    sbrMain->setFrameShape(QFrame::StyledPanel);
    for (int i = 0; i < PanelCount(); ++i) {
        FPanels[i] = new QLabel(sbrMain);
        FPanels[i]->setFrameShape(QFrame::StyledPanel);
        FPanels[i]->resize(kPanelWidths[i], kStatusHeight);
    }
    FNavigator = new kvld::TCadNavigator(this);
    FNavigator->SetAutoFocus(true);
    FNavigator->SetRectZooming(true);
    FNavigator->SetColor(0xFF000000);
    FNavigator->OnMouseMove = [this](int X, int Y) { ShowPosition(X, Y); };
    FrameResize();
}

// Until LoadDrawing has docked the navigator, only the status bar follows the new size.
void TCADViewerFrame::resizeEvent(QResizeEvent*)
{
    FrameResize();
    if (FAligned)
        AlignNavigator();
}

void TCADViewerFrame::FrameResize()
{
    sbrMain->setGeometry(0, height() - kStatusHeight, width(), kStatusHeight);
    int others = 0;
    for (int i = 1; i < PanelCount(); ++i)
        others += FPanels[i]->width();
    // With a bar 800 wide, panel 0 gets 800 - 150 - 320 = 330; below 470 it shrinks to 0 instead
    // of turning negative.
    FPanels[0]->resize(std::max(sbrMain->width() - others, 0), kStatusHeight);
    int left = 0;
    for (QLabel* panel : FPanels) {
        panel->move(left, 0);
        left += panel->width();
    }
}

void TCADViewerFrame::AlignNavigator()
{
    FAligned = true;
    FNavigator->setGeometry(0, 0, width(), std::max(height() - kStatusHeight, 0));
}

void TCADViewerFrame::LoadDrawing(const std::filesystem::path& FileName)
{
    FSelection.Attach(nullptr);
    FNavigator->ClearGraphic();
    // Each BeginUpdate needs its EndUpdate, so the catch block ends the update before it passes
    // the error on.
    FNavigator->BeginUpdate();
    try {
        FNavigator->LoadFromFile(FileName);
        // Reached only when the file was read; after a failed load the selection stays detached.
        FSelection.Attach(FNavigator->GetGraphic());
        AlignNavigator();
    } catch (...) {
        FNavigator->EndUpdate();
        throw;
    }
    FNavigator->EndUpdate();
    if (TCaCadGraphic* graphic = GetCadImage()) {
        // Black paper and white lines, in colour; the graphic builds its own
        // pick index when it reads a drawing.
        graphic->SetBlackWhiteMode(false);
        graphic->SetWhiteBackground(false);
        FNavigator->update();
    }
    // The handler gets the navigator's graphic without the IsLoaded test that GetCadImage makes.
    if (OnLoaded)
        OnLoaded(FNavigator->GetGraphic());
    // Starts at 1, so a text in panel 0 survives a load; CloseDrawing clears that one too.
    for (int i = 1; i < PanelCount(); ++i)
        FPanels[i]->clear();
}

void TCADViewerFrame::CloseDrawing()
{
    FSelection.Attach(nullptr);
    FNavigator->ClearGraphic();
    // Reset so that a later resize does not dock the empty navigator again.
    FAligned = false;
    FNavigator->setGeometry(0, 0, 0, 0);
    for (QLabel* panel : FPanels)
        panel->clear();
}

TCaCadGraphic* TCADViewerFrame::GetCadImage() const
{
    TCaCadGraphic* graphic = FNavigator->GetGraphic();
    return graphic && graphic->IsLoaded() ? graphic : nullptr;
}

void TCADViewerFrame::Refresh()
{
    FSelection.Clear();
    FNavigator->update();
}

void TCADViewerFrame::SetOnMouseUp(kvld::TCadMouseEvent Handler) { FNavigator->OnMouseUp = std::move(Handler); }

void TCADViewerFrame::SetOnMouseDown(kvld::TCadMouseEvent Handler) { FNavigator->OnMouseDown = std::move(Handler); }

// Panel 1 follows the pointer even without a drawing, while panel 2 then keeps its text, as there
// are no drawing coordinates to convert to.
void TCADViewerFrame::ShowPosition(int X, int Y)
{
    FPanels[1]->setText(QString::fromStdString(kvld::CadScreenPosText(X, Y)));
    if (!GetCadImage())
        return;
    const kvld::cad::TCadPoint at = FNavigator->DrawingPointAt(X, Y);
    FPanels[2]->setText(QString::fromStdString(kvld::CadDrawingPosText(at.X, at.Y, 0)));
}
