/*
 * Turns a stored formula into its display text. TranslateExpr first replaces the _IF calls through
 * ResolveIf and then lets Translate copy the formula token by token; TranslateNames skips the
 * first step. ReadToken does the splitting for both and for NextToken, and TranslateReference asks
 * the handler for the text of a reference. Conditions and the scope separator come from the shared
 * evaluator. Display starts as the stored text and is replaced only after the whole translation
 * succeeded.
 */
#include "BusiModel/Expression/unCaExprTransMaker.h"

#include "BusiModel/Expression/kvldCalcText.h"
#include "BusiModel/Expression/kvldIfCall.h"
#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/Expression/unCaExprTransHandlerIntf.h"
#include "Library/BaseItem/unBaseItemIntf.h"
#include "Library/Text/kvldTextRoutines.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldFastCast.h"

#include <exception>

KVLD_DEFINE_CLASS(TCaExprTransMaker, TObject, kvld::NewOnHeap<TCaExprTransMaker>, {})
KVLD_DEFINE_CLASS(TCaExprTransMakerEx, TCaExprTransMaker, kvld::NewOnHeap<TCaExprTransMakerEx>, {})

namespace {

// The kind every reference is translated with: the display text of a parameter.
constexpr std::uint8_t kReferenceKind = 3;

bool IsDigit(char C) { return C >= '0' && C <= '9'; }

// Digits and decimal points from i, then an optional "%"; two points make it no
// number.
int ReadNumber(std::string_view T, std::size_t& I)
{
    int points = 0;
    while (I < T.size() && (IsDigit(T[I]) || T[I] == '.'))
        points += T[I++] == '.';
    if (I < T.size() && T[I] == '%')
        ++I;
    return points > 1 ? etkError : etkNumber;
}

// The token at byte offset i; i moves past it. Tokens never split a character.
int ReadToken(std::string_view T, std::size_t& I, std::string_view& Token)
{
    const std::size_t start = I;
    int kind = etkOther;
    if (I >= T.size()) {
        Token = {};
        return etkError;
    }
    const char c = T[I];
    switch (c) {
    case '(': kind = etkOpen; ++I; break;
    case ')': kind = etkClose; ++I; break;
    case '*':
    case '/':
    case '^': kind = etkOperator; ++I; break;
    case '+':
    case '-':
        ++I;
        // A sign belongs to the number only at the very start or directly after "(" or ",". So
        // "(-5" yields "(" and "-5", while "A-5" yields "A", "-" and "5". A blank before the sign
        // also makes it an operator.
        if (I < T.size() && IsDigit(T[I]) && (start == 0 || T[start - 1] == '(' || T[start - 1] == ','))
            kind = ReadNumber(T, I);
        else
            kind = etkOperator;
        break;
    case '[': {
        // Counting the depth keeps "[A[1]]" one reference. If the depth never returns to 0, the
        // loop runs to the end of the text and the kind stays etkError.
        int depth = 0;
        kind = etkError;
        for (; I < T.size(); ++I) {
            depth += T[I] == '[' ? 1 : (T[I] == ']' ? -1 : 0);
            if (depth == 0) {
                ++I;
                kind = etkReference;
                break;
            }
        }
        break;
    }
    case '_':
        // The name ends before the "(", which becomes a token of its own: "_MAX(1" gives "_MAX",
        // "(" and "1". Without a "(" the rest of the text is the name.
        I = T.find('(', I);
        if (I == std::string_view::npos)
            I = T.size();
        kind = etkFunction;
        break;
    default:
        if (IsDigit(c))
            kind = ReadNumber(T, I);
        else
            I = kvld::Utf8Next(T, I); // blanks, commas and every other character
        break;
    }
    Token = T.substr(start, I - start);
    return kind;
}

} // namespace

