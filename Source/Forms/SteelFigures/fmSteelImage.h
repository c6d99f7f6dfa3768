#pragma once
// The drawing board of the bar figure editor: the figure's paper through its
// view proxy, mouse and keys turned into the tool commands through the
// figure selection mediator, and the board painted.
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/SteelFigures/unCaSteelImageMediator.h"
#include "BusiModel/Commands/SteelFigures/unCaSteelImageProxy.h"
#include "Forms/SteelFigures/kvldSteelDrawingProperty.h"

#include <QWidget>

#include <memory>
#include <string_view>

class TCaSysStoreSteel;
class TFrmSteelDrawingProperty;

// The editor window as its drawing board sees it.
class ISteelEditForm {
public:
    virtual ~ISteelEditForm() = default;
    // Every tool button shown up.
    virtual void ResetToolButtons() = 0;
};

class TFrmSteelImage : public QWidget, public ICaFrmObserver {
    Q_OBJECT

public:
    // The tools and the classes of their commands.
    enum TTool { stPoint, stLine, stArc, stRound, stWord, stVariable, stArrow };

    explicit TFrmSteelImage(QWidget* Parent = nullptr);
    ~TFrmSteelImage() override;

    TCaSteelImageProxy& SteelImageProxy() { return FProxy; }
    TCaSteelImageMediator& SteelImageMediator() { return FMediator; }
    TFrmSteelDrawingProperty* SteelDrawingPropertyForm = nullptr;
    ISteelEditForm* SteelEditIntf = nullptr;
    bool ShowCrossHair = true;

    // Only a figure; its canvas becomes the mediator's and its size the paper.
    void SetFigure(TObject* Figure);
    TCaSysStoreSteel* GetFigure() const { return FFigure; }
    // The tool's command reset, started and made current.
    void StartTool(TTool Tool);
    void SetToolCaption(std::string_view Caption);
    void ShowAll();
    void Rotate(double Angle);
    void UpdateView() override;

    // The image's events, in pixels (Shift: the key and button state as the
    // commands take it, kSteelAddModeShift for Ctrl with the left button).
    void ImageMouseDown(TCaMouseButton Button, int Shift, int X, int Y);
    void ImageMouseMove(int Buttons, int Shift, int X, int Y);
    void ImageMouseUp(TCaMouseButton Button, int Shift, int X, int Y);
    bool ImageMouseWheel(int Delta, int X, int Y);
    void ImageKeyDown(int Key);
    // The board painted into Buffer, as the widget shows it.
    void PaintBoard(kvld::TBitmap32& Buffer, int CursorX, int CursorY);

    static constexpr int kMiddleButtonHeld = 1;
    static constexpr int kRightButtonHeld = 2;
    static constexpr int kLeftButtonHeld = 4;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    TCaImagePoint ModelAt(int X, int Y) const;
    void PanBy(int X, int Y);
    void ShowDefaultsAll();

    TCaSteelImageProxy FProxy;
    TCaSteelImageMediator FMediator;
    TCaSysStoreSteel* FFigure = nullptr;
    int FDownX = 0;
    int FDownY = 0;
    TCaImagePoint FBand;
    TCaImagePoint FLastModelPoint;
    int FPanX = 0;
    int FPanY = 0;
    int FCursorX = -1;
    int FCursorY = -1;
    bool FInWheel = false;
};
