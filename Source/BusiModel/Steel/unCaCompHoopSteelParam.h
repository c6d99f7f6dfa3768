#pragma once
// One hoop of a parameterized section shape and the longitudinal bars it ties
// to, by their numbers: the comma-separated `LongSteelNo`, which the steel shape
// manager splits into the bars the hoop wraps (IHS set) or the other bars.
// Kept in the shape's hoop list "HoopSteelList" and stored as the element "CP".
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Params/unCaCompParam.h"

#include <memory>
#include <string>
#include <string_view>

class TCaCompHoopSteelParamList;

class TCaCompHoopSteelParam : public TCaCompParam {
    KVLD_CLASS(TCaCompHoopSteelParam, TCaCompParam)

public:
    TCaCompHoopSteelParam() = default;

    // ---- Overrides ----
    // Stores the code as it is: no duplicate check, no change notice.
    void SetCode(std::string_view Value) override;
    void BeforeInsert(TObject*, int) override {}
    // From another hoop steel parameter: the base copy, then its stored
    // expression, IHS, LongSteelNo and DropDownItem.
    void Assign(TObject* Source) override;
    // The synchronised text (not stored); "拉筋" reads empty, as the hoop list
    // has no side bars; any other code the base text.
    std::string GetParamExpr() override;
    // A different text is stored (marking a local parameter changed) unless the
    // synchroniser takes it; the change is announced in every case.
    void SetParamExpr(std::string_view Value) override;
    // The component above the shape; a definition answers with its current template.
    TCaBaseComponent* GetOwnerComponent() const override;
    // The base comparison plus the stored expression text.
    bool Equals(TObject* Other) override;
    std::unique_ptr<TCaCompParamMemenTo> NewMemento() const override;
    // CA, ParamType, CD, DE, IHS and NOLIST, then the expression "EXPR".
    int SaveToStream(kvld::TStream* Stream) override;
    // CA, CD (also the name), DE, IHS and NOLIST; a child "EXPR" is the expression.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

    // ---- ICaScript: every question goes to the owning list ----
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // A calculated parameter that refers to "构件" becomes stale.
    virtual void Invalidate();

    // ---- Non-virtual ----
    // Splits LongSteelNo at commas into the bar numbers (IHS set) or the other numbers.
    void SplitLongSteelNo();
    // The owner's owner when the owner is a hoop list; else nullptr.
    TObject* GetOwnerShape() const;
    std::string GetLongSteelNo() const { return FLongSteelNo.str(); }
    void SetLongSteelNo(std::string_view Value) { FLongSteelNo = Value; }
    bool GetIHS() const { return FIHS; }
    void SetIHS(bool Value) { FIHS = Value; }
    std::string GetHoopDropDownItem() const { return FDropDownItem.str(); }
    void SetHoopDropDownItem(std::string_view Value) { FDropDownItem = Value; }
    const TStringList& GetBarNumbers() const { return FBarNumbers; }
    const TStringList& GetOtherNumbers() const { return FOtherNumbers; }

protected:
    bool DispatchMessage(TMessage& Message) override;
    TCalcRules GetCalcRules() const override { return kShapeListCalcRules; }

private:
    TStringList FBarNumbers;
    TStringList FOtherNumbers;
    kvld::PageString FLongSteelNo;
    bool FIHS = false;
    kvld::PageString FDropDownItem;
};

// The undo state of a hoop steel parameter: the component parameter's plus
// IHS, LongSteelNo and DropDownItem.
class TCaCompHoopSteelParamMemento : public TCaCompParamMemenTo {
    KVLD_CLASS(TCaCompHoopSteelParamMemento, TCaCompParamMemenTo)

public:
    TCaCompHoopSteelParamMemento() = default;

    // Only hoop steel parameters are saved; other objects are ignored.
    void SaveState(TObject* Object) override;
    // The component parameter's restore, then the three own fields.
    void RestoreState(TObject* Object) override;

private:
    bool FIHS = false;
    std::string FLongSteelNo;
    std::string FDropDownItem;
};
