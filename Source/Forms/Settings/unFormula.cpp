/*
 * Turns a formula text into an expression by replacing parameter codes with their values.
 * BuildExpr copies separators through and sends each token between them to NextToken and
 * Substitute; TDuplicateFormula overrides both, so that its repeating part is read as one token
 * and expanded for the parameters that have a value. LoadFromDataSet fills a formula and its
 * parameters from a library row, and MakeFormula chooses the class before loading. The parameters
 * are the formula's own list items.
 */
#include "Forms/Settings/unFormula.h"

#include "Forms/Settings/kvldFormulaLibrary.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Forms/Settings/kvldReplaceIgnoringCase.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProps.h"

#include <vector>

namespace {

const kvld::TPropInfo kFormulaParamProps[] = {
    kvld::Prop<&TFormulaParam::GetVal, &TFormulaParam::SetVal>("Val"),
};
const kvld::TPropInfo kFormulaProps[] = {
    kvld::Prop<&TFormula::GetFormulaStr, &TFormula::SetFormulaStr>("FormulaStr"),
    kvld::Prop<&TFormula::GetExpr>("Expr"),
};

// From must not exceed Text.size(), or the unsigned subtraction would wrap. An empty Part never
// matches; if it did, NextToken would return From and BuildExpr would not advance.
bool StartsWithText(std::string_view Text, std::size_t From, std::string_view Part)
{
    return !Part.empty() && Text.size() - From >= Part.size() && kvld::SameText(Text.substr(From, Part.size()), Part);
}

} // namespace

KVLD_DEFINE_CLASS(TFormulaParam, TCaBaseItem, kvld::NewModelObject<TFormulaParam>, kFormulaParamProps)
KVLD_DEFINE_CLASS(TFormula, TCaDefaultBaseItemList, kvld::NewModelObject<TFormula>, kFormulaProps)
KVLD_DEFINE_CLASS(TDuplicateFormula, TFormula, kvld::NewModelObject<TDuplicateFormula>, {})

void TFormulaParam::Assign(TObject* Source)
{
    // A source of another class, or null, leaves this parameter unchanged. The owner is not
    // copied, so the caller sets it.
    auto* other = dynamic_cast<TFormulaParam*>(Source);
    if (!other)
        return;
    SetCode(other->GetCode());
    SetName(other->GetName());
    SetVal(other->GetVal());
    SetDefVal(other->GetDefVal());
}

TFormulaParam* TFormula::AddParam(std::string_view Code, std::string_view Name, std::string_view DefVal)
{
    auto* param = kvld::NewObject<TFormulaParam>();
    param->SetOwner(this);
    param->SetCode(Code);
    param->SetName(Name);
    param->SetDefVal(DefVal);
    Add(param);
    return param;
}

// The decimal point is not in the set, so "1.5" stays a single token.
bool TFormula::IsSeparator(char C)
{
    return std::string_view("%()*+,-/[]^").find(C) != std::string_view::npos;
}

// The first parameter whose code equals the whole token, ignoring case, wins. A token with no such
// parameter, or whose parameter has no value, is returned as it stands and stays visible in the
// expression.
std::string TFormula::Substitute(std::string_view Token)
{
    for (int i = 0; i < GetCount(); ++i)
        if (TFormulaParam* param = Param(i); param && kvld::SameText(param->GetCode(), Token))
            return param->GetVal().empty() ? std::string(Token) : param->GetVal();
    return std::string(Token);
}

std::size_t TFormula::NextToken(std::string_view Text, std::size_t From) const
{
    while (From < Text.size() && !IsSeparator(Text[From]))
        ++From;
    return From;
}

// With A = 2 and no value for B, "A*(B+1)" becomes "2*(B+1)": the separators are copied, A is
// replaced, and B and 1 pass through.
std::string TFormula::BuildExpr()
{
    const std::string text = GetFormulaStr();
    std::string expr;
    for (std::size_t at = 0; at < text.size();) {
        if (IsSeparator(text[at])) {
            expr += text[at++];
            continue;
        }
        // The end must lie beyond at, or the loop would never finish. The base version guarantees
        // this because text[at] is known not to be a separator here.
        const std::size_t end = NextToken(text, at);
        expr += Substitute(std::string_view(text).substr(at, end - at));
        at = end;
    }
    return expr;
}

