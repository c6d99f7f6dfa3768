/*
 * Ties recognition commands to a view and translates points between drawing, image and model.
 * BindMediator and BindProxy store the view's objects, from which the sheet, the scales and the
 * CAD image come, so they must run before any translation. CadToModel goes from the drawing to the
 * image and then through the axis-net link or the plain scales; a TTranslationRun keeps that
 * mapping fixed for many points. HideEntityLayer and ShowHiddenLayers share a list of layer names
 * that counts for one loading of the drawing only.
 */
#include "BusiModel/Commands/CadRecognition/unCaDistinguishBaseCommand.h"

#include "BusiModel/CadRecognition/unCaCADDistinguishBase.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/BluePrint/unCaLayersItem.h"
#include "BusiModel/CadRecognition/unCADSettingList.h"
#include "BusiModel/BluePrint/kvldDrawingLayer.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <charconv>
#include <algorithm>

KVLD_DEFINE_CLASS(TCaDistinguishBaseCommand, TCaBaseCommand, nullptr, {})

using kvld::TDrawingLayer;

TCaBluePrint* kvld::TRecognitionMediatorLink::GetCurrentSheet() const
{
    return FMediator ? FMediator->GetBluePrint() : nullptr;
}

void kvld::TRecognitionMediatorLink::ImageToModel(double ImageX, double ImageY, double& ModelX, double& ModelY) const
{
    // Unbound, this leaves ModelX and ModelY as the caller set them. The mediator's function takes
    // its outputs first, hence the changed order.
    if (FMediator)
        FMediator->ImageToModel(ModelX, ModelY, ImageX, ImageY);
}

void kvld::TRecognitionMediatorLink::SetInteractionMode(std::uint8_t Mode)
{
    if (FMediator)
        FMediator->SetInteractionMode(Mode);
}

bool TCaDistinguishBaseCommand::Start()
{
    const bool started = TCaBaseCommand::Start();
    FProject = GetCurrentProject();
    // Set after the inherited start, so that 2 replaces whatever state that start left.
    SetState(2);
    return started;
}

bool TCaDistinguishBaseCommand::CanStart()
{
    IImageForm* view = GetImageForm();
    return view && view->CheckCadSheetFloorAxisNet();
}

void TCaDistinguishBaseCommand::MouseDown(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button != TCaMouseButton::Left)
        return;
    IImageForm* view = GetImageForm();
    if (!view)
        return;
    // The sheet is tested first, so a view without one gets the request to load it and not the
    // message about the kind of sheet.
    if (!CurrentSheet())
        view->ShowInfo(kLoadSheetFirst);
    else if (!FViewProxy || !dynamic_cast<TCaCadImage*>(FViewProxy->GetImage()))
        view->ShowInfo(kOnlyCadSheets);
}

void TCaDistinguishBaseCommand::SetMediator(TCaImageMediator* Mediator) { BindMediator(Mediator, Mediator); }

void TCaDistinguishBaseCommand::SetProxy(TCaImageProxy* Proxy) { BindProxy(Proxy, Proxy); }

void TCaDistinguishBaseCommand::BindMediator(TCaBaseImageMediator* View, TCaImageMediator* Plan)
{
    FViewMediator = View;
    FMediatorLink.Bind(View);
    FMediator = Plan;
    // CadToModel and ModelToCad use these stored scales, so a later change of the sheet or its
    // scales needs both updates again.
    UpdateHorzScale();
    UpdateVertScale();
}

void TCaDistinguishBaseCommand::BindProxy(TCaBaseImageProxy* View, TCaImageProxy* Plan)
{
    FViewProxy = View;
    FImageProxy = Plan;
    // The cast gives nullptr for a picture that is no CAD drawing. The pointer is taken once, so a
    // proxy that gets another image must be bound again.
    FCadImage = View ? dynamic_cast<TCaCadImage*>(View->GetImage()) : nullptr;
}

