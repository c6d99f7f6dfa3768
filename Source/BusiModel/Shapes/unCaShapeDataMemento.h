#pragma once
// The undo mementos of shape data and of what it holds: the vertex lists, the
// extended data of each kind and its extend areas. A memento of plan-shape data
// makes a fresh memento of the extended data's kind at every save; restoring
// applies it to the extended data the shape has then. Every memento ignores an
// object of another class.
#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"

#include <cstdint>
#include <memory>
#include <vector>

// The memento of a digitizer point list, told apart by its class.
class TCaDigitizerPointListMemenTo : public TCaPointListMemenTo {
    KVLD_CLASS(TCaDigitizerPointListMemenTo, TCaPointListMemenTo)
};

class TCaFillUpPointListMemoTo : public TCaDigitizerPointListMemenTo {
    KVLD_CLASS(TCaFillUpPointListMemoTo, TCaDigitizerPointListMemenTo)
};

// The item's numeric ID, Locked, LockedPoint and the vertices; not the angle
// and not the floor polygons.
class TCaShapeDataMemenTo : public TCaMemenTo {
    KVLD_CLASS(TCaShapeDataMemenTo, TCaMemenTo)

public:
    TCaShapeDataMemenTo() = default;
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;

protected:
    // The memento of the vertex list; each kind of data its own.
    virtual std::unique_ptr<TCaPointListMemenTo> CreatePointListMemento();

private:
    std::uint32_t FID = 0;
    bool FLocked = true;
    bool FLockedPoint = false;
    std::unique_ptr<TCaPointListMemenTo> FPoints;
};

// The above, the peg points and the extended data.
class TCaDigitizerShapeDataMemenTo : public TCaShapeDataMemenTo {
    KVLD_CLASS(TCaDigitizerShapeDataMemenTo, TCaShapeDataMemenTo)

public:
    TCaDigitizerShapeDataMemenTo() = default;
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;

protected:
    std::unique_ptr<TCaPointListMemenTo> CreatePointListMemento() override;

private:
    std::unique_ptr<TCaPointListMemenTo> FPegPoints;
    std::unique_ptr<TCaMemenTo> FExtendData;
};

// The plain extended data holds nothing.
class TCaExtendShapeDataMemenTo : public TCaMemenTo {
    KVLD_CLASS(TCaExtendShapeDataMemenTo, TCaMemenTo)

public:
    void SaveState(TObject*) override {}
    void RestoreState(TObject*) override {}
};

class TCaDigitizerExtendAreaListMemoTo;

// The rectangle's WD, HD, CY, CX and its extend areas.
class TCaAreaRoundDataMemenTo : public TCaExtendShapeDataMemenTo {
    KVLD_CLASS(TCaAreaRoundDataMemenTo, TCaExtendShapeDataMemenTo)

public:
    TCaAreaRoundDataMemenTo();
    ~TCaAreaRoundDataMemenTo() override;
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;

private:
    double FWD = 0;
    double FHD = 0;
    double FCY = 0;
    double FCX = 0;
    std::unique_ptr<TCaDigitizerExtendAreaListMemoTo> FAreas;
};

// BL, PX and the side and fill-up point lists.
class TCaLineAreaDataMemenTo : public TCaExtendShapeDataMemenTo {
    KVLD_CLASS(TCaLineAreaDataMemenTo, TCaExtendShapeDataMemenTo)

public:
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;

private:
    std::int32_t FBL = 2;
    double FPX = 0;
    TCaDigitizerPointListMemenTo FLeft;
    TCaDigitizerPointListMemenTo FRight;
    TCaFillUpPointListMemoTo FFillUp;
};

// An extend area: its item state, outline and EL.
class TCaDigitizerExtendAreaMemoTo : public TCaBaseItemMemoTo {
    KVLD_CLASS(TCaDigitizerExtendAreaMemoTo, TCaBaseItemMemoTo)

public:
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;

private:
    TCaPointListMemenTo FOutline;
    double FEL = 0;
};

// The list's item state and one memento per area in order; restoring empties
// the list and appends one new area per memento, owned by the list.
class TCaDigitizerExtendAreaListMemoTo : public TCaBaseItemListMemenTo {
    KVLD_CLASS(TCaDigitizerExtendAreaListMemoTo, TCaBaseItemListMemenTo)

public:
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;
    int GetAreaCount() const { return static_cast<int>(FAreas.size()); }

private:
    std::vector<std::unique_ptr<TCaDigitizerExtendAreaMemoTo>> FAreas;
};

namespace kvld {
// A new memento of the class Info names; nullptr when that is no memento class.
std::unique_ptr<TCaMemenTo> MakeMementoOf(const TClassInfo& Info);
} // namespace kvld
