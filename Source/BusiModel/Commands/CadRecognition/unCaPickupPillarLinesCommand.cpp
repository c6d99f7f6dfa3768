#include "BusiModel/Commands/CadRecognition/unCaPickupPillarLinesCommand.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Cad/kvldCadEntityClass.h"
#include "BusiModel/CadRecognition/kvldRecognitionEntities.h"
#include "BusiModel/CadRecognition/unCaWallDistinguish.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaPickupPillarLinesCommand, TCaDistinguishBaseCommand,
                  kvld::NewCommandObject<TCaPickupPillarLinesCommand>, {})
KVLD_DEFINE_CLASS(TCaPickupPillarTextCommand, TCaDistinguishBaseCommand,
                  kvld::NewCommandObject<TCaPickupPillarTextCommand>, {})

using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityHandle;

namespace {

constexpr const char* kLineHints[] = {"点击鼠标左键提取柱边线,右键结束/Esc取消！",
                                      "点击鼠标左键提取桩/承台边线,右键结束/Esc取消！",
                                      "点击鼠标左键提取独立基础边线,右键结束/Esc取消！"};
constexpr const char* kMissingLine[] = {"请选中柱边线！", "请选中桩承台边线！", "请选中独立基础边线！"};
constexpr const char* kTextHints[] = {"点击鼠标左键提取柱标识,右键结束/Esc取消！",
                                      "点击鼠标左键提取桩承台名称,右键结束/Esc取消！",
                                      "点击鼠标左键提取独立基础标识,右键结束/Esc取消！"};
constexpr const char* kMissingText[] = {"请选中柱标识！", "请选中桩承台名称！", "请选中独立基础标识！"};
constexpr int kPileVertices = 40;
constexpr double kThinPolyline = 5;

void Warn(const char* Text) { kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, Text, "提示"); }

const char* ByMode(const char* const (&Texts)[3], unsigned char Mode) { return Texts[Mode < 3 ? Mode : 0]; }

bool IsText(const TCadEntity& E) { return kvld::IsCadEntityOf(E, "TsgDXFText"); }

bool IsPile(const TCadEntity& E)
{
    return kvld::IsCadEntityOf(E, "TsgDXFCircle") ||
           (kvld::IsCadEntityOf(E, "TsgDXFLWPolyline") && E.Points.size() > static_cast<std::size_t>(kPileVertices));
}

bool TakeAny(const TCadEntity&) { return true; }
bool TakeNoNumber(const TCadEntity& E) { return !kvld::IsNumberLabel(E); }

double Length(const GLineSeg& S) { return std::hypot(S.P1.X - S.P0.X, S.P1.Y - S.P0.Y); }

// The end with the smaller X first; with X equal within 0.1 the smaller Y.
GLineSeg Ordered(GLineSeg S)
{
    const bool swap = std::abs(S.P0.X - S.P1.X) <= 0.1 ? S.P1.Y < S.P0.Y : S.P1.X < S.P0.X;
    if (swap)
        std::swap(S.P0, S.P1);
    return S;
}

} // namespace

bool kvld::IsNumberLabel(const TCadEntity& Entity)
{
    double value = 0;
    return IsText(Entity) && TryStrToFloat(Entity.Text, value);
}

