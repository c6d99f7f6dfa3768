#pragma once
// The base of the commands that recognise model objects on an imported CAD
// drawing. It knows the view's mediator and image proxy and the sheet's CAD
// image, offers its engines the coordinate translation between drawing
// points, image points and model points, reads the recognition options, hides
// the layers of recognised entities and shows them again, and builds the
// picking state through which engines find the entity under a click.
// Concrete commands make their engine with themselves as its owner.
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/CadRecognition/kvldRecognitionMediator.h"
#include "BusiModel/CadRecognition/unCaCoordTranslationIntf.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaImageCommandIntf.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseImageMediator;
class TCaBaseImageProxy;
class TCaBluePrint;
class TCaCADDistinguishBase;
class TCaCadImage;
class TCaProject;

namespace kvld {
// What ReadSetting reads: a whole-number option, or a label's sub-class.
constexpr int kReadIntSetting = 0;
constexpr int kReadSubClassSetting = 1;

// The link through which engines reach the view's mediator.
class TRecognitionMediatorLink final : public IRecognitionMediator {
public:
    void Bind(TCaBaseImageMediator* Mediator) { FMediator = Mediator; }
    bool IsBound() const { return FMediator != nullptr; }
    TCaBluePrint* GetCurrentSheet() const override;
    void ImageToModel(double ImageX, double ImageY, double& ModelX, double& ModelY) const override;
    void SetInteractionMode(std::uint8_t Mode) override;

private:
    TCaBaseImageMediator* FMediator = nullptr;
};
} // namespace kvld

class TCaDistinguishBaseCommand : public TCaBaseCommand, public ICaImageCommand, public ICaCoordTranslation {
    KVLD_CLASS(TCaDistinguishBaseCommand, TCaBaseCommand)

public:
    static constexpr const char* kLoadSheetFirst = "请加载图纸。";
    static constexpr const char* kOnlyCadSheets = "您好，此操作只针对CAD图纸！";

    TCaDistinguishBaseCommand() = default;

    // The inherited start, the project of the open document, then state 2.
    bool Start() override;
    // The view's readiness for CAD work: a CAD sheet mapped to a floor with an axis net.
    bool CanStart() override;
    // A left click on no sheet or on a sheet that is no CAD drawing is refused
    // with a message; subclasses add their picking.
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    // ICaImageCommand: the plan view's mediator (the sheet's scales are read
    // anew) and proxy (its picture as the CAD image, none when it is no CAD
    // drawing).
    void SetMediator(TCaImageMediator* Mediator) override;
    void SetProxy(TCaImageProxy* Proxy) override;
    // The plan view's mediator and proxy; nullptr while the command runs in
    // another view.
    TCaImageMediator* GetMediator() const { return FMediator; }
    TCaImageProxy* GetImageProxy() const { return FImageProxy; }
    // The mediator and proxy of the view the command runs in, whichever it is.
    TCaBaseImageMediator* GetViewMediator() const { return FViewMediator; }
    TCaBaseImageProxy* GetViewProxy() const { return FViewProxy; }
    // The view's mediator as engines reach it; nullptr without one.
    kvld::IRecognitionMediator* GetRecognitionMediator()
    {
        return FMediatorLink.IsBound() ? &FMediatorLink : nullptr;
    }
    TCaCadImage* GetCadImage() const { return FCadImage; }
    TCaProject* GetProject() const { return FProject; }
    static TCaProject* GetCurrentProject();

    // ICaCoordTranslation; without a CAD image nothing is written.
    void CadToImage(double X, double Y, double& ImageX, double& ImageY) override;
    double ScaleX(double Value) override { return Value * FHorzScale; }
    double ScaleY(double Value) override { return Value * FVertScale; }
    void CadToModel(double X, double Y, double& ModelX, double& ModelY) override;
    void ModelToCad(double ModelX, double ModelY, double& X, double& Y) override;

