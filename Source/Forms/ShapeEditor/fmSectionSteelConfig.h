#pragma once
// The section rebar editor "截面钢筋配置": the section outline on its grid
// with the laid-out bars and hoops, a toolbar of section steel tools (at most
// one down), the steel information box whose text the tools place, the
// placement-mode panel for the tools with sub-modes, and without a tool:
// picking by click or rectangle, "删除", panning and wheel zoom. The section
// edit window embeds it borderless.
#include "BusiModel/Commands/SectionSteel/unCaSectionSteelConfigIntf.h"
#include "Forms/ShapeEditor/kvldSectionSteelConfig.h"

#include <QWidget>

#include <memory>
#include <string>

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;
class TCaBaseCommand;
struct TCaImagePoint;
class TCaBaseDisposeSteelCommand;
class TCaSectionSteelImageProxy;
class TfrmDisposeSteelSpecially;
namespace kvld {
struct TSteelInfoValues;
}

class TfrmSectionSteelConfig : public QWidget, public ICaSectionSteelConfig {
    Q_OBJECT

public:
    explicit TfrmSectionSteelConfig(QWidget* Parent = nullptr);
    ~TfrmSectionSteelConfig() override;

    kvld::TSectionSteelConfig& Logic() { return FLogic; }
    TCaSectionSteelImageProxy& Proxy() const { return *FProxy; }
    TfrmDisposeSteelSpecially* SpecialPanel() const { return FSpecialPanel; }
    // FitView fits the view to the section again.
    bool LoadComponent(TCaBaseComponent* Component, bool IsCustomSection, bool FitView);
    // The current view of the canvas.
    kvld::TViewTransform View();
    // Repaints the canvas and updates the actions.
    void Refresh();
    void ApplySteel();
    // Ends the current command.
    void StopCommand();
    // No tool down, the panel hidden.
    void ResetTools();
    // The long bars written back without telling anyone, the tools reset.
    void CloseEditor();
    TCaBaseCommand* CurrentCommand() const;

    // ICaSectionSteelConfig
    std::string GetSteelInfo() const override;
    std::string GetGrade() const override { return FCurrentGrade; }
    double GetDiameter() const override { return FCurrentDiameter; }
    bool SnapPoint(double& OutX, double& OutY, double X, double Y) override;
    void SetSteelParamsChanged(bool Value) override { FLogic.SetSteelParamsChanged(Value); }
    void FocusCanvas() override;
    void ModelToScreen(double X, double Y, double& ScreenX, double& ScreenY) override;
    double GetZoom() override { return View().Scale; }
    void HideSpecialPanel() override;
    void ClearSnap() override;
    void ShowParamBox(int X, int Y, const std::string& Text) override;
    void HideParamBox() override;
    void SetSteelInfoText(const std::string& Text) override;
    void ShowBendPanel(int X, int Y, const std::string& Angle) override;
    void HideBendPanel() override;
    void ShowEndBox(int X, int Y, const std::string& Text) override;
    TCaListParameterizeShape* GetExtendSection() override { return FLogic.ExtendSection(); }
    bool AskExtendLength(bool AllowZero, const std::string& Initial, double& Length) override;
    void ApplyExtendAreas() override;

