#pragma once
// The parameters of one section shape: the component name, the quantities read
// from the drawn shape and the factors applied to them. The list resolves the
// variables of its parameters, calculates them in dependency order, and on any
// change marks every other parameter stale (no dependency analysis).
#include "BusiModel/Expression/unCaExprTransHandlerIntf.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "Library/BaseItem/unListIntf.h"
#include "BusiModel/Params/kvldOwnedItems.h"

#include <string>
#include <string_view>
#include <vector>

class TCaSectionShape;
class TCaSectionShapeParam;

class TCaSectionShapeParamList : public TCaBaseItemNotify,
                                 public ICaExprTransHandler,
                                 public ICaCalculate,
                                 public ICaScript,
                                 public IList {
    KVLD_CLASS(TCaSectionShapeParamList, TCaBaseItemNotify)

public:
    TCaSectionShapeParamList() = default;
    ~TCaSectionShapeParamList() override;

    TObject* GetSelfObject() override { return this; }

    // ---- List operations ----
    // -1 unless Item is a section-shape parameter; raises
    // "该参数父项不是自身,链接有问题，无法新增!" when its owner is not the list,
    // "参数代号重复,无法新增!" or "参数名称重复,无法新增!" when its code or name
    // is used (any case). Answers the index.
    int Add(TObject* Item) override;
    // Other objects are ignored; the checks of Add; outside 0..Count appends.
    void Insert(int Index, TObject* Item) override;
    // The item hears of its removal, then is freed.
    void Delete(int Index) override;
    // Item must be a TCaBaseItem ("TCaComponentList的子项必须是TCaBaseItem或其派生类!").
    // Remove frees it and answers its former index; Extract hands it back.
    int Remove(TObject* Item) override;
    TObject* Extract(TObject* Item) override;
    void Move(int CurIndex, int NewIndex) override;
    // Every item hears of its removal and is freed, last first.
    void Clear() override;
    int GetCount() const override { return FItems.Count(); }
    int Count() const { return GetCount(); }
    int IndexOf(TObject* Item) const override;
    // nullptr outside 0..Count-1.
    TObject* GetItem(int Index) const override;
    TCaSectionShapeParam* Items(int Index) const;
    void SortByProps(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending) override;
    // Does nothing.
    virtual void AssignArray(TObject*) {}

    // ---- Lookups and adders (codes and names in any case) ----
    int IndexOfCode(std::string_view Code) const;
    int IndexOfName(std::string_view Name) const;
    TCaSectionShapeParam* FindParamByCode(std::string_view Code) const;
    void SetParamExprByCode(std::string_view Code, std::string_view Text);
    // Empty when there is no such parameter.
    void GetParamResultByCode(std::string_view Code, std::string& Text) const;
    // The owner when it is a section shape.
    TCaSectionShape* GetOwnerSectionShape() const;
    // A parameter with code and name Code, DefExpr and expression Expr.
    TCaSectionShapeParam* AddParam(std::string_view Code, std::string_view Name, std::string_view Expr, bool Lock,
                                   std::string_view Group, TCaParamType Type);
    // A locked digitizer parameter reading the section shape's property DigitizerCode.
    TCaSectionShapeParam* AddDigitizerParam(std::string_view Code, std::string_view Group, TCaParamType Type,
                                            std::string_view DigitizerCode);
    // An unlocked factor "1", calculated before it is appended.
    TCaSectionShapeParam* AddFactorParam(std::string_view Code, std::string_view Name, std::string_view Group,
                                         TCaParamType Type);
    // An unlocked parameter of the group "特征参数", calculated before it is appended.
    TCaSectionShapeParam* AddFeatureParam(std::string_view Code, std::string_view Units, std::string_view Expr,
                                          TCaParamType Type);
    // Clears the list and adds "构件名称", "面积", "总线长", "顶点数", "面积系数",
    // "长度系数" and "点系数".
    void AddDefaultParams();

    // The indices of all parameters, each after the parameters its bracketed
    // codes name (a reference cycle ends silently).
    std::vector<int> SortByDependency() const;

    // ---- ICaScript ----
    // Does nothing and answers the list.
    virtual TCaSectionShapeParamList* ResolverNoOp() { return this; }
    // "DIA" is 0; a code names the value of its parameter when that is
    // calculated and not calculating. The owner is not asked.
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    // The owner's scopes.
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // ---- ICaExprTransHandler ----
    // Kind 3: a parameter's value, or its translated expression when Expand is
    // set or it displays so; names of no parameter go to a translating owner,
    // else stay in brackets. Other kinds give the name.
    void TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string& ValueText,
                      bool WithValue, std::string_view Unit, bool Expand) override;

    // ---- ICaCalculate ----
    // Calculates every parameter in dependency order once; answers 0.
    virtual int CalculateAll();
    int Calculate() override { return CalculateAll(); }
    bool GetIsCalculated() override { return FCalculated; }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }
    bool GetInCalc() const { return FInCalc; }

    // ---- Overrides ----
    // From another list: base fields, the in-calculation flag and a copy of
    // every parameter of the same class.
    void Assign(TObject* Source) override;
    // Keeps the ID and drops the cached root.
    void SetOwner(TObject* Owner) override;
    // Equal base items, flags, count and pairwise equal parameters.
    bool Equals(TObject* Other) override;
    // "<ParamList CA=..>", each parameter as "CP", "</ParamList>".
    std::string GetElementName() override { return "ParamList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // CA, required.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // A child "CP" becomes a parameter of the class its ParamType names; other
    // classes are skipped with their element.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

protected:
    // Any change: the list is stale; going up a calculated section shape hears
    // of it; every other parameter is made stale.
    bool DispatchMessage(TMessage& Message) override;

private:
    // The duplicate checks of Add and Insert; false for objects of another class.
    TCaSectionShapeParam* CheckNewParam(TObject* Item) const;
    void CheckFreeCode(std::string_view Code) const;
    void CheckFreeName(std::string_view Name) const;
    // Appends a prepared parameter; the list owns it from the call on.
    TCaSectionShapeParam* Append(TCaSectionShapeParam* Param);
    void DeleteAll();

    bool FCalculated = false;
    bool FInCalc = false;
    kvld::TOwnedItems FItems;
};
