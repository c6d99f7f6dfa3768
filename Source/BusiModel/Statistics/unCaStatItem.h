#pragma once
// The least bill and quota items of the project's bill list: a code, a name,
// units, where their texts came from, the quantity value set that records what
// each tie brings, and for a bill item its sub-code and characteristics. Each
// item owns its value set and a bill item its characteristic list. They write
// their element SI with the attributes of the item in the written order; the
// fields they do not hold yet are written at the values of a new item.
#include "BusiModel/Components/unCaCatalogTypes.h"
#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Params/kvldCatalogLists.h"
#include "BusiModel/Params/unCaQtyValueSet.h"
#include "BusiModel/Statistics/kvldSkippedElement.h"
#include "BusiModel/Statistics/unCaCharactorList.h"
#include "BusiModel/Statistics/unCaInputParamCondList.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaStatItem : public TCaBaseItemNotify {
    KVLD_CLASS(TCaStatItem, TCaBaseItemNotify)

public:
    TCaStatItem();

    std::string GetUnits() const { return FUnits.str(); }
    void SetUnits(std::string_view Value) { FUnits = Value; }
    TObjDataSrc GetDataSrc() const { return FDataSrc; }
    void SetDataSrc(TObjDataSrc Value) { FDataSrc = Value; }
    TCaQtyValueSet& GetQtySet() { return FQtySet; }
    // The typed quantity of a manual item.
    TCaExpr& GetCalcExpr() { return FCalcExpr; }
    // The input-parameter conditions under which the item applies.
    TCaInputParamCondList& GetInputParamConds() { return FInputParamConds; }
    // The same code ignoring case and conditions equal to Conds (false for nullptr).
    bool MatchesInputParamConds(std::string_view Code, TCaInputParamCondList* Conds);
    // The same code ignoring case and a condition equal to Cond among its own.
    bool HasInputParamCond(std::string_view Code, TCaInputParamCond* Cond) const;
    // Stores a tie's quantity under its ID path.
    void SetValue(std::string_view IDPath, double Quantity) { FQtySet.SetValue(IDPath, Quantity); }
    // The value set reads its sources from the item's root.
    void SetOwner(TObject* Owner) override;

    // Selects the rows of table "Listing" of the database file whose "No" is
    // Code, the code bound as a parameter. No row: the item takes the code and
    // DataSrc dsNone, false; one row: DataSrc dsSysDB and the row's name and
    // unit, true; several rows: nothing changes, false. A database that cannot
    // be opened or queried changes nothing and answers false.
    virtual bool LoadFromListingDB(std::string_view DBFile, std::string_view Code);

    // The base fields, units, data source and the expression.
    void Assign(TObject* Source) override;
    // The base fields, units, data source and the expression texts.
    bool Equals(TObject* Other) override;

    std::string GetElementName() override { return "SI"; }
    // ID (then the ID path is registered), CD and NM are required; UN, SP and
    // the others the item holds keep their defaults when missing.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // EXPR, QTSET and IPCL are read into the expression, the value set and the
    // conditions; other children are left unread.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

protected:
    // '<SI CN=".." UN=".." UNCF="1"'.
    std::string ElementHead();
    // The shared attributes from ID to CST in order.
    void AppendShared(std::string& Text);
    // EXPR and QTSET.
    void WriteExprAndQtySet(kvld::TStream* Stream);

private:
    kvld::PageString FUnits;
    TObjDataSrc FDataSrc = dsNone;
    TCaExpr FCalcExpr;
    TCaQtyValueSet FQtySet;
    TCaInputParamCondList FInputParamConds;
};

class TCaQuota;

// A bill item (清单), owning the quota items that price it.
class TCaListing : public TCaStatItem, public kvld::THookedEntryList<TCaQuota> {
    KVLD_CLASS(TCaListing, TCaStatItem)

public:
    TCaListing();
    ~TCaListing() override;

    // The quota items; nullptr outside the list.
    TCaQuota* GetQuota(int Index) const { return EntryAt(Index); }

    // Three digits, "001" and on, within the items of one code.
    std::string GetSubCode() const { return FSubCode.str(); }
    void SetSubCode(std::string_view Value) { FSubCode = Value; }
    TCaCharactorList& GetCharactorList() { return FCharactorList; }

    // The lookup of the statistic item; a code the database does not know
    // makes a supplementary item ("补充清单", units "m"), a known one also
    // loads its characteristics from the same file.
    bool LoadFromListingDB(std::string_view DBFile, std::string_view Code) override;
    // The characteristics of the code and their content choices; a code without
    // any leaves them as they are.
    void LoadCharactersFromDB(std::string_view DBFile);

    // The statistic item's fields, the characteristics (not the sub-code) and
    // copies of the quota items.
    void Assign(TObject* Source) override;
    // The statistic item's fields, the characteristics and the quota items pair
    // by pair.
    bool Equals(TObject* Other) override;

    // <SI CN="TCaListing" UN UNCF SUB MR WC ID CD NM SP CR DS JZITEM NT RM PS HC CST CT>
    // EXPR, QTSET, CHARACTORLIST, IPCL, one SI per quota item, </SI>
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // A child SI made by its CN that is a quota item is read and added; any
    // other child SI is passed over with its content.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

protected:
    void EntriesChanged() override { MarkModified(); }

private:
    kvld::PageString FSubCode;
    TCaCharactorList FCharactorList;
    kvld::TSkippedElement FSkipped;
};

// A quota item (定额).
class TCaQuota : public TCaStatItem {
    KVLD_CLASS(TCaQuota, TCaStatItem)

public:
    TCaQuota() = default;

    // <SI CN="TCaQuota" UN UNCF ID CD NM SP CR DS JZITEM NT RM PS HC CST CSIP LN CT>
    // EXPR, QTSET, </SI>
    int SaveToStream(kvld::TStream* Stream) override;
};

namespace kvld {

// Registers the bill and quota items with the item factory.
void RegisterStatItemClasses();

} // namespace kvld