void TFormula::LoadFromDataSet(const kvld::TFormulaRow& Row, const kvld::TFormulaLibrary* Library)
{
    SetCode(Row.FCode);
    SetName(Row.FFormulaName);
    SetFormulaStr(Row.FFormulaStr);
    // Removes the parameters of an earlier load, so loading again does not pile them up. Without a
    // library the formula ends up with none.
    Clear();
    std::vector<kvld::TFormulaParamRow> params;
    if (Library)
        Library->ReadParams(Row.FFormulaID, params);
    for (const kvld::TFormulaParamRow& param : params)
        AddParam(param.FCode, param.FParamName, param.FDefVal);
}

TDuplicateFormula::TDuplicateFormula() { FCreator.SetItemClass(&TFormulaParam::StaticClassInfo()); }

void TDuplicateFormula::SetCreator(TObject*)
{
    kvld::ShowInformation("不支持设置Creator");
    kvld::Abort();
}

// Adds a further value for the repeated parameter by copying the first one, so both share the code
// that Expand replaces. An empty value, or a formula with no parameter to copy, adds nothing and
// returns false.
bool TDuplicateFormula::AddValue(std::string_view Value)
{
    TFormulaParam* first = Param(0);
    if (Value.empty() || !first)
        return false;
    auto* param = kvld::NewObject<TFormulaParam>();
    param->Assign(first);
    param->SetOwner(this);
    // Must follow Assign, which copies the first parameter's value as well.
    param->SetVal(Value);
    Add(param);
    return true;
}

// The repeating part may contain separators: where the part is "A*2", the whole of it becomes one
// token, while the base version would stop after "A".
std::size_t TDuplicateFormula::NextToken(std::string_view Text, std::size_t From) const
{
    const std::string part = GetDupePart();
    return StartsWithText(Text, From, part) ? From + part.size() : TFormula::NextToken(Text, From);
}

std::string TDuplicateFormula::Substitute(std::string_view Token)
{
    const std::string part = GetDupePart();
    return !part.empty() && kvld::SameText(Token, part) ? Expand() : TFormula::Substitute(Token);
}

// With part "A*2", link operator "+" and two parameters of code A valued 3 and 4, the result is
// "3*2+4*2". Each round starts from the untouched part, so one value never affects the next copy.
std::string TDuplicateFormula::Expand()
{
    const std::string part = GetDupePart();
    TFormulaParam* first = Param(0);
    // The empty code needs its own test because find reports an empty string as found at position
    // 0. A part that does not contain the code has nothing to vary and is returned once.
    if (!first || first->GetCode().empty() ||
        kvld::LowerCase(part).find(kvld::LowerCase(first->GetCode())) == std::string::npos)
        return part;
    std::string expansion;
    for (int i = 0; i < GetCount(); ++i) {
        TFormulaParam* param = Param(i);
        if (!param || param->GetVal().empty())
            continue;
        if (i > 0)
            expansion += GetLinkOper();
        expansion += kvld::ReplaceAllIgnoringCase(part, param->GetCode(), param->GetVal());
    }
    // When no parameter has a value yet, the part itself is returned, so the expression still
    // shows its codes.
    return expansion.empty() ? part : expansion;
}

void TDuplicateFormula::LoadFromDataSet(const kvld::TFormulaRow& Row, const kvld::TFormulaLibrary* Library)
{
    TFormula::LoadFromDataSet(Row, Library);
    // Reset first, so that a repeating part from an earlier load does not remain when the library
    // is absent or has no entry for this formula.
    SetDupePart("");
    SetLinkOper("");
    if (const auto dupe = Library ? Library->ReadDupe(Row.FFormulaID) : std::nullopt) {
        SetDupePart(dupe->FDupePart);
        SetLinkOper(dupe->FLinkOper);
    }
}

namespace kvld {

std::unique_ptr<TFormula> MakeFormula(const TFormulaRow& Row, const TFormulaLibrary* Library)
{
    // Type 2 makes a TDuplicateFormula and any other type a plain TFormula.
    std::unique_ptr<TFormula> formula =
        Row.FFormulaType == 2 ? std::unique_ptr<TFormula>(MakeObject<TDuplicateFormula>()) : MakeObject<TFormula>();
    formula->LoadFromDataSet(Row, Library);
    return formula;
}

} // namespace kvld
