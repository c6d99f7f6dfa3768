#pragma once
// Rewrites a stored formula into the text shown to the user: "*" as "×", "/" as
// "÷", every [reference] as the text its owner supplies (optionally followed by
// the value in angle brackets), and every _IF call as the branch that currently
// applies. Any failure shows the formula as stored.
#include "Platform/Core/TObject.h"

#include <string>
#include <string_view>

class ICaExprTransControl;
class ICaExprTransHandler;
class ICaScript;

// Token kinds of NextToken.
enum : int {
    etkError = -1, // also: nothing left
    etkNumber = 0,
    etkOperator = 1,
    etkOpen = 2,
    etkClose = 3,
    etkReference = 4,
    etkFunction = 5,
    etkOther = 6,
};

class TCaExprTransMaker : public TObject {
    KVLD_CLASS(TCaExprTransMaker, TObject)

public:
    TCaExprTransMaker() = default;
    TCaExprTransMaker(const TCaExprTransMaker&) = delete;
    TCaExprTransMaker& operator=(const TCaExprTransMaker&) = delete;

    // Whether referenced formulas are asked for expanded.
    virtual bool GetExpand() { return FExpand; }
    virtual void SetExpand(bool Value) { FExpand = Value; }
    // The object the translator works for; not owned.
    void SetOwnerObject(TObject* Object) { FOwnerObject = Object; }
    TObject* GetOwnerObject() const { return FOwnerObject; }

    // The full display form of Text with the references Handler translates:
    // _IF calls resolved with Handler's resolver and Unit; with WithValue each
    // reference is followed by "<" + its value + ">". Display is Text itself
    // without a handler or when anything fails.
    void TranslateExpr(ICaExprTransHandler* Handler, std::string_view Text, std::string& Display, bool WithValue,
                       std::string_view Unit);
    // The names-only form: _IF calls stay as written, a reference nobody
    // translates keeps its brackets, no values follow.
    void TranslateNames(ICaExprTransHandler* Handler, std::string_view Text, std::string& Display, bool WithValue,
                        std::string_view Unit);

    // Reads the token at the 1-based character Position and moves past it;
    // answers its kind (etkError beyond the end, for a number with two decimal
    // points, and for a reference the text ends in).
    static int NextToken(std::string_view Text, int& Position, std::string& Token);
    // Whether a "+" or "-" stands outside every parenthesis.
    static bool HasTopLevelPlusMinus(std::string_view Text);

protected:
    TObject* FOwnerObject = nullptr;

private:
    // Replaces every _IF call of Text by the text of the branch that applies.
    bool ResolveIf(ICaScript* Resolver, std::string& Text, std::string_view Unit);
    bool Translate(ICaExprTransHandler* Handler, std::string_view Text, std::string& Out, bool WithValue,
                   std::string_view Unit, bool NamesOnly);
    // Translates the reference Text[Start, End) into Out.
    void TranslateReference(ICaExprTransHandler* Handler, std::string_view Text, std::size_t Start, std::size_t End,
                            std::string& Out, bool WithValue, std::string_view Unit, bool NamesOnly);

    bool FExpand = false;
};

// The translator of owners that leave the expansion to their project: it asks
// the translation control at the root of its owner object once and keeps it.
class TCaExprTransMakerEx : public TCaExprTransMaker {
    KVLD_CLASS(TCaExprTransMakerEx, TCaExprTransMaker)

public:
    // The control's answer; false when no control can be found.
    bool GetExpand() override;
    ICaExprTransControl* GetControl();

private:
    ICaExprTransControl* FControl = nullptr;
};
