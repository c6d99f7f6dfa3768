#pragma once
// The frame of the CAD edit commands: picking entities of the shown sheet's
// drawing by the chosen selection mode, the window "图线选择方式" that offers
// the modes, snapping picked points to the drawing's key points, and the
// picking and snapping state of the drawing while a command runs.
#include "BusiModel/Commands/CadRecognition/unCaCADEntityEditOper.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaImageCommandIntf.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class TCaCADEditBaseCommand;

// The selection-mode window as a command drives it; the chosen mode is the
// command's.
class ICaCADSelectionModeView {
public:
    virtual ~ICaCADSelectionModeView() = default;
    // Placed 5 pixels right of and below the view's top-left corner.
    virtual void ShowAt(IImageForm* View) = 0;
    virtual void Hide() = 0;
};

class TCaCADEditBaseCommand : public TCaBaseCommand, public ICaImageCommand {
    KVLD_CLASS(TCaCADEditBaseCommand, TCaBaseCommand)

public:
    using TViewFactory = std::function<std::unique_ptr<ICaCADSelectionModeView>(TCaCADEditBaseCommand& Command)>;
    // The workbench's window; without one the command has none and keeps its mode.
    static void SetViewFactory(TViewFactory Factory);

    static constexpr const char* kModeCaption = "图线选择方式";
    static constexpr std::array<const char*, 3> kModes = {"单实体选择", "按图层选择", "按同图层同颜色选择"};
    static constexpr double kSnapPixels = 15;

    TCaCADEditBaseCommand();
    ~TCaCADEditBaseCommand() override;

    void SetMediator(TCaImageMediator* Mediator) override;
    void SetProxy(TCaImageProxy* Proxy) override { SetImageProxy(Proxy); }
    void SetImageProxy(TCaImageProxy* Proxy);
    // False for the commands that pick single entities (add line, extend, trim).
    virtual bool ShowsSelectionMode() const { return true; }
    // 0 single entity, 1 by layer (the first choice), 2 by layer and colour;
    // kept for the life of the command.
    int GetSelectionMode() const { return FSelectionMode; }
    void SetSelectionMode(int Mode);
    bool IsModeWindowShown() const { return FModeShown; }
    TCaCADEntityEditOper& GetOper() { return FOper; }

    bool CanStart() override;
    bool DoStart() override;
    bool DoFinish() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

    // A pick at the image point by the selection mode; true when an entity was
    // added (the selection may have held it already). Misses and picks outside
    // the work area say so.
    bool PickEntity(TCaImagePoint ImagePoint);
    // The nearest CAD key point within 15 screen pixels replaces the point.
    bool SnapToCad(TCaImagePoint& ImagePoint, std::string& Kind) const;

protected:
    TCaImageMediator* GetMediator() const { return FMediator; }
    TCaImageProxy* GetImageProxy() const { return FProxy; }
    double GetHorzScale() const { return FHorzScale; }
    double GetVertScale() const { return FVertScale; }
    // After an executed edit: the drawing is drawn anew.
    void RefreshEdited();
    // The state 3 hands the command back to the board.
    void End() { SetState(3); }
    // The point in model coordinates of the sheet.
    bool ImageToModel(TCaImagePoint Image, double& X, double& Y) const;

    TCaImagePoint FLastPoint;

private:
    TCaCadGraphic* Drawing() const;

    TCaImageMediator* FMediator = nullptr;
    TCaImageProxy* FProxy = nullptr;
    double FHorzScale = 1.0;
    double FVertScale = 1.0;
    int FSelectionMode = 1;
    bool FModeShown = false;
    TCaCADEntityEditOper FOper;
    std::unique_ptr<ICaCADSelectionModeView> FModeView;
};
