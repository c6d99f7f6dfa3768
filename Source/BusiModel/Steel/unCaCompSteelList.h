#pragma once
// Lists of steel items: the base keeps the items in order with their calculated
// flag; the component steel list holds project component items, fills itself
// from parameterized-shape and other items and gives new items their bar
// figure numbers by code.
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/kvldCatalogLists.h"
#include "BusiModel/Steel/unCaBaseSteel.h"

#include <functional>
#include <string>
#include <string_view>

class TCaBaseSteelList : public TCaBaseItemNotify,
                         public ICaCalculate,
                         public ICaScript,
                         public ICaStorageItem,
                         public kvld::THookedEntryList<TCaBaseSteel> {
    KVLD_CLASS(TCaBaseSteelList, TCaBaseItemNotify)

public:
    ~TCaBaseSteelList() override { ClearEntries(); }

    // The first item of that code in any ASCII case; -1 when none.
    int IndexOfCode(std::string_view Code) const;
    // Frees the items made by Owner.
    void RemoveSteelsOf(TSteelOwner Owner);

    // ---- Items by code and owner (unCaBaseSteelListOps.cpp) ----
    // Codes compare exactly here.
    TCaBaseSteel* FindSteelByCode(std::string_view Code) const;
    // 0 and "0" without such an item.
    double GetSteelLengthByCode(std::string_view Code) const;
    std::string GetSteelRadicalByCode(std::string_view Code) const;
    // Code, with "[1]" appended while an item has it.
    std::string MakeUniqueCode(std::string_view Code) const;
    // System items first, then shape, other and user items, each group in order.
    void SortByOwner();
    void RemoveByCode(std::string_view Code);
    void RemoveByOrgCode(std::string_view OrgCode);
    // The length of the calculated item of that code that is not calculating; a
    // list named "DIA" answers every name with 0 (not as text).
    bool GetVarValue(std::string_view Name, double& Value) const;
    bool GetVarValueText(std::string_view Name, std::string& Text) const;
    // Each own item, in order, takes the bar definition and parameters (not
    // code or name) of Other's item of the same code (exact); false when the
    // counts differ or at the first code Other lacks, the items before it
    // already updated.
    bool UpdateFrom(const TCaBaseSteelList& Other);

    bool GetIsCalculated() override { return FCalculated; }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }
    int Calculate() override;

    // The index of the item of that code, a new one when there is none.
    virtual int AddSteel(std::string_view Code, std::string_view OrgCode, TSteelOwner Owner) = 0;
    virtual void LoadParamShapeSteels(TObject* List) = 0;
    virtual void AddParamShapeSteels(TObject* List) = 0;
    virtual void LoadOtherSteels(TObject* List) = 0;

    int EndElement(std::string_view Name, int& Action) override;

    // ---- Formula scope and own file (unCaBaseSteelListStorage.cpp) ----
    TObject* GetSelfObject() override { return this; }
    // GetVarValue above, without a unit; GetRuleText is GetVarValueText.
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    // Scopes are the owner's.
    ICaScript* GetNamespaceObject(std::string_view Name) override;
    // The list's own element serves as its file's element too.
    std::string GetElementName() override { return TCaBaseItemNotify::GetElementName(); }
    static std::string GetStorageName() { return "BaseSteelList"; }
    // Always modified: every save writes the list.
    bool GetModified() override { return true; }
    void SetModified(bool) override {}
    std::string GetFileName() override
    {
        std::string name = GetStorageName();
        name += ".xml";
        return name;
    }
    // 0, or -1 with the old file left as it was when the list could not be
    // written; a failing write may also raise, the old file again intact.
    int SaveToFile(const std::filesystem::path& FileName);
    // Frees the items, then reads the file: 0, or -1 for a missing file.
    int LoadFromFile(const std::filesystem::path& FileName) override;
    void BackupFile(const std::filesystem::path& FileName);
    // Every ".xml" file of Folder that has a ".bak" copy gets its content back.
    void RestoreBackups(const std::filesystem::path& Folder);
    int SaveToFolder(const std::filesystem::path& Folder) override;
    void BackupFiles(const std::filesystem::path& Folder) override;
    void RestoreBackupFiles(const std::filesystem::path& Folder) override { RestoreBackups(Folder); }

protected:
    TCaBaseSteelList() = default;

    bool FCalculated = false;
};

class TCaCompSteelList : public TCaBaseSteelList {
    KVLD_CLASS(TCaCompSteelList, TCaBaseSteelList)

public:
    TCaCompSteelList() = default;

    TCaCompSteel* Items(int Index) const { return dynamic_cast<TCaCompSteel*>(EntryAt(Index)); }

    // A new item of code and name Code gets the figure number of its code:
    // "0001" for "纵筋", "2002" for the beam's longitudinal bars, "8002" else.
    int AddSteel(std::string_view Code, std::string_view OrgCode, TSteelOwner Owner) override;
    // Replaces the items made by soParamShape with copies of List's items.
    void LoadParamShapeSteels(TObject* List) override;
    // Appends copies of List's items.
    void AddParamShapeSteels(TObject* List) override;
    // Replaces the items made by soOther with copies of List's soOther items.
    void LoadOtherSteels(TObject* List) override;
    // A copy of every item of another component steel list, in order.
    void Assign(TObject* Source) override;

    std::string GetElementName() override { return ElementNameOr("CompSteelList"); }
    // <CompSteelList CA> and every item.
    int SaveToStream(kvld::TStream* Stream) override;
    // Items are read from "CompSteel" and from "BaseSteel" children, as they
    // are written.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    // Ends at "CompSteelList" (or the base's "SList").
    int EndElement(std::string_view Name, int& Action) override;

private:
    TCaCompSteel* AppendNew();
    void AppendParamShapeCopies(TCaBaseSteelList& List);
};

// The bar figure number a new component steel item of that code takes.
std::string SteelPicNumOfCode(std::string_view Code);

// The index of List's item of that code (any ASCII case); else the item that
// AppendNew adds to List takes code and name Code, OrgCode, Owner and the
// figure number of its code (unCaBaseSteelListOps.cpp).
int AddSteelByCode(TCaBaseSteelList& List, std::string_view Code, std::string_view OrgCode, TSteelOwner Owner,
                   const std::function<TCaBaseSteel*()>& AppendNew);
