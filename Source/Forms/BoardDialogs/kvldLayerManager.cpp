/*
 * Edits copies of a sheet's layer records and writes them to the drawing and the records when the
 * user confirms. InitLayers binds the sheet and its graphic and fills the copies; switches and
 * colour choices then change the copies and end in Refresh, which recomputes the all-visible state
 * and calls the listener. Sorting is the exception: it reorders the sheet's records at once and
 * copies them again. BtnOKClick runs ApplyLayer over the copies.
 */
#include "Forms/BoardDialogs/kvldLayerManager.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

namespace kvld {

TLayerManager::TLayerManager() : FLayers(MakeObject<TCaLayersItemList>()) {}

bool TLayerManager::InitLayers(TCaImageProxy* Proxy)
{
    // A null Proxy gives a null sheet and leaves here, so Proxy can be used unchecked below.
    TCaBluePrint* sheet = Proxy ? Proxy->GetCurrentSheet() : nullptr;
    if (!sheet || !sheet->IsCadFile())
        return false;
    auto* picture = dynamic_cast<TCaCadImage*>(Proxy->GetImage());
    if (!picture)
        return false;
    // Both pointers are set after the last check, so a failed call keeps the previous binding and
    // list.
    FSheet = sheet;
    FGraphic = &picture->GetCadGraphic();
    RefillLayers();
    return true;
}

void TLayerManager::RefillLayers()
{
    FLayers->Clear();
    if (FSheet)
        FLayers->Assign(&FSheet->GetLayerList());
    Refresh();
}

void TLayerManager::Refresh()
{
    // Starts true and falls on the first hidden layer, so an empty list counts as all visible.
    FAllVisible = true;
    for (int i = 0; i < FLayers->GetCount(); ++i)
        if (const TCaLayersItem* layer = FLayers->GetLayer(i); layer && !layer->GetVisible())
            FAllVisible = false;
    if (OnRefresh)
        OnRefresh();
}

int TLayerManager::HitColumn(bool HasItem, int Left, const std::vector<int>& Widths, int X)
{
    if (!HasItem)
        return -1;
    int left = Left;
    for (int column = 0; column < static_cast<int>(Widths.size()); ++column) {
        const int right = left + Widths[static_cast<std::size_t>(column)];
        // Both edges are excluded: with Left 0 and widths 50 and 60, X = 50 lies in no column and
        // X = 51 in column 1.
        if (left < X && X < right)
            return column;
        left = right;
    }
    return -1;
}

void TLayerManager::lvLayersDblClick(int Item, int Column)
{
    TCaLayersItem* layer = FLayers->GetLayer(Item);
    if (!layer || Column < 0)
        return;
    switch (Column) {
    case 1:
        layer->SetVisible(!layer->GetVisible());
        break;
    case 2:
        layer->SetFrozen(!layer->GetFrozen());
        break;
    case 3:
        // A cancelled or absent colour dialog leaves the layer's colour alone.
        if (std::int32_t chosen = 0; PickColor && PickColor(layer->GetColor(), chosen))
            layer->SetColor(chosen);
        break;
    case 4:
        layer->SetIsPlotting(!layer->GetIsPlotting());
        break;
    // Column 0 and columns past 4 switch nothing, so they return without a redraw.
    default:
        return;
    }
    Refresh();
}

void TLayerManager::lvLayersColumnClick(std::string_view Caption)
{
    if (Caption != "名称")
        return;
    // The order starts empty, so the first click gives "asc" and the second "desc".
    FSortOrder = FSortOrder == "asc" ? "desc" : "asc";
    SortLayers(FSortOrder);
    RefillLayers();
}

void TLayerManager::SortLayers(std::string_view Order)
{
    if (!FSheet)
        return;
    TCaLayersItemList& records = FSheet->GetLayerList();
    const int count = records.GetCount();
    const auto swap = [](TCaLayersItem& A, TCaLayersItem& B) {
        // The contents change places through a third item, while the two objects keep their index
        // in the list.
        auto held = MakeObject<TCaLayersItem>();
        held->Assign(&A);
        A.Assign(&B);
        B.Assign(held.get());
    };
    // Each pass runs from the end and carries the next name to the front: C, B, A becomes A, C, B
    // and then A, B, C. Equal names are not swapped and keep their order; an Order other than
    // "asc" or "desc" moves nothing.
    for (int pass = 0; pass < count; ++pass)
        for (int i = count - 1; i >= 1; --i) {
            TCaLayersItem* item = records.GetLayer(i);
            TCaLayersItem* before = records.GetLayer(i - 1);
            if (!item || !before)
                continue;
            const int order = CompareStr(item->GetName(), before->GetName());
            if ((Order == "asc" && order < 0) || (Order == "desc" && order > 0))
                swap(*item, *before);
        }
}

void TLayerManager::SetAllVisible(bool Value)
{
    for (int i = 0; i < FLayers->GetCount(); ++i)
        if (TCaLayersItem* layer = FLayers->GetLayer(i))
            layer->SetVisible(Value);
    Refresh();
}

void TLayerManager::ApplyLayer(const TCaLayersItem& Record)
{
    if (!FGraphic || !FSheet)
        return;
    const auto& layers = FGraphic->GetDocument().Layers;
    // Layers are matched by exact name; a record whose name the drawing lacks is skipped, in the
    // sheet's records too.
    const auto found = std::find_if(layers.begin(), layers.end(),
                                    [&](const cad::TCadLayer& Layer) { return Layer.Name == Record.GetName(); });
    if (found == layers.end())
        return;
    // Frozen and printing stay the drawing's own; the records keep them.
    FGraphic->SetLayerState(Record.GetName(), Record.GetColor(), found->Frozen, found->Plotting, Record.GetVisible());
    FSheet->GetLayerList().UpdateFromLayersItem(&Record);
}

void TLayerManager::BtnOKClick()
{
    for (int i = 0; i < FLayers->GetCount(); ++i)
        if (const TCaLayersItem* layer = FLayers->GetLayer(i))
            ApplyLayer(*layer);
    FResult = TResult::Ok;
}

} // namespace kvld
