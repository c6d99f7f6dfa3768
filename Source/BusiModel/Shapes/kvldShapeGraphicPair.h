#pragma once
// The two halves a drawn shape owns, its data and the graphic made over that
// data, kept the same way by every kind of shape: the graphic is made on first
// use, replaced by class, and freed before the data it refers to.
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "BusiModel/Shapes/unCaShapeNone.h"

namespace kvld {

// Graphic, or an empty graphic over Data (owned by Owner) when there is none.
inline TCaShapeGraphic* EnsureShapeGraphic(TCaShapeGraphic*& Graphic, TCaShapeData* Data, TObject* Owner)
{
    if (!Graphic) {
        Graphic = NewObject<TCaShapeNone>(Data);
        Graphic->SetOwner(Owner);
    }
    return Graphic;
}

// Nothing for nullptr, a class without a constructor or the current class;
// else the old graphic is freed and one of the class is made over Data.
inline void ReplaceShapeGraphic(TCaShapeGraphic*& Graphic, TCaShapeData* Data, TObject* Owner,
                                const TShapeGraphicClass* Class)
{
    if (!Class || !Class->Create)
        return;
    if (Graphic && Graphic->GetGraphicClass()->Info == Class->Info)
        return;
    TCaShapeGraphic* old = Graphic;
    Graphic = nullptr;
    delete old;
    Graphic = Class->Create(Data);
    Graphic->SetOwner(Owner);
}

// The graphic refers to the data, so it goes first; neither failure stops the
// other. Both pointers are nullptr afterwards.
template <class Data> void FreeGraphicAndData(TCaShapeGraphic*& Graphic, Data*& ShapeData)
{
    TCaShapeGraphic* graphic = Graphic;
    Graphic = nullptr;
    try {
        delete graphic;
    } catch (...) {
    }
    Data* data = ShapeData;
    ShapeData = nullptr;
    try {
        delete data;
    } catch (...) {
    }
}

} // namespace kvld
