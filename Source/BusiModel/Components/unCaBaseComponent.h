#pragma once
// The root of every component class: its owned, ordered sub-components, the
// paths by which formulas name components, the calculation protocol (its
// parameters, then every sub-component not yet calculated), its digitizer type
// and quantity texts, and the neutral answers of the quantity, floor and summary
// questions that the project component answers.
//
// The parameter list lives in a layer above this one, so the base reads its
// parameters through the protected Param* questions, which a component that
// holds a list answers.
#include "BusiModel/Components/unCaCompDirection.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaCustomList.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"

#include <cstdint>
#include <string>
#include <string_view>

class TCaCompParamList;
struct TMessage;

class TCaBaseComponent : public TCaPersistentBaseItem, public ICaScript, public ICaCalculate {
    KVLD_CLASS(TCaBaseComponent, TCaPersistentBaseItem)

public:
    TCaBaseComponent() = default;
    ~TCaBaseComponent() override;

    TObject* GetSelfObject() override { return this; }

    // What the base asks of one of the component's parameters; a component
    // without a parameter list has none.
    struct TParamState {
        bool FExists = false;
        bool FIsQuantity = false;
        bool FIsNumber = false;
        bool FInCalc = false;
        std::string FUnits;
        std::string FResult;
        std::string FExpr;
        double FValue = 0;
    };

    // A component accepts insertion from any sender.
    void BeforeInsert(TObject* Sender, int Index) override;

    // ---- Sub-components, owned and in order ----
    // Makes the component the child's owner and answers its index; -1 for an
    // object that is no component.
    virtual int AddChild(TObject* Child);
    // An index outside 0..Count appends; an object that is no component is ignored.
    virtual void InsertChild(int Index, TObject* Child);
    // Frees the child at Index.
    virtual void DeleteChild(int Index);
    // Frees Child and answers its former index (-1 when it is not a child);
    // raises for an object that is no model item.
    virtual int RemoveChild(TObject* Child);
    // Takes Child out without freeing it; raises as RemoveChild.
    virtual TObject* ExtractChild(TObject* Child);
    virtual void MoveChild(int CurIndex, int NewIndex);
    // Frees every child, from the last to the first.
    virtual void ClearChildren();
    int GetChildCount() const { return FChildren.Count(); }
    int IndexOfChild(TObject* Child) const;
    // nullptr outside 0..Count-1.
    TCaBaseComponent* GetChild(int Index) const;
    TCaBaseComponent* GetFirstChild() const { return GetChild(0); }
    // The first child whose Name equals Name without regard to case; -1 when none.
    int IndexOfChildByName(std::string_view Name) const;

