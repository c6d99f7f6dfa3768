#pragma once
// The extended data of a steel line drawn on a floor plan: the steel line's own
// points, kept next to the shape's outline points and stored as "DPL".
#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Shapes/unCaExtendShapeData.h"

#include <memory>

class TCaSteelLineData : public TCaExtendShapeData {
    KVLD_CLASS(TCaSteelLineData, TCaExtendShapeData)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaSteelLineData();
    ~TCaSteelLineData() override;

    // The bar's points are the shape's extend points, so that moving or
    // mirroring the shape carries the bar along.
    TCaDigitizerPointList* GetExtendPointList() override { return FPoints; }
    // The memento class that saves this data for undo and copy.
    static const kvld::TClassInfo& GetMementoClass();

    // The points of another steel line data; any other source copies nothing.
    void Assign(TObject* Source) override;
    // A DPL child empties the points and lets the list read it; other
    // children are ignored.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

protected:
    void WriteOwnChildren(kvld::TStream* Stream) override;

private:
    TCaDigitizerPointList* FPoints;
};

// A copy of a steel line data's points; objects of other classes are neither
// saved nor restored.
class TCaSteelLineDataMemenTo : public TCaMemenTo {
    KVLD_CLASS(TCaSteelLineDataMemenTo, TCaMemenTo)

public:
    TCaSteelLineDataMemenTo();
    ~TCaSteelLineDataMemenTo() override;

    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;
    const TCaDigitizerPointList& GetPoints() const { return *FPoints; }

private:
    std::unique_ptr<TCaDigitizerPointList> FPoints;
};

namespace kvld {
// Enters the steel line data in the extended-data registry, so that a stored
// ExtendType "TCaSteelLineData" recreates it. Repeated calls change nothing.
void RegisterSteelLineDataClasses();
} // namespace kvld
