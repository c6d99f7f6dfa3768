#pragma once
// The material rows of one component floor: grades and cover per component kind
// of the floor. Every component floor owns one list.
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaStorageOper.h"
#include "BusiModel/Foundation/kvldEntryList.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaMaterial : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaMaterial, TCaPersistentBaseItem)

public:
    TCaMaterial() = default;

    std::string GetFloorComp() const { return FFloorComp.str(); }
    void SetFloorComp(std::string_view Value) { FFloorComp = Value; }
    std::string GetConcreteLevel() const { return FConcreteLevel.str(); }
    void SetConcreteLevel(std::string_view Value) { FConcreteLevel = Value; }
    std::string GetBrickLevel() const { return FBrickLevel.str(); }
    void SetBrickLevel(std::string_view Value) { FBrickLevel = Value; }
    std::string GetMortarLevel() const { return FMortarLevel.str(); }
    void SetMortarLevel(std::string_view Value) { FMortarLevel = Value; }
    // The row applies to the foundation floor only.
    bool GetIsBasicOnly() const { return FIsBasicOnly; }
    void SetIsBasicOnly(bool Value) { FIsBasicOnly = Value; }
    bool GetIsConcreteLevelChange() const { return FIsConcreteLevelChange; }
    void SetIsConcreteLevelChange(bool Value) { FIsConcreteLevelChange = Value; }
    bool GetIsBrickLevelChange() const { return FIsBrickLevelChange; }
    void SetIsBrickLevelChange(bool Value) { FIsBrickLevelChange = Value; }
    bool GetIsMortarLevelChange() const { return FIsMortarLevelChange; }
    void SetIsMortarLevelChange(bool Value) { FIsMortarLevelChange = Value; }
    std::string GetProtectiveThick() const { return FProtectiveThick.str(); }
    void SetProtectiveThick(std::string_view Value) { FProtectiveThick = Value; }

    void Assign(TObject* Source) override;
    // All nine fields equal, texts case-sensitive.
    bool Equals(TObject* Other) override;
    std::string GetElementName() override { return "Material"; }
    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    int SaveToStream(kvld::TStream* Stream) override;

private:
    kvld::PageString FFloorComp;
    kvld::PageString FConcreteLevel;
    kvld::PageString FBrickLevel;
    kvld::PageString FMortarLevel;
    bool FIsBasicOnly = false;
    bool FIsConcreteLevelChange = false;
    bool FIsBrickLevelChange = false;
    bool FIsMortarLevelChange = false;
    kvld::PageString FProtectiveThick;
};

class TCaMaterialList : public TCaBaseItemNotify, public kvld::TEntryList<TCaMaterial> {
    KVLD_CLASS(TCaMaterialList, TCaBaseItemNotify)

public:
    TCaMaterialList() = default;
    ~TCaMaterialList() override { ClearEntries(); }

    // From another material list: new rows owned by this list, in order.
    void Assign(TObject* Source) override;
    // The same number of rows, at least one, pairwise equal: two empty lists
    // are not equal.
    bool Equals(TObject* Other) override;
    std::string GetElementName() override { return "MaterialList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // A "Material" child is read and appended at once; it does not become the reader.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

protected:
    void EntriesChanged() override { MarkModified(); }

private:
    TCaStorageOper FStorageOper{this};
};