namespace kvld {

void TPillarPickupCommand::Bind(TPillarExtraction* Extraction, unsigned char Mode, bool ShowExtracted)
{
    FExtraction = Extraction;
    FMode = Mode;
    FShowExtracted = ShowExtracted;
}

bool TPillarPickupCommand::DoStart()
{
    const bool started = TCaDistinguishBaseCommand::DoStart();
    BuildSelectionMatrix();
    FConfirmed = false;
    return started;
}

bool TPillarPickupCommand::DoFinish()
{
    const bool finished = TCaDistinguishBaseCommand::DoFinish();
    ClearRun();
    if (!FConfirmed) {
        DiscardRun();
        ShowHiddenLayers();
    } else if (FShowExtracted) {
        ShowHiddenLayers();
    }
    FConfirmed = false;
    FreeSelectionMatrix();
    if (TCaImageMediator* mediator = GetMediator())
        mediator->ClearSnapPoint();
    return finished;
}

const TCadEntity* TPillarPickupCommand::PickedEntity(TCaImagePoint ImagePoint, const char* const (&Missing)[3],
                                                     TCadEntityHandle& Handle) const
{
    TCaCadImage* image = GetCadImage();
    double x = 0;
    double y = 0;
    if (!image || !ImagePointToCad(ImagePoint.X, ImagePoint.Y, x, y))
        return nullptr;
    TCaCadGraphic& graphic = image->GetCadGraphic();
    if (!graphic.IsLoaded())
        throw std::runtime_error("CAD Image Not Loading!");
    const std::optional<TCadEntityHandle> at = graphic.EntityAt(x, y);
    const TCadEntity* entity = at ? graphic.Resolve(*at) : nullptr;
    if (!entity) {
        Warn(ByMode(Missing, FMode));
        return nullptr;
    }
    if (!graphic.IsPointInWorkArea(x, y)) {
        Warn(kPickInWorkArea);
        return nullptr;
    }
    Handle = *at;
    return entity;
}

void TPillarPickupCommand::CollectOnLayer(const TCadEntityHandle& Handle, TCadEntityList& List,
                                          bool (*Take)(const TCadEntity&), TCadEntityList* Lines)
{
    TCaCadImage* image = GetCadImage();
    if (!image)
        return;
    TCaCadGraphic& graphic = image->GetCadGraphic();
    const TCadEntity* picked = graphic.Resolve(Handle);
    if (!picked)
        return;
    const cad::TCadDocument& document = graphic.GetDocument();
    const auto layerName = [&](const TCadEntity& E) -> std::string_view {
        return E.Layer >= 0 && E.Layer < static_cast<int>(document.Layers.size()) ? document.Layers[E.Layer].Name
                                                                                   : std::string_view();
    };
    const std::string_view layer = layerName(*picked);
    const std::string_view name = cad::CadClassOf(*picked).Name;
    List.Sync(graphic.GetGeneration());
    List.Add(Handle);
    for (std::size_t i = 0; i < document.Entities.size(); ++i) {
        const TCadEntity& e = document.Entities[i];
        if (!graphic.IsEntityVisible(i) || !SameText(layerName(e), layer) || !graphic.IsBoxInWorkArea(e.Extents))
            continue;
        if (Lines && cad::CadClassOf(e).Name == "TsgDXFLine")
            Lines->Add(graphic.HandleOf(-1, i));
        if (cad::CadClassOf(e).Name == name && Take(e))
            List.Add(graphic.HandleOf(-1, i));
    }
}

void TPillarPickupCommand::Confirm()
{
    FConfirmed = true;
    Execute();
}

} // namespace kvld

void TCaPickupPillarLinesCommand::SetMode(unsigned char Mode)
{
    FMode = Mode;
    if (Mode == kvld::kExtractPillars) {
        std::string text;
        ReadSetting(kvld::kReadIntSetting, "柱", "CADPillarMaxLength", text);
        FMaxEdgeLength = kvld::StrToFloatDef(text, 0);
    } else {
        FMaxEdgeLength = Mode == kvld::kExtractPileCaps ? 3000 : 5000;
    }
}

void TCaPickupPillarLinesCommand::GetHint(std::string& Hint) { Hint = ByMode(kLineHints, FMode); }

void TCaPickupPillarLinesCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Right) {
        FRightX = X;
        FRightY = Y;
        return;
    }
    TCaDistinguishBaseCommand::MouseDown(Button, Shift, X, Y, ImagePoint);
    TCadEntityHandle handle;
    const TCadEntity* entity = Button == TCaMouseButton::Left ? PickedEntity(ImagePoint, kMissingLine, handle) : nullptr;
    if (!entity)
        return;
    const bool line = kvld::cad::CadClassOf(*entity).Name == std::string_view("TsgDXFLine");
    const bool circle = kvld::IsCadEntityOf(*entity, "TsgDXFCircle");
    const bool lightPolyline = kvld::IsCadEntityOf(*entity, "TsgDXFLWPolyline") &&
                               (FMode != kvld::kExtractPileCaps || entity->Width < kThinPolyline);
    if (!line && !circle && !lightPolyline) {
        Warn(ByMode(kMissingLine, FMode));
        return;
    }
    CollectLike(handle);
    HideEntityLayer(handle);
}

void TCaPickupPillarLinesCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    if (Button == TCaMouseButton::Right && X == FRightX && Y == FRightY)
        Confirm();
}

