#pragma once
// A layer of the drawing as the sheet's layer list takes its state.
#include "BusiModel/BluePrint/unCaLayersItem.h"
#include "BusiModel/Cad/kvldCadDocument.h"

namespace kvld {

class TDrawingLayer final : public ICadLayer {
public:
    explicit TDrawingLayer(const cad::TCadLayer& Layer) : FLayer(Layer) {}
    std::string GetName() const override { return FLayer.Name; }
    std::int32_t GetColor() const override { return FLayer.Color; }
    bool GetFrozen() const override { return FLayer.Frozen; }
    bool GetIsPlotting() const override { return FLayer.Plotting; }
    bool GetVisible() const override { return FLayer.Visible; }

private:
    const cad::TCadLayer& FLayer;
};

// A new last entry of the sheet's layer list with the layer's name and states.
inline TCaLayersItem& AddListedLayer(TCaLayersItemList& List, const cad::TCadLayer& Layer)
{
    auto item = MakeObject<TCaLayersItem>();
    item->SetOwner(&List);
    item->SetName(Layer.Name);
    item->SetColor(Layer.Color);
    item->SetFrozen(Layer.Frozen);
    item->SetIsPlotting(Layer.Plotting);
    item->SetVisible(Layer.Visible);
    List.Add(item.get());
    return *item.release();
}

} // namespace kvld
