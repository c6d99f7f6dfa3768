#pragma once
// One formula of a model object with the value of its last calculation. The
// owner creates it, stores it as a child element of its own, calculates it with
// a resolver and reads the value back; the value is only as fresh as the last
// calculation, and after reading from XML it holds the stored text.
#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Platform/Core/kvldPageMemory.h"
#include "Platform/Core/kvldPageVariant.h"
#include "Platform/Core/kvldVariant.h"

#include <string>
#include <string_view>

class ICaScript;
class TCaCalcObj;

class TCaExpr : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaExpr, TCaPersistentBaseItem)

public:
    TCaExpr() = default;

    std::string GetExpr() const { return FExpr.str(); }
    // Stores a changed text; the value and the calculated flag stay as the last
    // calculation left them.
    virtual void SetExpr(std::string_view Value);
    kvld::TVariant GetValue() const { return FValue.Get(); }
    // Takes the value only when it differs from the current one.
    void SetValue(const kvld::TVariant& Value);
    // The last successful calculation met no unknown reference.
    bool GetCalculated() const { return FCalculated; }
    // Calculate with the name-value evaluator (scopes separated by ".") instead
    // of the shared one. Not stored.
    bool GetHasNameValueList() const { return FHasNameValueList; }
    void SetHasNameValueList(bool Value) { FHasNameValueList = Value; }
    // The unknown-field flag of the evaluator this expression calculates with,
    // as that evaluator's last evaluation left it, whoever started it.
    bool GetHasErrField() const;

    // Evaluates the formula with Resolver and Unit and answers the evaluator's
    // code. A failure leaves the value at the integer 0 and the calculated flag
    // as it was; success sets the flag unless a reference was unknown. Errors
    // the evaluator raises pass through.
    virtual int Calculate(ICaScript* Resolver, std::string_view Unit);
    // Takes the formula and the value of another expression.
    void Assign(TObject* Source) override;
    // Takes the other expression's value as a constant formula and as value.
    virtual void AssignValueAsExpr(TObject* Source);
    // Whether Text occurs in the formula (with case; an empty text never does).
    bool ContainsText(std::string_view Text) const;

    // The element has the name its parent gave, "EXPR" when none, three
    // attributes (EX, VL, CA, all required on reading) and no content.
    std::string GetElementName() override { return ElementNameOr("EXPR"); }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // Pops at any of the names the system stores expressions under.
    int EndElement(std::string_view Name, int& Action) override;

private:
    friend class TCaExprMemenTo;
    TCaCalcObj& Evaluator() const;

    kvld::PageText FExpr;
    kvld::PageVariant FValue{0};
    bool FCalculated = false;
    bool FHasNameValueList = false;
};

// The undo state of one expression.
class TCaExprMemenTo : public TCaMemenTo {
    KVLD_CLASS(TCaExprMemenTo, TCaMemenTo)

public:
    // Copies formula, value, calculated flag and evaluator choice of a TCaExpr;
    // other objects are ignored.
    void SaveState(TObject* Object) override;
    // Writes them back into a TCaExpr (the formula through SetExpr).
    void RestoreState(TObject* Object) override;

private:
    std::string FExpr;
    kvld::TVariant FValue{0};
    bool FCalculated = false;
    bool FHasNameValueList = false;
};
