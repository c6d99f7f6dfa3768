#pragma once
// The common base of the items quantities are collected against, bill items and
// quota items: either the item sums the quantity statistics tied to it (汇总) or
// the user types its quantity (手填). It records the ties in its quantity value
// set by the statistics' ID paths and fills its code, name and units from the
// system databases. Bill and quota items write the element SI; the attributes
// they share are written and read here.
#include "BusiModel/Components/unCaCatalogTypes.h"
#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaQtyValueSet.h"
#include "BusiModel/Statistics/unCaCalcStateIntf.h"
#include "BusiModel/Statistics/unCaInputParamCondList.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {
class TDataSet;
}
class TCaCompQtyStat;
class TCaCompSummary;

enum TCaStatType : std::uint8_t {
    cstSum = 0,    // "汇总"
    cstManual = 1, // "手填"
};

class TCaStatItem : public TCaBaseItemNotify, public ICaCalcState {
    KVLD_CLASS(TCaStatItem, TCaBaseItemNotify)

public:
    TCaStatItem();

    // The ID of the item this one was last copied from; not stored.
    std::uint32_t GetSourceID() const { return FSourceID; }
    TCaQtyValueSet& GetQtySet() { return FQtySet; }
    // The expression object of a manual item.
    TCaExpr& GetCalcExpr() { return FCalcExpr; }
    TCaInputParamCondList& GetInputParamConds() { return FInputParamConds; }

    std::string GetUnits() const { return FUnits.str(); }
    // Stores the units; the linked statistics recompute the unit coefficient.
    void SetUnits(std::string_view Value);
    std::string GetSpec() const { return FSpec.str(); }
    void SetSpec(std::string_view Value) { FSpec = Value; }
    std::string GetJZItemWBS() const { return FJZItemWBS.str(); }
    void SetJZItemWBS(std::string_view Value) { FJZItemWBS = Value; }
    // A building-works record mirrors the item.
    bool GetIsUsed() const { return !FJZItemWBS.empty(); }
    TObjDataSrc GetDataSrc() const { return FDataSrc; }
    void SetDataSrc(TObjDataSrc Value) { FDataSrc = Value; }
    // The note of a manual item: empty for a summing item, whose writes are
    // ignored; the stored text stays whatever the type.
    std::string GetNotes() const;
    void SetNotes(std::string_view Value);
    std::string GetStoredNotes() const { return FNotes.str(); }
    std::string GetRemark() const { return FRemark.str(); }
    void SetRemark(std::string_view Value) { FRemark = Value; }
    virtual std::string GetConcrete() const { return FConcrete.str(); }
    virtual void SetConcrete(std::string_view Value) { FConcrete = Value; }
    bool GetPrintSelect() const { return FPrintSelect; }
    void SetPrintSelect(bool Value) { FPrintSelect = Value; }
    bool GetHasConcrete() const { return FHasConcrete; }
    virtual void SetHasConcrete(bool Value) { FHasConcrete = Value; }
    TCaStatType GetCaStatType() const { return FCaStatType; }
    // Stores the type and refreshes the calculation state.
    virtual void SetCaStatType(TCaStatType Value);
    // "汇总" or "手填"; any other text leaves the type but still refreshes the
    // calculation state.
    std::string GetCaStatTypeStr() const;
    void SetCaStatTypeStr(std::string_view Value);
    // The expression text of a manual item, else empty.
    std::string GetCalcExprText() const;
    // A summing item becomes manual; the text is set and the state refreshed.
    virtual void SetCalcExpr(std::string_view Value);
    int GetUnitCoef() const { return FUnitCoef; }
    // 0 is stored as 1.
    void SetUnitCoef(int Value) { FUnitCoef = Value == 0 ? 1 : Value; }
    // GetName followed by the remark; writing sets the name.
    std::string GetDispName() const { return GetName() + FRemark.str(); }
    void SetDispName(std::string_view Value) { SetName(Value); }

    // 汇总: the sum of the linked statistics' quantities, rounded to six
    // decimals (0 without a root that resolves paths); 手填: the expression's
    // value divided by the unit coefficient, rounded to the precision of "QTY"
    // for the units.
    double GetQty();
    // Writing the quantity does nothing.
    void SetQty(double) {}

    // ICaCalcState: 0 correct, 1 cannot be calculated, 2 division by zero.
    void CalcStateReserved() override {}
    std::uint8_t GetCalcState() override { return FCalcState; }
    std::string GetCalcStateText() override;
    std::string GetErrorPropName() override { return FCalcState != 0 ? "CalcExpr" : ""; }

    // The IDs from the bill and quota item list down to the item joined by
    // "\", starting with the list's own; empty outside such a list.
    std::string GetIDPathInItemList();
    int GetStatCount() { return FQtySet.GetCount(); }
    // The linked statistic at Index; nullptr outside the range or when its path
    // no longer names a statistic.
    TCaCompQtyStat* GetStatObject(int Index);
    void RebuildStatPathCache();
    void RemoveStatPath(std::string_view Path);
    // Every linked statistic that resolves recomputes the unit coefficient from
    // the unit text.
    void RefreshUnitCoefs(std::string_view Units);
    // A statistic pushes its value: the path joins the cache once, the value
    // set keeps the last value, the unit coefficients are refreshed.
    virtual void SetStatValue(std::string_view StatPath, std::string_view ConcreteText, double Value);