int TCaExprTransMaker::NextToken(std::string_view Text, int& Position, std::string& Token)
{
    // ReadToken works in bytes, Position in characters. Reading "[长度]+1" from 1 takes four
    // characters and leaves Position at 5, on the "+". At the end the token is empty and Position
    // stays.
    std::size_t offset = kvld::Utf8Offset(Text, Position);
    std::string_view token;
    const int kind = ReadToken(Text, offset, token);
    Token.assign(token);
    Position += static_cast<int>(kvld::Utf8Length(token));
    return kind;
}

bool TCaExprTransMaker::HasTopLevelPlusMinus(std::string_view Text) { return HasTopLevelSign(Text); }

void TCaExprTransMaker::TranslateExpr(ICaExprTransHandler* Handler, std::string_view Text, std::string& Display,
                                      bool WithValue, std::string_view Unit)
{
    Display.assign(Text);
    if (!Handler)
        return;
    std::string resolved(Text);
    std::string out;
    // A display text reports nothing: what the evaluator raises on the way also
    // leaves the formula as stored.
    try {
        // The _IF calls go first, so that references and operators in the chosen branch are
        // translated along with the rest.
        if (!ResolveIf(kvld::FastCast<ICaScript>(Handler), resolved, Unit)
            || !Translate(Handler, resolved, out, WithValue, Unit, false))
            return;
    } catch (const std::exception&) {
        return;
    }
    Display = std::move(out);
}

void TCaExprTransMaker::TranslateNames(ICaExprTransHandler* Handler, std::string_view Text, std::string& Display,
                                       bool WithValue, std::string_view Unit)
{
    Display.assign(Text);
    if (!Handler)
        return;
    std::string out;
    // There is no catch here: what the handler raises reaches the caller, with Display already
    // holding the stored text.
    if (Translate(Handler, Text, out, WithValue, Unit, true))
        Display = std::move(out);
}

bool TCaExprTransMaker::ResolveIf(ICaScript* Resolver, std::string& Text, std::string_view Unit)
{
    TCaCalcObj& calc = kvld::SharedCalcObj();
    // The upper-cased text is kept along with the text (upper-casing keeps byte
    // offsets), and each search starts where the last call stood: no "_IF"
    // stands before it, except one that its replacement forms with the two
    // characters in front of it.
    std::string upper = kvld::UpperCaseUnicode(Text);
    for (std::size_t from = 0;;) {
        kvld::TIfCall call;
        switch (kvld::FindIfCall(std::string_view(Text).substr(from), call)) {
        case kvld::TIfSearch::None: return true;
        case kvld::TIfSearch::Failed: return false;
        case kvld::TIfSearch::Found: break;
        }
        const std::size_t position = from + call.FPosition;
        // Only an unknown reference fails a text comparison.
        const TCaCalcObj::TIfCondition condition = calc.EvaluateIfCondition(Resolver, call.FPieces[0], Unit);
        if (condition.FUnknownField || (!condition.FTextMode && condition.FCode != 0))
            return false;
        // The call is replaced where it is first written, in any case; a call
        // that cannot be found again would be resolved for ever.
        const std::string callText = kvld::UpperCaseUnicode("_IF(" + call.FArguments + ")");
        // Text and upper are edited at the same offset with the same length, which keeps their
        // offsets equal for the next round. If A>1 holds, "1+_if(A>1,2,3)" becomes "1+2".
        const std::size_t at = upper.find(callText, position);
        if (at == std::string::npos)
            return false;
        const std::string& branch = condition.FHolds ? call.FPieces[1] : call.FPieces[2];
        Text.replace(at, callText.size(), branch);
        upper.replace(at, callText.size(), kvld::UpperCaseUnicode(branch));
        // Starting in front of the inserted branch also finds an _IF call within that branch.
        from = position >= 2 ? position - 2 : 0;
    }
}