TCaProject* TCaDistinguishBaseCommand::GetCurrentProject() { return TCaBaseImageMediator::GetProject(); }

TCaBluePrint* TCaDistinguishBaseCommand::CurrentSheet() const
{
    return FViewMediator ? FViewMediator->GetBluePrint() : nullptr;
}

TCaCadGraphic* TCaDistinguishBaseCommand::Graphic() const { return FCadImage ? &FCadImage->GetCadGraphic() : nullptr; }

bool TCaDistinguishBaseCommand::ImagePointToCad(double ImageX, double ImageY, double& X, double& Y) const
{
    if (!FCadImage)
        return false;
    const kvld::cad::TCadPoint p = FCadImage->ImageToCad(ImageX, ImageY);
    X = p.X;
    Y = p.Y;
    return true;
}

bool TCaDistinguishBaseCommand::CadPointToImage(double X, double Y, double& ImageX, double& ImageY) const
{
    if (!FCadImage)
        return false;
    const kvld::cad::TCadPoint p = FCadImage->CadToImage(X, Y);
    ImageX = p.X;
    ImageY = p.Y;
    return true;
}

void TCaDistinguishBaseCommand::CadToImage(double X, double Y, double& ImageX, double& ImageY)
{
    CadPointToImage(X, Y, ImageX, ImageY);
}

TCaDistinguishBaseCommand::TTranslationRun::TTranslationRun(TCaDistinguishBaseCommand& Command)
    : FCommand(Command), FWasActive(Command.FFixed.Active)
{
    // A nested run keeps the mapping of the outer one. Without a CAD image no run becomes active,
    // and CadToModel goes on point by point.
    if (FWasActive || !Command.FCadImage)
        return;
    TFixedTranslation fixed;
    fixed.ToImage = Command.FCadImage->GetCadGraphic().CadToImageMatrix();
    TCaBluePrint* sheet = Command.CurrentSheet();
    TCaAxisNetListLink* link = Command.FViewMediator ? Command.FViewMediator->GetAxisNetListLink() : nullptr;
    fixed.ThroughLink = sheet && link && sheet->HasAxisNet();
    if (fixed.ThroughLink) {
        // A link without its sheet leaves the points as they were: that case
        // keeps the translation of each point.
        if (!dynamic_cast<ICaBluePrint*>(link->GetOwner()))
            return;
        fixed.ScaleX = link->GetScaleX();
        fixed.ScaleY = link->GetScaleY();
        fixed.RefX = link->GetRefX();
        fixed.RefY = link->GetRefY();
    }
    // Set only when the whole mapping has been read, so the early returns above never leave a
    // half-filled one in use.
    fixed.Active = true;
    Command.FFixed = fixed;
}

TCaDistinguishBaseCommand::TTranslationRun::~TTranslationRun()
{
    // Only the run that found the mapping inactive ends it; an inner run that ends must not take
    // it from the outer one.
    if (!FWasActive)
        FCommand.FFixed.Active = false;
}

void TCaDistinguishBaseCommand::CadToModel(double X, double Y, double& ModelX, double& ModelY)
{
    // With image.X 300, a link of ScaleX 2 and RefX 100 gives 2 * (300 - 100) = 400. Without a
    // link, an FHorzScale of 2 gives 600. Both branches must agree with the unfixed path below.
    if (FFixed.Active) {
        const kvld::cad::TCadPoint image = FFixed.ToImage.Apply({X, Y});
        if (FFixed.ThroughLink) {
            ModelX = FFixed.ScaleX * (image.X - FFixed.RefX);
            ModelY = FFixed.ScaleY * (image.Y - FFixed.RefY);
        } else {
            ModelX = image.X * FHorzScale;
            ModelY = image.Y * FVertScale;
        }
        return;
    }
    double imageX = 0;
    double imageY = 0;
    // Without a CAD image the model coordinates keep the caller's values.
    if (!CadPointToImage(X, Y, imageX, imageY))
        return;
    TCaBluePrint* sheet = CurrentSheet();
    // A sheet can only come from FViewMediator, so a non-null sheet also proves the mediator and
    // no further test is needed.
    if (sheet && FViewMediator->GetAxisNetListLink() && sheet->HasAxisNet()) {
        FViewMediator->ImageToModel(ModelX, ModelY, imageX, imageY);
        return;
    }
    ModelX = imageX * FHorzScale;
    ModelY = imageY * FVertScale;
}