    // The linked statistics' quantities of the discipline (all for an empty
    // text); 0 without a root that resolves paths.
    double GetQtyOfSpec(std::string_view Spec);
    // A linked statistic belongs to a secondary summary of the discipline.
    bool HasStatOfSpec(std::string_view Spec);
    // 汇总: GetQtyOfSpec rounded to the precision of "QTY" for the units;
    // 手填: the manual quantity.
    double GetRoundedQtyOfSpec(std::string_view Spec);
    // The discipline of the first linked statistic's secondary summary.
    std::string GetPrjSpec();
    // The component summaries of the linked statistics' secondary summaries,
    // counted and found by running index; nullptr beyond the last.
    int GetFarSummaryRowCount();
    TCaCompSummary* GetFarSummaryRow(int Index);

    void AssignInputParamConds(TCaInputParamCondList* Conds);
    // The same code ignoring case and conditions equal to Conds (false for nullptr).
    bool MatchesInputParamConds(std::string_view Code, TCaInputParamCondList* Conds);
    // The same code ignoring case and a condition equal to Cond among its own.
    bool HasInputParamCond(std::string_view Code, TCaInputParamCond* Cond) const;

    // Appends the item (a bill item also its quota items).
    virtual void CollectItems(std::vector<TCaStatItem*>& List) { List.push_back(this); }
    // Units, discipline and data source, then code, name and selection.
    virtual void AssignBasic(TObject* Source);

    // Fill from the current row: "No", "Name", "Unit" of a bill record, "QNo",
    // "QName", "Unit" of a quota record (units stored as they are). False when
    // the fields cannot be read.
    virtual bool ReadListingRecord(kvld::TDataSet& Row);
    virtual bool ReadQuotaRecord(kvld::TDataSet& Row);
    // Selects the rows of table "Listing" of the database file whose "No" is
    // Code, bound as a parameter. No row: the item takes the code and DataSrc
    // dsNone, false; one row: DataSrc dsSysDB and the record, answered as
    // ReadListingRecord answers; several rows: nothing changes, false. A
    // database that cannot be opened or queried changes nothing, false.
    virtual bool LoadFromListingDB(std::string_view DBFile, std::string_view Code, std::string_view LibName);
    // The same on another table (column "No").
    virtual bool LoadFromTable(std::string_view DBFile, std::string_view Table, std::string_view LibName,
                               std::string_view Code);
    // The same on a quota table (column "Qno", ReadQuotaRecord).
    virtual bool LoadFromQuotaTable(std::string_view DBFile, std::string_view Table, std::string_view LibName,
                                    std::string_view Code);
    // Result := column FieldName of the one row of table "QuotaList" whose "No"
    // is Code and "Spec" is Spec; empty otherwise. FieldName comes from the
    // program, never from input.
    virtual void GetQuotaListField(std::string_view DBFile, std::string_view Code, std::string& Result,
                                   std::string_view FieldName, std::string_view Spec);

    // The building-works record goes, and so does every linked statistic (last
    // first), unlinked and removed from its list.
    void BeforeRemove(TObject* Sender) override;
    // The value set reads its sources from the item's root.
    void SetOwner(TObject* Owner) override;
    // Source ID, units, discipline, concrete, notes, remark, data source, the
    // expression, type and concrete flag, then code, name and selection.
    void Assign(TObject* Source) override;
    // Code and name, type, units, discipline, concrete, notes, remark, data
    // source, concrete flag and expression texts.
    bool Equals(TObject* Other) override;

    std::string GetElementName() override { return "SI"; }
    // ID (then the ID path is registered), UN, CD, NM, SP and JZITEM are
    // required; the others fall back to their defaults.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // EXPR, QIO, QTSET and IPCL.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    // At its end the path cache is rebuilt when it is empty.
    int EndElement(std::string_view Name, int& Action) override;

protected:
    // '<SI CN=".." UN=".." UNCF=".."'.
    std::string ElementHead();
    // The shared attributes from ID to CST in order.
    void AppendShared(std::string& Text);
    // The expression, QIO when the path cache is not empty, the value set; the
    // empty forms "<EXPR/>" and "<QTSET/>" are not written by quota items.
    void WriteExprAndQtySet(kvld::TStream* Stream);
    // A lookup in Table by Column, filling the item with Read.
    bool LoadFromRows(std::string_view DBFile, std::string_view Table, std::string_view Column, std::string_view Code,
                      bool (TCaStatItem::*Read)(kvld::TDataSet&));

private:
    void RefreshCalcState();
    double ManualQty();
    // The object the root answers for Path; nullptr without one.
    TObject* ResolvePath(std::string_view Path);

    std::uint32_t FSourceID = 0;
    TCaQtyValueSet FQtySet;
    kvld::PageString FJZItemWBS;
    kvld::PageString FUnits;
    kvld::PageString FSpec;
    TCaExpr FCalcExpr;
    TObjDataSrc FDataSrc = dsNone;
    kvld::PageString FNotes;
    kvld::PageString FRemark;
    kvld::PageString FConcrete;
    bool FPrintSelect = true;
    TCaStatType FCaStatType = cstSum;
    kvld::PageVector<kvld::PageString> FStatPaths;
    bool FHasConcrete = true;
    std::uint8_t FCalcState = 0;
    std::int32_t FUnitCoef = 1;
    TCaInputParamCondList FInputParamConds;
};

namespace kvld {

// Registers the bill and quota items with the item factory.
void RegisterStatItemClasses();

} // namespace kvld
