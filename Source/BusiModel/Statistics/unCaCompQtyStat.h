#pragma once
// A quantity statistic: the tie of one quantity condition of a secondary summary
// to one bill or quota item. It pushes the summary's value of its condition,
// times its adjustment coefficient, into the item it is linked to; a statistic
// of a bill item owns one child statistic per quota item of that bill item.
// Stored as the element "QS".
#include "BusiModel/Foundation/unCaCalcPoolIntf.h"
#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaItemCreator.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/kvldCatalogLists.h"
#include "BusiModel/Statistics/unCaCalcStateIntf.h"
#include "BusiModel/Statistics/unCaCreatorSupportIntf.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <string>
#include <string_view>

class TCaBaseComponent;
class TCaCompParamList;
class TCaCompSummary;
class TCaFartherCompSummary;
class TCaListing;
class TCaStatItem;

class TCaCompQtyStat : public TCaBaseItemNotify,
                       public kvld::THookedEntryList<TCaCompQtyStat>,
                       public ICaCalcState,
                       public ICaCalculable,
                       public ICaCreatorSupport {
    KVLD_CLASS(TCaCompQtyStat, TCaBaseItemNotify)

public:
    // The adjustment coefficient starts as the expression "1", evaluated.
    TCaCompQtyStat();
    ~TCaCompQtyStat() override;

    // ---- the linked item ----
    // The item unlinks its statistics before it leaves its list, so the
    // reference never outlives it.
    // The statistics' own entries by index, beside the linked item.
    using kvld::THookedEntryList<TCaCompQtyStat>::GetItem;
    TCaStatItem* GetItem() const { return FItem; }
    std::string GetItemPath() const { return FItemPath.str(); }
    // Sets the reference only, as when links are restored after reading.
    void SetItemRef(TCaStatItem* Item) { FItem = Item; }
    // Unlinks the item linked so far (its path leaves that item) and links
    // Item: its path in the item list becomes the item path and the item
    // receives this statistic's quantity. nullptr empties the item path.
    void LinkItem(TCaStatItem* Item);
    // The ID path when the statistic has an ID, else empty.
    std::string GetOwnIDPath() const;
    // Pushes a value into the linked item under the own ID path, with the
    // secondary summary's concrete grade.
    void PushValue(double Value);
    // Qty := 1, then the sum code when one is given.
    void InitStat(std::string_view SumCode);
    // Called by the assignment windows after linking; nothing to do.
    void RefreshAfterLink() {}

    // ---- fields and published values ----
    std::string GetSumCode() const { return FSumCode.str(); }
    // Inside a secondary summary the quantity expression becomes the
    // summary's expression of the condition (without notification).
    void SetSumCode(std::string_view Value);
    std::string GetQtyExpr() const { return FQtyExpr.GetExpr(); }
    // A text that differs ignoring case: set, the sum code emptied, a change
    // sent upwards.
    void SetQtyExpr(std::string_view Value);
    // Writing x sets the quantity expression to the text of x.
    void SetQty(double Value);
    std::string GetCalcScript() const { return FCalcScript.GetText(); }
    void SetCalcScript(std::string_view Value);
    std::string GetAdjCoefExprText() const { return FAdjCoef.GetExpr(); }
    void SetAdjCoefExprText(std::string_view Value);
    double GetAdjCoef() const;
    TCaExpr& GetAdjCoefExpr() { return FAdjCoef; }
    std::string GetNotes() const { return FNotes.str(); }
    // A different text is stored and marks the note as the user's.
    void SetNotes(std::string_view Value);
    bool GetNotesModify() const { return FNotesModify; }
    void SetNotesModify(bool Value) { FNotesModify = Value; }
    std::int32_t GetScriptResult() const { return FScriptResult; }
    void SetScriptResult(std::int32_t Value) { FScriptResult = Value; }
    bool GetIsListingSubCodeChanged() const { return FIsListingSubCodeChanged; }
    void SetIsListingSubCodeChanged(bool Value) { FIsListingSubCodeChanged = Value; }
    // The linked item's units (empty without item); writing sets them.
    std::string GetUnits() const;
    void SetUnits(std::string_view Value);
    // The linked item's concrete grade; empty without item.
    std::string GetConcrete() const;
    // The linked item's name and remark; without item the own name.
    std::string GetDisplayName() const;
    void SetDisplayName(std::string_view Value) { SetName(Value); }
    // A statistic is never multi-floor: one floor, no floor text, no
    // adjustment text.
    bool GetMultiFloorNum() const { return false; }
    std::int32_t GetFloorNum() const { return 1; }
    std::string GetFloor() const { return {}; }
    std::string GetAdjustInfo() const { return {}; }

    // The linked item's code; the stored field is written and read as is.
    std::string GetCode() const override;
    void SetCode(std::string_view) override {}
    std::string GetDispCode() const override;
    std::string GetName() const override;
    void SetName(std::string_view Value) override;
    // "DispCode" answers "Code"; "Name" the item's name, else the own.
    int ReadProp(std::string_view Name, kvld::TVariant& Value) override;

    // ---- navigation ----
    // The first owner that is a secondary summary; nullptr when none.
    TCaFartherCompSummary* GetFarSummary() const;
    TCaBaseComponent* GetOwnerComponent() const;
    TCaCompParamList* GetOwnerParamList() const;
    // The quota's assigned component summary when the linked item is a quota
    // assigned to one; otherwise the secondary summary.
    TCaBaseItem* GetSummary();
    // The owner is no statistic.
    bool IsTopStat() const;
    // From here upwards the first linked bill item; nullptr when none.
    TCaListing* GetListingOfStat() const;

    // ---- quantities and texts ----
    // 1 for a manual item; otherwise the secondary summary's value of the sum
    // code (0 outside one) times the adjustment coefficient, divided by a unit
    // coefficient other than 1, rounded to six decimals.
    double GetQty();
    // The summary's value times the adjustment coefficient, unrounded.
    double GetRawQty();
    // The secondary summary's discipline; empty outside one.
    std::string GetCompSpec() const;
    int GetCompSummaryCount() const;
    // The quantity when the secondary summary's discipline is Spec or Spec is
    // empty, else 0; rounded to the precision of "QTY" for the condition's units.
    double GetQtyOfSpec(std::string_view Spec);
    // Spec is not empty and is the secondary summary's discipline.
    bool HasSpec(std::string_view Spec) const;
    // The linked item's unit coefficient when above 0, else 1 (1 without
    // item); writing sets the item's (0 or less becomes 1).
    int GetUnitCoef() const;
    void SetUnitCoef(int Value);
    // 1 for an empty text, outside a secondary summary or when the text holds
    // no unit of the condition; otherwise the text's leading number.
    int GetUnitCoefFromUnits(std::string_view Units) const;
    void ApplyUnitText(std::string_view Units);
    // The summary's expression of the condition with the coefficients.
    std::string GetQtyExprWithCoef();
    // The expression with parameter names and display operators.
    std::string GetChsExpr();
    // The summary's result text of the condition with the coefficients.
    std::string GetDisPlayMathExpr();
    // "错误" when the display expression holds it, else the quantity's text.
    std::string GetDisPlayQty();
    // The same as the expression with the coefficients, over the one component
    // summary given; "0" for anything else.
    std::string GetSummaryQtyText(TObject* CompSummary);

    // ---- copying ----
    // Note, item path, sub-code flag and copies of the children (the link, sum
    // code, expressions and script are not copied).
    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;
    // Child statistics for Other's quota statistics, linked to the bill item's
    // quota of the same code (made by code when there is none).
    void CopyQuotaStatsFrom(TCaCompQtyStat* Other);
    // Child statistics for Other's, each linked to a new copy of its quota.
    void CopyQuotaStatsWithNewQuotas(TCaCompQtyStat* Other);
    // Depth first, the children tied to an item are deleted (last first).
    void DeleteLinkedChildren();

    // ---- interfaces ----
    // ICaCalcState: 0 correct, 1 cannot be calculated, 2 division by zero,
    // 3 script cannot be compiled, 4 script run error.
    void CalcStateReserved() override {}
    std::uint8_t GetCalcState() override { return FCalcState; }
    std::string GetCalcStateText() override;
    std::string GetErrorPropName() override { return FErrorProp.str(); }

    // ICaCalculable: answers the last script result code.
    bool GetIsCalculated() override { return FCalculated; }
    int Calculate() override;
    void SetIsCalculated(bool Value) override { FCalculated = Value; }

    TCaItemCreator* GetCreator() override { return nullptr; }
    ICaItemCreator* GetCreatorIntf() override { return nullptr; }
    // Raises "不支持设置Creator".
    void SetCreator(TCaItemCreator* Creator) override;

    // Remove raises "TCaCompQtyStat的子项必须是TCaCompQtyStat!", Extract
    // "TCaCompQtyStat的子项必须是TCaCompQtyStat或其派生类!" for anything else.
    int Remove(TObject* Item) override;
    TObject* Extract(TObject* Item) override;

    // Children last first, then the item is left (and removed from its owner
    // when no statistic is left on it); a change goes upwards.
    void BeforeRemove(TObject* Sender) override;

    std::string GetElementName() override { return "QS"; }
    // <QS ID CA CD NM SC NT NTM SID CS ET EP ILSCC> EXPR, ACOEF, child QS, </QS>
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

protected:
    bool DispatchMessage(TMessage& Message) override;
    void EntriesChanged() override { MarkModified(); }

private:
    // The secondary summary's value of the sum code (0 outside one) times the
    // adjustment coefficient, divided by a unit coefficient other than 1 when
    // DivideByUnit.
    double CoefQty(TCaFartherCompSummary* Summary, bool DivideByUnit);
    // Steps 2 to 4 of the expression texts over Base.
    std::string WithCoefs(std::string Base);
    void SetError(std::uint8_t State, std::string_view Prop);

    kvld::PageString FItemPath;
    bool FCalculated = false;
    TStringList FCalcScript;
    TCaExpr FQtyExpr;
    kvld::PageString FSumCode;
    kvld::PageString FNotes;
    bool FNotesModify = false;
    TCaStatItem* FItem = nullptr;
    std::int32_t FScriptResult = 0;
    std::uint8_t FCalcState = 0;
    kvld::PageString FErrorProp;
    TCaExpr FAdjCoef;
    bool FIsListingSubCodeChanged = false;
};

namespace kvld {

// Every statistic of List, from the last to the first, is told it leaves Sender.
void BeforeRemoveStats(TEntryList<TCaCompQtyStat>& List, TObject* Sender);
// A downward change reaches every statistic of List but its source.
void ForwardChangeToStats(TEntryList<TCaCompQtyStat>& List, TObject* Sender, const TCalcInfo& Info, int Kind);

} // namespace kvld
