#pragma once
// The adjustment terms of a section shape: user-defined corrections added to the
// quantity the shape's digitizer type measures (a count, a length, an area).
// Each term is a section-shape parameter bound to one part of the shape; the
// list sums its terms in the project's unit. Neither defines variables of its
// own: both pass scope look-ups to their owner.
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Params/unCaSectionShapeParam.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaAdjustExprList;

class TCaAdjustExpr : public TCaSectionShapeParam {
    KVLD_CLASS(TCaAdjustExpr, TCaSectionShapeParam)

public:
    TCaAdjustExpr() = default;

    std::string GetPartsID() const { return FPartsID.str(); }
    void SetPartsID(std::string_view Value) { FPartsID = Value; }

    // Takes a changed code only while the term has an owner; an owning list
    // that holds a term with that code (any case) fails an assertion with
    // "参数编号重复!" and the code stays.
    void SetCode(std::string_view Value) override;
    // From another term: the parameter's fields, then the parts ID.
    void Assign(TObject* Source) override;
    // The expression's value plus the adjustment number, to three decimals.
    double GetParamValue() override;

    // ICaScript: no variables of its own; scopes are the owner's.
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // "<AdjustExpr NM PID" + the parameter's attributes + ">", the expression as
    // "EXPR", "</AdjustExpr>".
    std::string GetElementName() override { return "AdjustExpr"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // The parameter's attributes, then NM (over the name the code gave) and PID.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    kvld::PageString FPartsID;
};

class TCaAdjustExprList : public TCaBaseItemList, public ICaScript {
    KVLD_CLASS(TCaAdjustExprList, TCaBaseItemList)
    // Kept by its section shape outside the undo store.
    KVLD_NEED_UNDO_REDO(false)

public:
    TCaAdjustExprList() = default;

    TObject* GetSelfObject() override { return this; }

    TCaAdjustExpr* GetTerm(int Index) const;

    // Appends a term for a shape of the digitizer type: code and name "调整值",
    // formula "0", a number, unlocked, in "个" (1), "米" (2, 3), "平方米" (4) or
    // no unit. Answers the index.
    int AddAdjust(int DigitizerType);
    // The first term whose parts ID equals PartsID in any case, or nullptr.
    TCaAdjustExpr* FindByPartsID(std::string_view PartsID) const;
    // Frees the term of the part and reports the change (41) to the owners.
    void RemoveByPartsID(std::string_view PartsID);
    // The index of the first term whose code equals Code in any case; -1 when none.
    int IndexOfCode(std::string_view Code) const;
    // Calculates every term and sums the values converted from the terms' units
    // into the project's unit.
    double GetTotal();
    // Calculates every term that is not calculated.
    void CalculatePending();
    // Sends change message 2026 with Kind towards the owners, the list as sender.
    void NotifyChanged(int Kind);

    // From another list: code, name, then a copy of every term in order.
    void Assign(TObject* Source) override;

    // ICaScript: no variables or texts of its own; scopes are the owner's.
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // "<AdjustExprList ID=..>", the terms, "</AdjustExprList>".
    std::string GetElementName() override { return "AdjustExprList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // Its own element reads ID (required, an integer).
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // A child "AdjustExpr" becomes a new term of the list.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

protected:
    // Change messages going up reach the owner, going down every term but the
    // one they came from; the list is the sender of both.
    bool DispatchMessage(TMessage& Message) override;
};
