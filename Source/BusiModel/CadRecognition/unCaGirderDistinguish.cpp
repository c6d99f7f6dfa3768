#include "BusiModel/CadRecognition/unCaGirderDistinguish.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/CadRecognition/kvldRecognitionEntities.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldAsciiCase.h"

using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityHandle;
using kvld::cad::TCadEntityKind;
using kvld::cad::TCadRecord;

KVLD_DEFINE_CLASS(TCaGirderDistinguish, TCaCADDistinguishBase, nullptr, {})

namespace {

// A single-line text, or a paragraph text, which is read as its plain lines.
bool IsPlainText(const TCadEntity& Entity)
{
    return Entity.Kind == TCadEntityKind::Text &&
           (Entity.Record == TCadRecord::Plain || Entity.Record == TCadRecord::MText);
}
bool IsEdgeKind(const TCadEntity& Entity)
{
    return Entity.Kind == TCadEntityKind::Line ||
           (Entity.Kind == TCadEntityKind::Polyline && Entity.Record == TCadRecord::LwPolyline);
}

bool SameLayer(const kvld::cad::TCadDocument& Document, const TCadEntity& A, const TCadEntity& B)
{
    const auto name = [&](const TCadEntity& E) -> std::string_view {
        return E.Layer >= 0 && E.Layer < static_cast<int>(Document.Layers.size())
                   ? std::string_view(Document.Layers[static_cast<std::size_t>(E.Layer)].Name)
                   : std::string_view();
    };
    return kvld::SameText(name(A), name(B));
}

} // namespace

TCaGirderDistinguish::TCaGirderDistinguish(TObject* Command) : TCaCADDistinguishBase(Command) { EnsureList(); }

TCaGirderDistinguish::~TCaGirderDistinguish() = default;

void TCaGirderDistinguish::EnsureList()
{
    if (FList)
        return;
    FList = std::make_unique<kvld::girder::TCaDistinguishList>(this);
    FList->SetTranslation(GetCoordTranslation());
}

void TCaGirderDistinguish::FreeList() { FList.reset(); }

kvld::girder::TCaDistinguishList& TCaGirderDistinguish::EnsuredList()
{
    EnsureList();
    return *FList;
}

void TCaGirderDistinguish::SetMaxWidth(int Value) { EnsuredList().SetMaxWidth(Value); }

void TCaGirderDistinguish::SetLeaderExtend(int Value) { EnsuredList().SetLeaderExtend(Value); }

void TCaGirderDistinguish::SetSupportExtend(int Value) { EnsuredList().SetSupportExtend(Value); }

void TCaGirderDistinguish::SetBeamExtend(int Value) { EnsuredList().SetBeamExtend(Value); }

std::optional<TCadEntityHandle> TCaGirderDistinguish::PickEntity(double X, double Y)
{
    // The selection matrix knows nothing of the work area: outside it nothing is picked.
    if (!GetCADDrawing() || !IsPointInWorkArea(X, Y))
        return std::nullopt;
    std::optional<TCadEntityHandle> hit = EntityAt(X, Y);
    if (!hit)
        hit = PickLineAt(X, Y);
    if (!hit)
        hit = PickTextAt(X, Y);
    const TCadEntity* entity = hit ? Entity(*hit) : nullptr;
    if (!entity)
        return std::nullopt;
    EnsureList();
    if (IsEdgeKind(*entity)) {
        if (HasTextOnLayer(*hit, kvld::kCadModelSpace)) {
            // Texts on the layer make it a label layer: its lines are leaders.
            CollectLayerLines(*hit, kModelSpaceLines);
            CollectTextsOnLayer(*hit, kvld::kCadModelSpace, true, &FList->GetLabelTexts());
        } else {
            CollectLikeEntities(*hit, kvld::kCadModelSpace, true, &FList->GetEdgeEntities());
            FList->GetEdgeEntities().Add(*hit);
        }
        return hit;
    }
    if (IsPlainText(*entity)) {
        CollectLikeEntities(*hit, kvld::kCadModelSpace, true, &FList->GetLabelTexts());
        FList->GetLabelTexts().Add(*hit);
        CollectLayerLines(*hit, kModelSpaceLines);
        return hit;
    }
    return std::nullopt;
}

void TCaGirderDistinguish::GetTextInRect(const kvld::TCadRect&, std::string& Text) { Text.clear(); }