    QToolBar* tlbTop = nullptr;
    QActionGroup* FToolGroup = nullptr;
    QAction* actDisposeCornerSteel = nullptr;
    QAction* actDisposeSideSteel = nullptr;
    QAction* actDisposeSteelSpecially = nullptr;
    QAction* actAlignSteel = nullptr;
    QAction* actDisposeHoopSteel = nullptr;
    QAction* actModifyLongSteel = nullptr;
    QAction* actModifyHoopSteel = nullptr;
    QAction* actEditBendedHook = nullptr;
    QAction* actFlexHoopEnd = nullptr;
    QAction* actDeleteSteel = nullptr;
    QAction* btnSeparator3 = nullptr;
    QAction* actDisposeExtendArea = nullptr;
    QAction* actModifyExtendArea = nullptr;
    QAction* actStop = nullptr;
    // The canvas's popup menu and its own actions; the four twins start the
    // tools of the same captions.
    QMenu* pmMenu = nullptr;
    QAction* actDefineGrid = nullptr;
    QAction* actShowGird = nullptr;
    QAction* actShowText = nullptr;
    QAction* actCancelSelected = nullptr;
    QAction* actModifyLongSteelBySSRight = nullptr;
    QAction* actModifyHoopSteelBySSRight = nullptr;
    QAction* actFlexHoopEndBySSRight = nullptr;
    QAction* actEditBendedHookBySSRight = nullptr;
    QToolButton* btnDeleteSteel = nullptr;
    QToolBar* tlbSteelInfo = nullptr;
    QLabel* lbl1 = nullptr;
    QComboBox* cbbSteelInfo = nullptr;
    QWidget* Image = nullptr;
    // The dimension box over a side of a custom section.
    QLineEdit* edtShapeLabel = nullptr;
    // The number box beside the cursor: a distance or a ratio taken by Enter.
    QLineEdit* edtParam = nullptr;
    // The bend-angle panel "弯钩角度" of the hoop-bend tool.
    QWidget* pnlBend = nullptr;
    QComboBox* cbbBendAngle = nullptr;
    QLabel* StatusPanel0 = nullptr;
    QLabel* StatusPanel1 = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    friend class TSectionSteelImage;
    enum class TParse { None, Long, Hoop };
    struct TTool {
        QAction* Action;
        const char* CommandClass;
        bool Show;
        TParse Parse;
        bool ParseFirst;
    };
    QAction* AddTool(const char* Name, const char* Caption, int Tag);
    void AddToolHandlers();
    // Before any tool's own handler: the panel, the history, the command.
    void BeforeTool(QAction* Action);
    void StartTool(const TTool& Tool, QAction* Owner);
    void UpdateActions();
    void ReloadHistory(int Tag);
    // The box's text refused with its message ("" when accepted); an
    // accepted text reaches the command.
    bool CheckSteelInfoText(bool& Silent, std::string& Message);
    void SteelInfoEnter();
    void SteelInfoExit();
    void SteelInfoRefused(const std::string& Message);
    void ParseLong();
    void ParseHoop();
    // Grade and diameter for the editor and the current command, with
    // Spacings also the hoop spacings.
    void TakeParsed(const kvld::TSteelInfoValues& Values, bool Spacings);
    bool CurrentIsHoopCommand() const;
    TCaBaseDisposeSteelCommand* CurrentSteelCommand() const;
    // The canvas.
    void ImageMouseDown(Qt::MouseButton Button, QPoint At);
    void ImageMouseMove(Qt::MouseButtons Buttons, QPoint At);
    void ImageMouseUp(Qt::MouseButton Button, QPoint At);
    void ImageWheel(int Delta, QPoint At);
    void ImagePaint(QWidget& Target);
    void ScreenToSection(QPoint At, double& X, double& Y);
    TCaImagePoint SectionPoint(QPoint At);
    // A command that finished on an event is the proxy's no longer.
    void DropIfFinished(TCaBaseCommand& Command);
    void FitTheView();
    // ---- The dimension box (fmSectionSteelDimension.cpp) ----
    void CreateShapeLabel();
    bool ShapeLabelEvent(QEvent* Event);
    // A left click without a command: a changed value is applied first (false
    // when refused), then the box moves to the side under the point or hides.
    bool ShapeLabelClick(QPoint At);
    // False when the value was refused: the box then shows the old one.
    bool ApplyShapeLabel();
    void HideShapeLabel();
    // ---- The number box (fmSectionSteelParam.cpp) ----
    void CreateParamBox();
    bool ParamBoxEvent(QEvent* Event);
    // Enter: the text goes to the offset or the scale command.
    void ParamBoxEnter();
    // ---- The bend-angle panel (fmSectionSteelBend.cpp) ----
    void CreateBendPanel();
    // ---- The popup menu (fmSectionSteelMenu.cpp) ----
    void CreatePopupMenu();
    // A right click without a command opens the menu at At on the canvas.
    void ShowPopupMenu(QPoint At);

    kvld::TSectionSteelConfig FLogic;
    std::unique_ptr<TCaSectionSteelImageProxy> FProxy;
    TfrmDisposeSteelSpecially* FSpecialPanel = nullptr;
    std::vector<TTool> FTools;
    kvld::TViewTransform FView;
    bool FViewFitted = false;
    std::string FCurrentGrade;
    double FCurrentDiameter = 0;
    std::string FSavedSteelInfo;
    int FHistoryTag = 0;
    bool FRubberBand = false;
    bool FPopupAllowed = true;
    QPoint FDown;
    QPoint FCursor;
    // Set while a command puts its text into the steel information box.
    bool FSettingSteelInfo = false;
    // The dimension line the box edits, -1 while hidden.
    int FLabelIndex = -1;
};