void TCaPickupPillarLinesCommand::CollectLike(const TCadEntityHandle& Entity)
{
    TCaCadImage* image = GetCadImage();
    const TCadEntity* entity = image ? image->GetCadGraphic().Resolve(Entity) : nullptr;
    if (!entity || !FExtraction)
        return;
    if (FMode != kvld::kExtractPileCaps) {
        CollectOnLayer(Entity, FRun, &TakeAny, nullptr);
        return;
    }
    // Pile caps: the piles among the collected go to the pile list.
    kvld::TCadEntityList collected;
    CollectOnLayer(Entity, collected, &TakeAny, nullptr);
    const TCaCadGraphic& graphic = image->GetCadGraphic();
    for (const TCadEntityHandle& h : collected) {
        const TCadEntity* e = graphic.Resolve(h);
        (e && IsPile(*e) ? FExtraction->Piles : FRun).Add(h);
    }
}

bool TCaPickupPillarLinesCommand::DoExecute()
{
    ForgetHiddenLayers();
    if (FExtraction) {
        for (const TCadEntityHandle& h : FRun)
            FExtraction->Edges.Add(h);
        BuildSegments();
        FExtraction->EdgeSegments = FSegments;
        FExtraction->TooManySegments = FTooManySegments;
    }
    SetState(3);
    return true;
}

void TCaPickupPillarLinesCommand::BuildSegments()
{
    FSegments.clear();
    FTooManySegments = false;
    TCaCadImage* image = GetCadImage();
    if (!image || !FExtraction)
        return;
    const TCaCadGraphic& graphic = image->GetCadGraphic();
    std::vector<GLineSeg> segments;
    for (const TCadEntityHandle& h : FExtraction->Edges) {
        const TCadEntity* e = graphic.Resolve(h);
        if (!e || e->Points.size() < 2)
            continue;
        if (e->Kind == kvld::cad::TCadEntityKind::Line) {
            const GLineSeg s{kvld::PlanPoint(e->Points[0]), kvld::PlanPoint(e->Points[1])};
            if (Length(s) > kShortestPiece)
                segments.push_back(Ordered(s));
        } else if (e->Kind == kvld::cad::TCadEntityKind::Polyline) {
            for (std::size_t i = 1; i < e->Points.size(); ++i) {
                const GLineSeg s{kvld::PlanPoint(e->Points[i - 1]), kvld::PlanPoint(e->Points[i])};
                if (Length(s) > kShortestPolylineEdge)
                    segments.push_back(Ordered(s));
            }
            const GLineSeg closing{kvld::PlanPoint(e->Points.back()), kvld::PlanPoint(e->Points.front())};
            if (Length(closing) > kShortestPiece)
                segments.push_back(Ordered(closing));
        }
    }
    FTooManySegments = segments.size() > static_cast<std::size_t>(kMaxSegments);
    std::vector<GLineSeg> pieces;
    SplitSegmentsAtIntersections(segments, pieces, kMaxSegments);
    for (const GLineSeg& s : pieces)
        if (Length(s) < FMaxEdgeLength && Length(s) > kShortestPiece)
            FSegments.push_back(s);
}

void TCaPickupPillarLinesCommand::DiscardRun()
{
    if (FExtraction)
        FExtraction->Piles.Clear();
}

void TCaPickupPillarTextCommand::GetHint(std::string& Hint) { Hint = ByMode(kTextHints, FMode); }

void TCaPickupPillarTextCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Left)
        return;
    TCaDistinguishBaseCommand::MouseDown(Button, Shift, X, Y, ImagePoint);
    TCadEntityHandle handle;
    const TCadEntity* entity = PickedEntity(ImagePoint, kMissingText, handle);
    if (!entity)
        return;
    if (!IsText(*entity) || kvld::IsNumberLabel(*entity)) {
        Warn(ByMode(kMissingText, FMode));
        return;
    }
    CollectLike(handle);
    HideEntityLayer(handle);
}

void TCaPickupPillarTextCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button == TCaMouseButton::Right)
        Confirm();
}

void TCaPickupPillarTextCommand::CollectLike(const TCadEntityHandle& Entity)
{
    CollectOnLayer(Entity, FRun, &TakeNoNumber, &FRunLines);
}

bool TCaPickupPillarTextCommand::DoExecute()
{
    ForgetHiddenLayers();
    if (FExtraction) {
        for (const TCadEntityHandle& h : FRun)
            FExtraction->Labels.Add(h);
        for (const TCadEntityHandle& h : FRunLines)
            FExtraction->LabelLayerLines.Add(h);
    }
    SetState(3);
    return true;
}

void TCaPickupPillarTextCommand::ClearRun()
{
    FRun.Clear();
    FRunLines.Clear();
}
