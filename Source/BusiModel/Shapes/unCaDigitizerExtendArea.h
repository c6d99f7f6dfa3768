#pragma once
// The extend areas of a plan shape (an outline and the EL carried over from the
// parameterized shape's extend area) and their owning list, stored as "DEA" and
// "DEAL".
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

class TCaPointList;

class TCaDigitizerExtendArea : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaDigitizerExtendArea, TCaPersistentBaseItem)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaDigitizerExtendArea();
    ~TCaDigitizerExtendArea() override;

    TCaPointList* GetPoints() const { return FPoints; }
    double GetEL() const { return FEL; }
    void SetEL(double Value) { FEL = Value; }

    // The item fields, the outline and EL of another area.
    void Assign(TObject* Source) override;
    // Another area with equal item fields, outline and EL.
    bool Equals(TObject* Other) override;

    std::string GetElementName() override { return "DEA"; }
    // <DEA EL><PointList .../></DEA>
    int SaveToStream(kvld::TStream* Stream) override;
    // EL is required.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // A PointList child empties the outline and reads into it.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    TCaPointList* FPoints;
    double FEL = 0;
};

class TCaDigitizerExtendAreaList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaDigitizerExtendAreaList, TCaDefaultBaseItemList)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaDigitizerExtendAreaList() = default;

    // nullptr out of range.
    TCaDigitizerExtendArea* GetArea(int Index) const;
    // A new area with a copy of Points and EL; -1 for nullptr points.
    int AddExtendArea(const TCaPointList* Points, double EL);
    // Copies of the other list's areas in its order.
    void Assign(TObject* Source) override;
    // The same number of areas, equal pair by pair.
    bool Equals(TObject* Other) override;

    std::string GetElementName() override { return "DEAL"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes&) override {}
    // Each DEA child becomes a new area at the end.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
};
