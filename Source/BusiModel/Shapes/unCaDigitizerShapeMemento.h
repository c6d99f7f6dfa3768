#pragma once
// The undo memento of a plan shape: its item state, its label and section shape
// paths, the base shape's added flag, its graphic class, its shape data (by the
// memento of the data's kind) and the paths of the points it hosts, with its
// index in its owning list. Restoring leaves the index to the list.
#include "BusiModel/Foundation/unCaMemento.h"

#include <memory>
#include <string>

class TCaParasiticPointListMemenTo;
class TCaShapeDataMemenTo;

namespace kvld {
struct TShapeGraphicClass;
}

class TCaDigitizerShapeMemenTo : public TCaBaseItemMemoTo {
    KVLD_CLASS(TCaDigitizerShapeMemenTo, TCaBaseItemMemoTo)

public:
    TCaDigitizerShapeMemenTo();
    ~TCaDigitizerShapeMemenTo() override;

    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;

    const std::string& GetLabelIdPath() const { return FLabelIdPath; }
    const std::string& GetSectionShapeIdPath() const { return FSectionShapeIdPath; }
    bool GetIsAdded() const { return FIsAdded; }
    int GetIndexInList() const { return FIndex; }

protected:
    // The memento of the shape data; a kind of shape with data of its own
    // kind answers its own.
    virtual std::unique_ptr<TCaShapeDataMemenTo> CreateShapeDataMemento();

private:
    std::string FLabelIdPath;
    std::string FSectionShapeIdPath;
    bool FIsAdded = true;
    const kvld::TShapeGraphicClass* FGraphicClass = nullptr;
    std::unique_ptr<TCaShapeDataMemenTo> FShapeData;
    std::unique_ptr<TCaParasiticPointListMemenTo> FParasiticPoints;
    int FIndex = -1;
};