void TCaDistinguishBaseCommand::ModelToCad(double ModelX, double ModelY, double& X, double& Y)
{
    double imageX = 0;
    double imageY = 0;
    TCaBluePrint* sheet = CurrentSheet();
    // The same condition as in CadToModel chooses the path, so that the two stay inverse to each
    // other. The plain path divides by the stored scales, which must therefore not be zero.
    if (sheet && FViewMediator->GetAxisNetListLink() && sheet->HasAxisNet()) {
        FViewMediator->ModelToImage(imageX, imageY, ModelX, ModelY);
    } else {
        imageX = ModelX / FHorzScale;
        imageY = ModelY / FVertScale;
    }
    ImagePointToCad(imageX, imageY, X, Y);
}

int TCaDistinguishBaseCommand::ModelLengthToCad(double Length) const
{
    double length = Length;
    if (TCaBluePrint* sheet = CurrentSheet()) {
        // A length of 3000 with a sheet scale of 10 and 2 pixels per unit gives 3000 / 10 / 2 =
        // 150. The scale is read from the sheet itself, not from FHorzScale.
        length /= sheet->GetHorzScale();
        if (FCadImage)
            length /= FCadImage->GetCadGraphic().GetPixelsPerUnit();
    }
    return static_cast<int>(kvld::Round(length));
}

double TCaDistinguishBaseCommand::UpdateHorzScale()
{
    TCaBluePrint* sheet = CurrentSheet();
    // Without a sheet the scale is 1, which makes image and model lengths equal.
    FHorzScale = sheet ? sheet->GetHorzScale() : 1.0;
    return FHorzScale;
}

double TCaDistinguishBaseCommand::UpdateVertScale()
{
    TCaBluePrint* sheet = CurrentSheet();
    FVertScale = sheet ? sheet->GetVertScale() : 1.0;
    return FVertScale;
}

void TCaDistinguishBaseCommand::ReadSetting(int Kind, std::string_view Category, std::string_view Key,
                                            std::string& Text) const
{
    // Set first, so a missing options list or an unknown Kind still gives a defined text:
    // ReadIntSetting makes 0 of it and ReadPillarKind takes it as no answer.
    Text = "0";
    const TCaCADSettingList* settings = kvld::CADSettingList();
    if (!settings)
        return;
    if (Kind == kvld::kReadIntSetting)
        Text = std::to_string(settings->GetIntValue(Category, Key));
    else if (Kind == kvld::kReadSubClassSetting)
        settings->GetSubClassForText(Category, Key, Text);
}

