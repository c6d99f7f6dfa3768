#pragma once
// The data of a bar-figure element: its vertices and the rotation it has
// taken. The arc-capable variant keeps arc vertices and an ID. Stored as
// "SteelShapeData" holding the "SteelPointList".
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include <memory>
#include <string>

class TCaSteelStorePointList;

class TCaSteelStoreShapeData : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaSteelStoreShapeData, TCaPersistentBaseItem)

public:
    TCaSteelStoreShapeData();
    ~TCaSteelStoreShapeData() override;

    // Radians; a value above a full turn is reduced by one turn. Neither
    // copied nor stored.
    double GetAngle() const { return FAngle; }
    void SetAngle(double Value);
    TCaSteelStorePointList* GetPointList() const { return FPointList.get(); }
    // Also makes the data the owner of its points.
    void SetOwner(TObject* Owner) override;

    // The points of another shape data.
    void Assign(TObject* Source) override;
    std::string GetElementName() override { return "SteelShapeData"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    // Called once by the constructor of each class for its own list.
    void ReplacePointList(std::unique_ptr<TCaSteelStorePointList> List);
    virtual std::string DataAttributes() { return {}; }

private:
    double FAngle = 0;
    std::unique_ptr<TCaSteelStorePointList> FPointList;
};

class TCaSteelStoreDigitShapeData : public TCaSteelStoreShapeData {
    KVLD_CLASS(TCaSteelStoreDigitShapeData, TCaSteelStoreShapeData)

public:
    TCaSteelStoreDigitShapeData();

    int GetDataID() const { return FDataID; }
    void SetDataID(int Value) { FDataID = Value; }
    void Assign(TObject* Source) override;
    // The ID is read when it is a number.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

protected:
    std::string DataAttributes() override;

private:
    int FDataID = 0;
};
