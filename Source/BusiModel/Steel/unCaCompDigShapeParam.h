#pragma once
// One digitizer-shape parameter of a parameterized section shape: a value that
// shapes the placed instance on the plan rather than the section ("垫层外扩值",
// "板厚度", "宽度", ...). Its change kind tells the plan whether the instance
// must be redrawn. Kept in the shape's list "DSPLIST", stored as the element "CP".
#include "BusiModel/Params/unCaCompParam.h"

#include <memory>
#include <string>
#include <string_view>

class TCaCompDigShapeParamList;

class TCaCompDigShapeParam : public TCaCompParam {
    KVLD_CLASS(TCaCompDigShapeParam, TCaCompParam)

public:
    TCaCompDigShapeParam();

    // ---- Overrides ----
    // Stores the code as it is: no duplicate check, no change notice.
    void SetCode(std::string_view Value) override;
    void BeforeInsert(TObject*, int) override {}
    // From another digitizer-shape parameter: the base copy, then its stored
    // expression, drop-down text and IC flag.
    void Assign(TObject* Source) override;
    // The base text; "拉筋" reads empty, as the list has no side bars.
    std::string GetParamExpr() override;
    // A text the synchroniser takes is announced, then stored, without marking
    // the parameter changed. Otherwise only a different text is stored, marks
    // the parameter changed (not while synchronising or notices are
    // suspended) and is announced.
    void SetParamExpr(std::string_view Value) override;
    // The component above the shape (past a beam's span shapes; a definition
    // answers with its current template); nullptr when none.
    TCaBaseComponent* GetOwnerComponent() const override;
    // The base comparison plus the stored expression text and IsSumCharacter.
    bool Equals(TObject* Other) override;
    std::unique_ptr<TCaCompParamMemenTo> NewMemento() const override;
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

    // ---- ICaScript: every question goes to the owning list ----
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // A calculated parameter that refers to "构件" becomes stale and its list hears of it.
    virtual void Invalidate();

    // ---- Non-virtual ----
    TCaCompDigShapeParamList* GetOwnerDigShapeList() const;
    // The owning list's owner; nullptr outside a digitizer-shape list.
    TObject* GetOwnerShape() const;
    // The expression contains "[" + code + "]" or "[pm!" + code + "]" of Other.
    bool DependsOnParam(const TCaCompParam& Other) const;
    // A calculated dependent of the message's sender announces the change.
    void NotifyIfDependsOn(const TMessage& Message);
    std::string GetDigDropDownItem() const { return FDropDownItem.str(); }
    void SetDigDropDownItem(std::string_view Value) { FDropDownItem = Value; }
    bool GetIC() const { return FIC; }
    void SetIC(bool Value) { FIC = Value; }

protected:
    bool DispatchMessage(TMessage& Message) override;
    TCalcRules GetCalcRules() const override { return kShapeListCalcRules; }

private:
    kvld::PageString FDropDownItem;
    bool FIC = false;
};

// The undo state of a digitizer-shape parameter: the component parameter's
// plus the drop-down text and the IC flag.
class TCaCompDigShapeParamMemento : public TCaCompParamMemenTo {
    KVLD_CLASS(TCaCompDigShapeParamMemento, TCaCompParamMemenTo)

public:
    TCaCompDigShapeParamMemento() = default;

    // Only digitizer-shape parameters are saved; other objects are ignored.
    void SaveState(TObject* Object) override;
    // The component parameter's restore, then the two own fields.
    void RestoreState(TObject* Object) override;

private:
    std::string FDropDownItem;
    bool FIC = false;
};