int TCaDistinguishBaseCommand::ReadIntSetting(std::string_view Category, std::string_view Key) const
{
    std::string text;
    ReadSetting(kvld::kReadIntSetting, Category, Key, text);
    int value = 0;
    // from_chars writes value only on success, so a text that does not begin with a number leaves
    // 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string TCaDistinguishBaseCommand::ReadPillarKind(std::string_view Name) const
{
    std::string kind;
    ReadSetting(kvld::kReadSubClassSetting, "柱", Name, kind);
    if (!kind.empty() && kind != "0")
        return kind;
    // When the options give nothing, "kz1" becomes "KZ1" and yields "砼柱", while "AZ1" yields "暗柱".
    return kvld::UpperCase(Name).find("KZ") != std::string::npos ? "砼柱" : "暗柱";
}

void TCaDistinguishBaseCommand::HideEntityLayer(const kvld::cad::TCadEntityHandle& Handle)
{
    TCaCadGraphic* graphic = Graphic();
    const kvld::cad::TCadEntity* entity = graphic ? graphic->Resolve(Handle) : nullptr;
    if (!entity || !CurrentSheet())
        return;
    const std::vector<kvld::cad::TCadLayer>& layers = graphic->GetDocument().Layers;
    // The entity holds its layer as an index into the document's layers; one outside that range
    // has no name to hide.
    if (entity->Layer < 0 || entity->Layer >= static_cast<int>(layers.size()))
        return;
    // Names listed during an earlier loading are dropped, or ShowHiddenLayers would apply them to
    // layers of the same name in the new drawing.
    if (FHiddenGeneration != graphic->GetGeneration()) {
        FHiddenLayers.clear();
        FHiddenGeneration = graphic->GetGeneration();
    }
    const std::string name = layers[entity->Layer].Name;
    graphic->SetLayerVisible(name, false);
    FHiddenLayers.push_back(name);
    Redraw();
}

void TCaDistinguishBaseCommand::ShowHiddenLayers()
{
    TCaBluePrint* sheet = CurrentSheet();
    // Without a sheet the list is kept, so a later call can still show the layers.
    if (!sheet)
        return;
    TCaCadGraphic* graphic = Graphic();
    // After another loading the names no longer apply: nothing is shown, but the list is emptied
    // all the same.
    if (graphic && FHiddenGeneration == graphic->GetGeneration())
        for (const std::string& name : FHiddenLayers) {
            graphic->SetLayerVisible(name, true);
            const auto& layers = graphic->GetDocument().Layers;
            // The layer is looked up after SetLayerVisible, so the sheet's list receives its state
            // after the change. A name the document does not hold is passed over.
            const auto layer = std::find_if(layers.begin(), layers.end(),
                                            [&](const kvld::cad::TCadLayer& L) { return L.Name == name; });
            if (layer != layers.end()) {
                const TDrawingLayer state(*layer);
                sheet->GetLayerList().UpdateFromCadLayer(&state);
            }
        }
    FHiddenLayers.clear();
    Redraw();
}

void TCaDistinguishBaseCommand::Redraw()
{
    // The cached picture is given up before the refresh, which could otherwise paint the old
    // layers again.
    if (FViewProxy)
        FViewProxy->InvalidateCache();
    if (IImageForm* view = GetImageForm())
        view->RefreshAll();
}

void TCaDistinguishBaseCommand::BuildSelectionMatrix()
{
    if (TCaCadGraphic* graphic = Graphic())
        graphic->BuildSelectionMatrix();
}

void TCaDistinguishBaseCommand::FreeSelectionMatrix()
{
    if (TCaCadGraphic* graphic = Graphic())
        graphic->ResetSelectionMatrix();
}

void TCaDistinguishBaseCommand::EndInView()
{
    TCaBaseImageMediator* mediator = GetViewMediator();
    if (mediator && mediator->GetCurrentCommand() == this)
        mediator->EndCurrentCommand();
    else
        Finish();
}

bool TCaDistinguishBaseCommand::PickLayerSample(TCaCADDistinguishBase& Engine, TCaImagePoint ImagePoint,
                                                const std::string& OutsideText, const std::string& NothingText)
{
    IImageForm* view = GetImageForm();
    double x = 0;
    double y = 0;
    ImagePointToCad(ImagePoint.X, ImagePoint.Y, x, y);
    // The work area is tested before the pick, so a click outside gets its own message. Both
    // refusals return before any layer is hidden, and without a view they stay silent but still
    // give false.
    if (!Engine.IsPointInWorkArea(x, y)) {
        if (view)
            view->ShowInfo(OutsideText);
        return false;
    }
    const std::optional<kvld::cad::TCadEntityHandle> picked = Engine.PickSample(x, y);
    if (!picked) {
        if (view)
            view->ShowInfo(NothingText);
        return false;
    }
    HideEntityLayer(*picked);
    Engine.SetCadImage(GetCadImage());
    if (view)
        view->FocusView();
    return true;
}
