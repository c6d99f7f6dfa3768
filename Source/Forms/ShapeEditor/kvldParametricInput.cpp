/*
 * Moves texts between an atlas drawing and the atlas entries of the current hand-entered
 * component, matching the two by CAD handle. FillDrawingTexts writes entry values into the
 * drawing, and ReadBackTexts carries the texts of the editable layer the other way. A popup edit
 * goes through BeginPick and then TakePicked, which changes just the drawing and raises FModified.
 * The entries receive such edits later through TakeBack, from Choose after a confirmation, from
 * AtlasChosen or from Store.
 */
#include "Forms/ShapeEditor/kvldParametricInput.h"

#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaBaseAtlas.h"
#include "BusiModel/Params/unCaInputCompSteelInfo.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "Forms/ShapeEditor/kvldAtlas.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace kvld {

namespace {

constexpr std::string_view kEditableLayer = "可编辑";
constexpr std::string_view kSaveQuestion = "是否保存对图集的修改？";

// The handle as the atlas keys its entries: the low 32 bits, signed.
int AtlasHandleOf(const cad::TCadEntity& Entity)
{
    // A temporary picture text does the conversion, so the handle rule stays in AtlasHandle alone.
    return TAtlasPictureText{TAtlasPictureText::TKind::Text, Entity.Handle, {}, {}, {}}.AtlasHandle();
}

// The steel entry's handle when it is a whole number above 0.
std::optional<int> SteelHandle(const TCaInputCompSteelInfo& Entry)
{
    int handle = 0;
    // A handle that is no number, or is 0 or negative, binds the entry to no text.
    if (TryStrToInt(Entry.GetCadHandle(), handle) && handle > 0)
        return handle;
    return std::nullopt;
}

} // namespace

void TParametricInput::SetCurrent(TCaManualInputComp* Component)
{
    FCurrent = Component;
    FModified = false;
    // A picked index refers to the drawing shown so far and must not be applied to another
    // component's.
    FPickedIndex.reset();
}

std::filesystem::path TParametricInput::DrawingFile() const
{
    const TCaBaseAtlas* atlas = FCurrent ? FCurrent->GetAtlas() : nullptr;
    if (!atlas || atlas->GetCADFileName().empty())
        return {};
    return TAtlasChooser::PictureFile(*atlas);
}

bool TParametricInput::IsText(const cad::TCadEntity& Entity)
{
    return Entity.Kind == cad::TCadEntityKind::Text && Entity.Record == cad::TCadRecord::Plain;
}

std::optional<std::size_t> TParametricInput::FindEntityByHandle(const TCaCadGraphic* Graphic, int Handle)
{
    if (!Graphic || !Graphic->IsLoaded() || Handle <= 0)
        return std::nullopt;
    const std::vector<cad::TCadEntity>& entities = Graphic->GetDocument().Entities;
    // A linear search where the first match wins, the same choice FillDrawingTexts makes among
    // duplicate handles.
    for (std::size_t i = 0; i < entities.size(); ++i)
        if (AtlasHandleOf(entities[i]) == Handle)
            return i;
    return std::nullopt;
}

void TParametricInput::FillDrawingTexts(TCaCadGraphic* Graphic) const
{
    if (!FCurrent || !Graphic || !Graphic->IsLoaded())
        return;
    TCaBaseAtlas* atlas = FCurrent->GetAtlas();
    if (!atlas)
        return;
    // One pass over the drawing for the first entity of each handle, and one
    // rebuild of the drawing's boxes for all texts.
    const std::vector<cad::TCadEntity>& entities = Graphic->GetDocument().Entities;
    std::unordered_map<int, std::size_t> byHandle;
    // try_emplace leaves an existing key alone, so the lowest entity index stays when handles
    // repeat.
    for (std::size_t i = 0; i < entities.size(); ++i)
        byHandle.try_emplace(AtlasHandleOf(entities[i]), i);
    // Keyed by entity index, so a text named by two entries is replaced once. The steel entries
    // are shown after the parameters and win in that case.
    std::unordered_map<std::size_t, std::string> texts;
    const auto show = [&](int Handle, std::string Value) {
        const auto found = Handle > 0 ? byHandle.find(Handle) : byHandle.end();
        if (found != byHandle.end() && IsText(entities[found->second]))
            texts[found->second] = std::move(Value);
    };
    TCaAtlasParamList& params = atlas->GetAtlasParamList();
    for (int i = 0; i < params.GetCount(); ++i)
        show(params.EntryAt(i)->GetCadHandle(), params.EntryAt(i)->GetValueText());
    TCaInputCompSteelInfoList& steels = atlas->GetSteelInfoList();
    for (int i = 0; i < steels.GetCount(); ++i)
        if (const std::optional<int> handle = SteelHandle(*steels.EntryAt(i)))
            show(*handle, steels.EntryAt(i)->GetSteelInfo());
    std::vector<std::pair<std::size_t, cad::TCadEntity>> changed;
    // Texts that already show their value are left out; when none differs, the drawing is not
    // touched at all.
    for (auto& [index, text] : texts)
        if (entities[index].Text != text) {
            // The document's entities are read through a const reference, so a copy is altered and
            // handed over in one batch.
            cad::TCadEntity entity = entities[index];
            entity.Text = std::move(text);
            changed.emplace_back(index, std::move(entity));
        }
    if (!changed.empty())
        Graphic->ReplaceEntities(std::move(changed));
}