    // While a run lasts, CadToModel takes the drawing's and the sheet's
    // mapping as they stood when it began: an engine translates every point
    // of every distance it measures, and nothing moves the drawing, the sheet
    // or its axis-net link while it recognises. Same results, without
    // finding the sheet and its link again for each point.
    class TTranslationRun {
    public:
        explicit TTranslationRun(TCaDistinguishBaseCommand& Command);
        ~TTranslationRun();
        TTranslationRun(const TTranslationRun&) = delete;
        TTranslationRun& operator=(const TTranslationRun&) = delete;

    private:
        TCaDistinguishBaseCommand& FCommand;
        bool FWasActive;
    };

    bool ImagePointToCad(double ImageX, double ImageY, double& X, double& Y) const;
    bool CadPointToImage(double X, double Y, double& ImageX, double& ImageY) const;
    // A model length in whole drawing units (halves to the even neighbour):
    // through the sheet's horizontal scale and the image's drawing scale, or
    // the length itself without a sheet.
    int ModelLengthToCad(double Length) const;
    double UpdateHorzScale();
    double UpdateVertScale();
    double GetHorzScale() const { return FHorzScale; }
    double GetVertScale() const { return FVertScale; }

    // "0" unless the options list answers: a whole-number option as decimal
    // text, or the sub-class of a label (possibly empty).
    void ReadSetting(int Kind, std::string_view Category, std::string_view Key, std::string& Text) const;
    // The pillar kind of a label: what the options of "柱" give it, else
    // "砼柱" when it holds "KZ" in any case, else "暗柱".
    std::string ReadPillarKind(std::string_view Name) const;
    // A whole-number option; 0 when it is missing.
    int ReadIntSetting(std::string_view Category, std::string_view Key) const;

    // Hides the entity's layer and lists it (a layer hidden twice is listed
    // twice); nothing without a sheet or a layer.
    void HideEntityLayer(const kvld::cad::TCadEntityHandle& Entity);
    // Shows every listed layer again, records its state in the sheet's layer
    // list, and empties the list.
    void ShowHiddenLayers();
    const std::vector<std::string>& GetHiddenLayers() const { return FHiddenLayers; }
    // Empties the list: its layers stay hidden.
    void ForgetHiddenLayers() { FHiddenLayers.clear(); }

    // The pick of a sample on the drawing by Engine: outside the work area
    // OutsideText is shown, nothing suitable NothingText; a picked entity's
    // layer is hidden, the engine bound to the drawing again and the view
    // focused. True when something was picked.
    bool PickLayerSample(TCaCADDistinguishBase& Engine, TCaImagePoint ImagePoint, const std::string& OutsideText,
                         const std::string& NothingText);

    void BuildSelectionMatrix();
    void FreeSelectionMatrix();
    // Ends the command through the view's mediator when it runs there, else
    // finishes it directly.
    void EndInView();

protected:
    // The view's mediator and proxy; Plan ones are the same objects when the
    // view is the plan view, else nullptr.
    void BindMediator(TCaBaseImageMediator* View, TCaImageMediator* Plan);
    void BindProxy(TCaBaseImageProxy* View, TCaImageProxy* Plan);

private:
    TCaBluePrint* CurrentSheet() const;
    TCaCadGraphic* Graphic() const;
    void Redraw();

    TCaBaseImageMediator* FViewMediator = nullptr;
    kvld::TRecognitionMediatorLink FMediatorLink;
    TCaBaseImageProxy* FViewProxy = nullptr;
    TCaImageMediator* FMediator = nullptr;
    TCaImageProxy* FImageProxy = nullptr;
    TCaCadImage* FCadImage = nullptr;
    TCaProject* FProject = nullptr;
    double FHorzScale = 1.0;
    double FVertScale = 1.0;
    // The mapping a translation run fixed: drawing to image, then through
    // the axis-net link's scales and reference point, else the command's
    // scales.
    struct TFixedTranslation {
        bool Active = false;
        kvld::cad::TCadMatrix ToImage;
        bool ThroughLink = false;
        double ScaleX = 1.0;
        double ScaleY = 1.0;
        double RefX = 0;
        double RefY = 0;
    };
    TFixedTranslation FFixed;
    // The names of the hidden layers, of the loading they were hidden in.
    std::vector<std::string> FHiddenLayers;
    std::uint64_t FHiddenGeneration = 0;
};