std::optional<TCadEntityHandle> TCaGirderDistinguish::PickLineAt(double X, double Y) const
{
    const kvld::cad::TCadDocument* document = GetCADDrawing();
    if (!document || !IsPointInWorkArea(X, Y))
        return std::nullopt;
    const TCaCadGraphic& graphic = *Graphic();
    double bestLine = kLinePickReach;
    double bestArea = 1.7e308;
    std::optional<TCadEntityHandle> found;
    for (std::size_t i = 0; i < document->Entities.size(); ++i) {
        const TCadEntity& e = document->Entities[i];
        if (!graphic.IsEntityVisible(i) || !graphic.IsBoxInWorkArea(e.Extents))
            continue;
        if (e.Kind == TCadEntityKind::Line && e.Points.size() >= 2) {
            GPointF nearest;
            const double d = GetPointSegmentDistance(
                {X, Y}, {kvld::PlanPoint(e.Points[0]), kvld::PlanPoint(e.Points[1])}, nearest);
            if (d < bestLine) {
                bestLine = d;
                found = graphic.HandleOf(-1, i);
            }
        } else if (IsPlainText(e) && IsPointInGrownBox(e.Extents, X, Y) && BoxArea(e.Extents) < bestArea) {
            bestArea = BoxArea(e.Extents);
            found = graphic.HandleOf(-1, i);
        }
    }
    return found;
}

std::optional<TCadEntityHandle> TCaGirderDistinguish::PickTextAt(double X, double Y) const
{
    return SmallestTextAt(X, Y);
}

void TCaGirderDistinguish::CollectLayerLines(const TCadEntityHandle& Sample, int Kind)
{
    const kvld::cad::TCadDocument* document = GetCADDrawing();
    const TCadEntity* sample = Entity(Sample);
    if (!FList || !document || !sample)
        return;
    const TCaCadGraphic& graphic = *Graphic();
    if (Kind == kModelSpaceLines) {
        for (std::size_t i = 0; i < document->Entities.size(); ++i) {
            const TCadEntity& e = document->Entities[i];
            if (graphic.IsEntityVisible(i) && graphic.IsBoxInWorkArea(e.Extents) &&
                (e.Kind == TCadEntityKind::Line || e.Kind == TCadEntityKind::Polyline) &&
                SameLayer(*document, *sample, e))
                FList->AddLeaderLine(graphic.HandleOf(-1, i));
        }
        return;
    }
    if (Kind != kBlockLines)
        return;
    for (std::size_t b = 0; b < document->Blocks.size(); ++b) {
        const kvld::cad::TCadBlock& block = document->Blocks[b];
        if (!graphic.IsBoxInWorkArea(block.Extents))
            continue;
        for (std::size_t i = 0; i < block.Entities.size(); ++i) {
            const TCadEntity& e = block.Entities[i];
            if (e.Visible && e.Kind == TCadEntityKind::Line && SameLayer(*document, *sample, e))
                FList->AddLeaderLine(graphic.HandleOf(static_cast<int>(b), i));
        }
    }
}

int TCaGirderDistinguish::GetEdgeLineCount() const
{
    return FList ? static_cast<int>(FList->GetEdgeEntities().Count()) : 0;
}

int TCaGirderDistinguish::GetLabelTextCount() const
{
    return FList ? static_cast<int>(FList->GetLabelTexts().Count()) : 0;
}

void TCaGirderDistinguish::Recognize()
{
    EnsureList();
    FList->Run();
}

const std::vector<std::unique_ptr<kvld::girder::TCaGirderObject>>& TCaGirderDistinguish::GetGirders() const
{
    static const std::vector<std::unique_ptr<kvld::girder::TCaGirderObject>> none;
    return FList ? FList->GetGirders() : none;
}

const std::vector<std::unique_ptr<kvld::girder::TCaCADGirderSet>>& TCaGirderDistinguish::GetGirderSets() const
{
    static const std::vector<std::unique_ptr<kvld::girder::TCaCADGirderSet>> none;
    return FList ? FList->GetGirderSets() : none;
}

void TCaGirderDistinguish::ParseGirderLabel(const kvld::girder::TCaGirderObject& Girder, std::string& Name,
                                            bool& HasSize, TCaGirderLable& Lable, int& Height, int& Width,
                                            std::string& Notation) const
{
    Name.clear();
    Notation.clear();
    HasSize = false;
    Height = 0;
    Width = 0;
    if (!FList)
        return;
    for (const kvld::girder::TGirderLabel& label : Girder.Labels)
        if (const auto* leader = std::get_if<kvld::girder::TDirectLine*>(&label))
            FList->ParseLeaderLabel(**leader, Name, HasSize, Lable, Height, Width, Notation);
}
