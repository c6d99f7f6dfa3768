#pragma once
// A frame that previews a CAD file, embedded by the forms that show drawings:
// the drawing navigator fills the frame above the status bar, whose panels
// show the cursor's position in screen and in drawing coordinates.
#include "BusiModel/Cad/kvldCadSelection.h"
#include "Forms/Sheets/kvldCadNavigator.h"

#include <QFrame>

#include <array>
#include <filesystem>
#include <functional>

class QLabel;
class TCaCadGraphic;

class TCADViewerFrame : public QFrame {
    Q_OBJECT

public:
    explicit TCADViewerFrame(QWidget* Owner = nullptr);

    // Panel 0 takes what the other panels leave of the status bar's width.
    void FrameResize();
    // Replaces the shown drawing by the file's, on a black background in white.
    // A file that cannot be read raises the reader's message once the
    // navigator is painting again; the frame is then empty.
    void LoadDrawing(const std::filesystem::path& FileName);
    // Empties the frame: no drawing, the navigator undocked to nothing, every
    // panel blank.
    void CloseDrawing();
    TCaCadGraphic* GetCadImage() const;
    void Refresh();
    void SetOnMouseUp(kvld::TCadMouseEvent Handler);
    void SetOnMouseDown(kvld::TCadMouseEvent Handler);

    kvld::TCadNavigator& Navigator() const { return *FNavigator; }
    kvld::cad::TCadSelection& Selection() { return FSelection; }
    QLabel* Panel(int Index) const { return FPanels.at(Index); }
    static constexpr int PanelCount() { return 3; }
    bool IsNavigatorAligned() const { return FAligned; }

    QFrame* sbrMain;
    // Called with the drawing once it is loaded.
    std::function<void(TCaCadGraphic* Graphic)> OnLoaded;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void ShowPosition(int X, int Y);
    void AlignNavigator();

    kvld::TCadNavigator* FNavigator;
    kvld::cad::TCadSelection FSelection;
    std::array<QLabel*, 3> FPanels{};
    bool FAligned = false;
};