void TParametricInput::ReadBackTexts(const TCaCadGraphic* Graphic) const
{
    if (!FCurrent || !FCurrent->GetAtlas() || !Graphic || !Graphic->IsLoaded())
        return;
    const std::vector<cad::TCadEntity>& entities = Graphic->GetDocument().Entities;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        if (!IsText(entities[i]))
            continue;
        const cad::TCadLayer* layer = Graphic->LayerOfEntity(i);
        if (!layer || layer->Name != kEditableLayer)
            continue;
        // An entry found under the handle is either a parameter or a steel entry; for anything
        // else, null included, both casts fail and the text stays in the drawing only.
        TObject* entry = FCurrent->FindAtlasItem(AtlasHandleOf(entities[i]));
        if (auto* param = dynamic_cast<TCaAtlasParam*>(entry))
            param->SetValueText(entities[i].Text);
        else if (auto* steel = dynamic_cast<TCaInputCompSteelInfo*>(entry))
            steel->SetSteelInfo(entities[i].Text);
    }
}

void TParametricInput::TakeBack(const TCaCadGraphic* Graphic)
{
    // FCurrent must be set here: ReadBackTexts tolerates its absence, but the next line
    // dereferences it. The three callers test it first.
    ReadBackTexts(Graphic);
    FCurrent->SetAtlasChanged(true);
}

bool TParametricInput::Choose(TCaManualInputComp* Component, const TCaCadGraphic* Graphic)
{
    if (!Component) {
        SetCurrent(nullptr);
        return true;
    }
    // Choosing the same component again keeps its pending edits and asks nothing.
    if (Component == FCurrent)
        return false;
    // Taking back has to happen before SetCurrent, because it writes into the component that is
    // still current. On a refusal SetCurrent drops the modified mark and the entries keep their
    // old values.
    if (FModified && FCurrent &&
        Notifier().ShowMessage(TMessageKind::Confirmation, kSaveQuestion, "确认"))
        TakeBack(Graphic);
    SetCurrent(Component);
    return true;
}

void TParametricInput::AtlasChosen(const TCaCadGraphic* Graphic)
{
    if (FCurrent)
        TakeBack(Graphic);
}

TAtlasPictureText* TParametricInput::BeginPick(const TCaCadGraphic& Graphic, std::size_t Index)
{
    // Cleared first, so that a failed pick leaves nothing for TakePicked to write.
    FPickedIndex.reset();
    const std::vector<cad::TCadEntity>& entities = Graphic.GetDocument().Entities;
    if (Index >= entities.size() || !IsText(entities[Index]))
        return nullptr;
    const cad::TCadEntity& entity = entities[Index];
    const cad::TCadLayer* layer = Graphic.LayerOfEntity(Index);
    FPicked = {TAtlasPictureText::TKind::Text, entity.Handle, layer ? layer->Name : std::string(), entity.Text, {}};
    FPickedIndex = Index;
    // The index is valid only for this state of the drawing; TakePicked compares the generation
    // before using it.
    FPickedGeneration = Graphic.GetGeneration();
    return &FPicked;
}

void TParametricInput::TakePicked(TCaCadGraphic& Graphic)
{
    const std::vector<cad::TCadEntity>& entities = Graphic.GetDocument().Entities;
    if (!FPickedIndex || Graphic.GetGeneration() != FPickedGeneration || *FPickedIndex >= entities.size())
        return;
    cad::TCadEntity entity = entities[*FPickedIndex];
    // FPicked is the object the popup received from BeginPick, so its text now holds what the
    // popup wrote.
    entity.Text = FPicked.FText;
    Graphic.ReplaceEntity(*FPickedIndex, std::move(entity));
    FModified = true;
}

void TParametricInput::Store(const TCaCadGraphic* Graphic)
{
    FDone = true;
    // Texts go into the entries before the notification and the calculations below, which would
    // otherwise run on the old values.
    if (FModified && FCurrent)
        TakeBack(Graphic);
    if (FCurrent) {
        SendChangeNotify(FCurrent, 1, 31);
        FCurrent->InvalidateQty(nullptr, 0);
    }
    // Both calculations run even when no component is current or nothing was modified.
    FCalc.CalcPendingAtlasSteel();
    FCalc.RecalcAtlasParams();
}

} // namespace kvld