    // ---- Owners and paths ----
    // The first component up the owner chain; nullptr when none.
    TCaBaseComponent* GetOwnerComponent() const;
    // It has an owner and that owner is no component.
    bool IsTopComponent() const;
    // The outermost component reached through owners that are components.
    TCaBaseComponent* GetTopComponent();
    // Its index in the owner's list; -1 without an owner or when the owner is
    // no list.
    int GetIndexInOwner() const;
    // The next entry of the owner's list as a component; nullptr when it is
    // the last or not found there.
    TCaBaseComponent* GetNextSibling() const;
    // The component's own part of its name path.
    virtual std::string GetNamePart() const { return GetName(); }
    // The owner component's name path, "\" and the name part.
    virtual std::string GetComponentNamePath() const;
    // The script scope of the child at a name path ("墙\洞", names without
    // regard to case) or an ID path ("12\34"); every child matching the head
    // is tried in order; nullptr when nothing matches.
    virtual ICaScript* FindChildByNamePath(std::string_view Path);
    virtual ICaScript* FindChildByIDPath(std::string_view Path);
    // The object a formula path names: the component itself, "父构件" and
    // "父构件\...", "\child..." or "child\...", else the owner's answer.
    virtual ICaScript* ResolveObjectPath(std::string_view Path);
    // What a formula asks of its variables; the base knows none without parameters.
    virtual bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit);
    virtual bool GetVariableText(std::string_view Name, std::string& Text);

    // ICaScript
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        return GetVariableValue(Name, Value, Unit);
    }
    bool GetRuleText(std::string_view Name, std::string& Text) override { return GetVariableText(Name, Text); }
    ICaScript* GetNamespaceObject(std::string_view Name) override { return ResolveObjectPath(Name); }

    // ---- Calculation ----
    bool GetIsCalculated() override { return FIsCalculated; }
    void SetIsCalculated(bool Value) override { FIsCalculated = Value; }
    bool GetInCalculate() const { return FInCalculate; }
    // Its parameters, then every child not yet calculated: 0 or the first
    // error code, which leaves the component not calculated.
    int Calculate() override;

    // ---- Digitizer type ----
    // From parameter "数字化类型", overridden by the steel-line sub-classes.
    virtual TDigitizerType GetDigitizerType();
    // Writes the type's text into parameter "数字化类型" when it differs.
    virtual void SetDigitizerType(TDigitizerType Value);

    // ---- What the component does not answer ----
    // Raise "方法未实现！".
    virtual std::string GetGUID();
    virtual std::string GetParentID();
    virtual void SetParentID(std::string_view Value);
    [[noreturn]] void RaiseNotImplemented();

    // Hands Object to the calculation pool of the first owner up the chain
    // that offers one: its index there, -1 when Object is nil or there is no
    // pool.
    int AddToCalcPool(TObject* Object);

    // The quantity's expression with its adjustment terms, without the floor
    // factor ("1" for a scaffolding bill entity); the base has none (empty).
    virtual std::string GetQtyExprWithAdjust(std::string_view QuantityName);
    // The quantity's display text and precision: "1" with precision 0 for a
    // scaffolding bill entity; otherwise "0", or the result of a quantity
    // parameter ("错误" where it is no number).
    virtual void GetQtyText(std::string_view QuantityName, std::int32_t& Precision, std::string& Text);
    // The expression of a quantity parameter that is a number; empty otherwise.
    virtual std::string GetQtyExprText(std::string_view QuantityName);
    // How many identical floors the component counts for.
    virtual std::int32_t GetFloorNum();
    virtual std::string GetFloorName();
    // The component sub-class (构件小类); the base has none (empty).
    virtual std::string GetCompSubClass();
    // The value of a quantity parameter that is a number; 0 otherwise.
    virtual double GetQtyValue(std::string_view QuantityName);
    // The component's own parameter list; the base has none (nullptr).
    virtual TCaCompParamList* GetParamList() { return nullptr; }

    // Its quantities are stale after a change of Param; empty in the base.
    virtual void InvalidateQty(TObject* /*Param*/, TObject* /*Other*/) {}
    // Its quantities follow a parameter that left its list; empty in the base.
    virtual void UpdateQty() {}
    // What else must be recomputed after a parameter of its list changed
    // (change message 2026 from the list); nothing in the base.
    virtual void HandleParamChanged(TMessage& /*Message*/) {}

protected:
    // What the base asks of the component's parameters; a component without a
    // parameter list answers as here (no parameter, nothing to evaluate).
    virtual TParamState ParamStateOf(std::string_view /*Code*/) { return {}; }
    // The expression of parameter Code; empty when there is none.
    virtual std::string ParamExprOf(std::string_view /*Code*/) { return {}; }
    // Sets the expression of parameter Code when it exists.
    virtual void SetParamExprOf(std::string_view /*Code*/, std::string_view /*Expr*/) {}
    // Evaluates the parameter list: 0 or its error code.
    virtual int CalculateParams() { return 0; }

private:
    // The entry holding Child, or -1; raises for an object that is no model item.
    int CheckedIndexOfChild(TObject* Child) const;

    TObjectList FChildren{true};
    bool FIsCalculated = false;
    bool FInCalculate = false;
};

// Whether the quantity is one of the bill's scaffolding entities, which count
// once whatever they stand on, under the current project's bill standard.
bool IsScaffoldingBillEntity(std::string_view QuantityName);

namespace kvld {
// The same under the bill standard year Version: never under "2013".
bool IsScaffoldingBillEntityUnder(std::string_view Version, std::string_view QuantityName);
// The digitizer type a text of parameter "数字化类型" names ("无", "点", "线",
// "线段", "面", "线式面", "便签", without regard to case); DtNone otherwise.
TDigitizerType DigitizerTypeFromText(std::string_view Text);
// The text of a type; empty for the two steel-line types.
std::string_view DigitizerTypeText(TDigitizerType Type);
// The type a sub-class of slab steel lines always has; Type for any other.
TDigitizerType DigitizerTypeOfSubClass(std::string_view SubClass, TDigitizerType Type);
} // namespace kvld
