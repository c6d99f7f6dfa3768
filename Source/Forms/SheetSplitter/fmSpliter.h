#pragma once
// The drawing splitter ("拆分图纸"): a CAD file opened, zoomed and panned, and
// the rectangles drawn on it handed to the preview (one piece) or to batch
// saving (named pieces). What it decides is kvld::TSpliterLogic.
#include "Forms/SheetSplitter/kvldSpliter.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QScrollBar;
class QStatusBar;
class QToolBar;
class TCaCadImage;
class TCaGeneralImageProxy;
class TCaGoogleViewCAD;

class TfrmSpliter : public QDialog {
    Q_OBJECT

public:
    // SettingsFile: the work-directory settings file that remembers the save folders.
    explicit TfrmSpliter(const std::filesystem::path& SettingsFile, QWidget* Parent = nullptr);
    ~TfrmSpliter() override;

    // The file dialog, then OpenFile.
    void actOpenFileExecute();
    void OpenFile(const std::filesystem::path& File);
    void actCloseExecute();

    kvld::TSpliterLogic& Logic() { return FLogic; }
    const kvld::TSpliterLogic& Logic() const { return FLogic; }
    // The loaded CAD drawing; none without one.
    TCaCadImage* CadImage() const;
    // The deferred rendering after zooms and scrolls.
    const TCaGoogleViewCAD& GoogleView() const { return *FGoogleView; }

    // Runs the preview or the batch saving modally; exec unless replaced.
    std::function<void(QDialog& Dialog)> ShowModal;
    // The batch name prompt; an input box unless replaced.
    kvld::TSplitNameQuery NameQuery;

    QToolBar* ToolBar;
    QAction* actOpenFile;
    QAction* actClose;
    QAction* actSplit;
    QAction* actBatchSplit;
    QAction* actZoom;
    QAction* actExit;
    QComboBox* cbbPages;
    QWidget* Image;
    QScrollBar* ScrollH;
    QScrollBar* ScrollV;
    QStatusBar* StatusBar;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Paint();
    // The drawing into the buffer with its top-left corner at (-OffsetX,
    // -OffsetY): through the loader's rendering and the waiting thread while
    // background drawing applies, else rendered at once.
    void DrawDrawing(double OffsetX, double OffsetY);
    void PaintPrompt(class QPainter& Painter) const;
    void Act(kvld::TSpliterAction Action);
    void Preview();
    void BatchSave();
    void ViewChanged();
    void EnableActions();
    void UpdateCursor();

    std::filesystem::path FSettingsFile;
    std::unique_ptr<TCaGeneralImageProxy> FProxy;
    std::unique_ptr<TCaGoogleViewCAD> FGoogleView;
    // The zoom and offsets of the last paint: a paint at others follows a zoom
    // or a scroll.
    std::array<double, 3> FShownView{};
    kvld::TSpliterLogic FLogic;
    kvld::TBitmap32 FBuffer;
    QColor FPromptColor;
    bool FWheelBusy = false;
    bool FSyncingScrollBars = false;
};