bool TCaExprTransMaker::Translate(ICaExprTransHandler* Handler, std::string_view Text, std::string& Out,
                                  bool WithValue, std::string_view Unit, bool NamesOnly)
{
    Out.clear();
    for (std::size_t i = 0; i < Text.size();) {
        const std::size_t start = i;
        std::string_view token;
        switch (ReadToken(Text, i, token)) {
        // Out may hold a part of the translation by now; both callers discard it on false.
        case etkError: return false;
        case etkOperator: Out += token == "*" ? std::string_view("×") : token == "/" ? std::string_view("÷") : token; break;
        case etkReference: TranslateReference(Handler, Text, start, i, Out, WithValue, Unit, NamesOnly); break;
        default: Out += token; break;
        }
    }
    return true;
}

void TCaExprTransMaker::TranslateReference(ICaExprTransHandler* Handler, std::string_view Text, std::size_t Start,
                                           std::size_t End, std::string& Out, bool WithValue, std::string_view Unit,
                                           bool NamesOnly)
{
    const std::string_view token = Text.substr(Start, End - Start);
    // ReadToken answers etkReference only with both brackets present, so the token has at least
    // two bytes and the subtraction cannot wrap.
    const std::string_view inner = token.substr(1, token.size() - 2);
    const std::string& separator = kvld::SharedCalcObj().ScopeSeparator();
    std::string text;
    std::string valueText;
    ICaExprTransHandler* handler = Handler;
    std::string_view name = inner;
    if (!separator.empty() && inner.find(separator) != std::string_view::npos) {
        ICaScript* scope = dynamic_cast<ICaScript*>(Handler);
        // Each round enters one scope. With "." as separator, "A.B.C" asks for A, then asks A's
        // scope for B, and leaves "C" as the name. A scope that is not found ends the loop and
        // leaves no handler.
        for (auto p = name.find(separator); scope && p != std::string_view::npos; p = name.find(separator)) {
            scope = scope->GetNamespaceObject(name.substr(0, p));
            name.remove_prefix(p + separator.size());
        }
        handler = dynamic_cast<ICaExprTransHandler*>(scope);
    }
    if (handler) {
        handler->TranslateVar(name, kReferenceKind, text, valueText, WithValue, Unit, GetExpand());
    } else if (NamesOnly) {
        Out += token;
        return;
    } else {
        // The full form shows a reference without a handler as 0; with values on, its own name
        // follows, since valueText is empty.
        text = "0";
    }
    // Brackets keep a sum together among its neighbours. If [A] stands for "B+C", "[A]*2" becomes
    // "(B+C)×2", while "[A]" alone and "([A])*2" get no extra pair. Only the directly adjacent
    // characters count, so a blank inside the parentheses brings a second pair.
    const bool wholeFormula = Start == 0 && End == Text.size();
    const bool enclosed = Start > 0 && Text[Start - 1] == '(' && End < Text.size() && Text[End] == ')';
    if (HasTopLevelPlusMinus(text) && !wholeFormula && !enclosed)
        Out += "(" + text + ")";
    else
        Out += text;
    // The value stands after any added bracket, as in "(B+C)<5>". An empty value is replaced by
    // the reference's full name, scopes included.
    if (WithValue && !NamesOnly)
        Out += "<" + (valueText.empty() ? std::string(inner) : valueText) + ">";
}

bool TCaExprTransMakerEx::GetExpand()
{
    // The control alone decides; a flag set through SetExpand is not consulted.
    ICaExprTransControl* control = GetControl();
    return control && control->GetExpandAllExpr();
}

ICaExprTransControl* TCaExprTransMakerEx::GetControl()
{
    // A control once found is kept, while a failed search is repeated on the next call. The
    // pointer is not owned, so the control must outlive its use here.
    if (!FControl && FOwnerObject)
        if (auto* item = dynamic_cast<IBaseItem*>(FOwnerObject))
            FControl = dynamic_cast<ICaExprTransControl*>(item->GetRoot());
    return FControl;
}
