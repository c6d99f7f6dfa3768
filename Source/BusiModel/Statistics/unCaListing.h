#pragma once
// A bill item (清单): a statistic item with a bill code and a three-digit
// sub-code, its measure rule, work contents and characteristics, owning the
// quota items that price it. An item whose code the bill database does not
// know is a supplementary bill item (补充清单).
#include "BusiModel/Foundation/unCaItemCreator.h"
#include "BusiModel/Params/kvldCatalogLists.h"
#include "BusiModel/Statistics/kvldSkippedElement.h"
#include "BusiModel/Statistics/unCaCharactorList.h"
#include "BusiModel/Statistics/unCaCreatorSupportIntf.h"
#include "BusiModel/Statistics/unCaQuota.h"
#include "BusiModel/Statistics/unCaStatItem.h"

#include <string>
#include <string_view>

class TStrings;

class TCaListing : public TCaStatItem, public kvld::THookedEntryList<TCaQuota>, public ICaCreatorSupport {
    KVLD_CLASS(TCaListing, TCaStatItem)

public:
    TCaListing();
    ~TCaListing() override;

    // The quota items; nullptr outside the list.
    TCaQuota* GetQuota(int Index) const { return EntryAt(Index); }

    // Three digits, "001" and on, within the bill items of one code.
    std::string GetSubCode() const { return FSubCode.str(); }
    void SetSubCode(std::string_view Value) { FSubCode = Value; }
    std::string GetMeasureRule() const { return FMeasureRule.str(); }
    void SetMeasureRule(std::string_view Value) { FMeasureRule = Value; }
    TStringList& GetWorkContent() { return FWorkContent; }
    TCaCharactorList& GetCharactorList() { return FCharactorList; }
    std::string GetCharactorName() const { return FCharactorList.GetCharactorName(); }
    void SetCharactorName(std::string_view Value) { FCharactorList.SetCharactorName(Value); }
    std::string GetCalcType() const { return FCalcType.str(); }
    void SetCalcType(std::string_view Value) { FCalcType = Value; }

    // The stored name.
    virtual std::string GetOriginName() const { return TCaBaseItem::GetName(); }
    // The stored name, then a line feed and the characteristic names when
    // there are any.
    std::string GetName() const override;
    // Code followed by the sub-code.
    std::string GetDispCode() const override;
    // Also the content of the characteristic "混凝土强度等级" when there is one.
    void SetConcrete(std::string_view Value) override;

    // Remove and Extract raise "TCaListing的子项必须是TCaQuota或其派生类!" for an
    // object that is no quota item.
    int Remove(TObject* Item) override;
    TObject* Extract(TObject* Item) override;
    // Takes a quota item out without its remove hook.
    TCaQuota* ExtractQuota(TCaQuota* Quota);

    TCaItemCreator* GetCreator() override { return FHasCreator ? &FCreator : nullptr; }
    ICaItemCreator* GetCreatorIntf() override { return GetCreator(); }
    // Raises "不支持设置Creator".
    void SetCreator(TCaItemCreator* Creator) override;

    // Raises "TCaListing插入前未设置FOwner!" without an owner; then the sub-code
    // is assigned.
    void BeforeInsert(TObject* Sender, int Index) override;
    // The statistic item's removal, then every quota item's.
    void BeforeRemove(TObject* Sender) override;
    // In an idle project and with a code: the first number from 1 on that no
    // other bill item of exactly this code in the owner's list uses (sub-codes
    // that are no integers are passed over), written with three digits.
    void AssignSubCode();

    // "DispCode" answers the code, "Name" the stored name.
    int ReadProp(std::string_view Name, kvld::TVariant& Value) override;
    // "DispCode" or "Code": a different code is taken and the sub-code assigned
    // again.
    int SetProp(std::string_view Name, const kvld::TVariant& Value) override;

    // The first quota item of that code ignoring case; nullptr when none.
    TCaQuota* FindQuotaByCode(std::string_view Code) const;
    // Inside a project whose quota database exists: a new quota item filled
    // from its table "Quato" by the code, with this item's discipline as its
    // library, owned and added. nullptr otherwise.
    TCaQuota* AddQuotaByCode(std::string_view Code);
    // For each characteristic with an entry of its name in the name=value
    // list: the content becomes the value up to its first ",".
    void ApplyCharacterValues(TStrings& Values);
    // No linked statistic lies in a secondary summary with component
    // summaries; a statistic outside any secondary summary counts as backed.
    bool HasNoBackedStats();

    // The statistic item's lookup in "Listing"; an unknown code makes a
    // supplementary item ("补充清单", units "m"), a known one loads work
    // contents, characteristics and measure rule from the same file.
    bool LoadFromListingDB(std::string_view DBFile, std::string_view Code, std::string_view LibName) override;
    // The characteristics of the code and their content choices; a code without
    // any leaves them as they are.
    void LoadCharactersFromDB(std::string_view DBFile);
    // The work contents of the code; none leaves them as they are.
    void LoadWorkContentsFromDB(std::string_view DBFile);
    // The measure rule when exactly one is found.
    void LoadMeasureRuleFromDB(std::string_view DBFile);

    // "cs" when the display code holds no "cs", else empty.
    std::string GetSZ06CodePrefix() const;
    // The project's bill standard year; "2008" outside a project.
    std::string GetQDYear();

    // The exchange files: the QDXM element of the provincial file with its quota
    // items' DEXM, and the Listing element of the project information file for
    // the part items (Group, with calcType and the remark) and the measure
    // items (Step).
    void WriteSZ08(kvld::TStream* Stream);
    void WriteSZ06(kvld::TStream* Stream);
    void WriteQueltoDocGroup(kvld::TStream* Stream);
    void WriteQueltoDocStep(kvld::TStream* Stream);

    void CollectItems(std::vector<TCaStatItem*>& List) override;
    // The statistic item's copy, measure rule, work contents, characteristics
    // (not the sub-code) and copies of the quota items.
    void Assign(TObject* Source) override;
    void AssignWithoutQuotas(TObject* Source);
    void AssignBasic(TObject* Source) override;
    // The statistic item's equality, measure rule, work contents,
    // characteristics and the quota items pair by pair.
    bool Equals(TObject* Other) override;

    // <SI CN="TCaListing" UN UNCF SUB MR WC ID CD NM SP CR DS JZITEM NT RM PS HC CST CT>
    // EXPR, QIO, QTSET, CHARACTORLIST, IPCL, one SI per quota item, </SI>
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // A child SI made by its CN that is a quota item is read and added; any
    // other child SI is passed over with its content.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    // At its end an item without characteristics inside a project loads them
    // from the project's bill database.
    int EndElement(std::string_view Name, int& Action) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

protected:
    void EntriesChanged() override { MarkModified(); }

private:
    void CopyTextsFrom(TCaListing& Source);

    kvld::PageString FSubCode;
    kvld::PageString FMeasureRule;
    TStringList FWorkContent;
    TCaCharactorList FCharactorList;
    TCaItemCreator FCreator;
    bool FHasCreator = false;
    kvld::PageString FCalcType{"合价"};
    kvld::TSkippedElement FSkipped;
};

namespace kvld {
// A sub-code number written with at least three digits: 1 gives "001".
std::string SubCodeText(int Number);
} // namespace kvld
