#include "BusiModel/Expression/unCaCalcObj.h"

#include "BusiModel/Expression/kvldExpressionState.h"

#include "BusiModel/Expression/kvldIfCall.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <utility>

using kvld::TVariant;

namespace {

constexpr double Pi = 3.141592653589793;

// The lookups in progress on this thread, innermost first. A resolver that
// answers a reference by evaluating a formula can come back to the question it
// is answering ([A] = [B]+1, [B] = [A]*2), through this instance or any other;
// such a lookup would never end. The question that repeats an enclosing one is
// not asked, and every lookup from there out to that enclosing one fails, since
// each of their answers rests on the cycle.
struct TLookup {
    const ICaScript* Resolver;
    std::string_view Name;
    bool Text;
    TLookup* Outer;
    bool Cyclic;
};

thread_local TLookup* InnermostLookup = nullptr;

class TLookupScope {
public:
    TLookupScope(const ICaScript* Resolver, std::string_view Name, bool Text)
        : FLookup{Resolver, Name, Text, InnermostLookup, false}
    {
        for (TLookup* l = InnermostLookup; l; l = l->Outer)
            if (l->Resolver == Resolver && l->Text == Text && l->Name == Name) {
                for (TLookup* m = InnermostLookup; m != l->Outer; m = m->Outer)
                    m->Cyclic = true;
                FLookup.Cyclic = true;
                break;
            }
        InnermostLookup = &FLookup;
    }
    ~TLookupScope() { InnermostLookup = FLookup.Outer; }
    TLookupScope(const TLookupScope&) = delete;
    TLookupScope& operator=(const TLookupScope&) = delete;

    bool Cyclic() const { return FLookup.Cyclic; }

private:
    TLookup FLookup;
};

} // namespace

// Puts a resolver in force and restores the one before it, also when a
// resolver raises: nested evaluations and scope walks leave the outer one intact.
class TCaCalcObj::TContextScope {
public:
    TContextScope(TCaCalcObj& Calc, ICaScript* Context) : FCalc(Calc), FSaved(Calc.FContext)
    {
        Calc.FContext = Context;
    }
    ~TContextScope() { FCalc.FContext = FSaved; }
    TContextScope(const TContextScope&) = delete;
    TContextScope& operator=(const TContextScope&) = delete;

private:
    TCaCalcObj& FCalc;
    ICaScript* FSaved;
};

TCaCalcObj::TCaCalcObj() : TCalcCore(TDialect{true, true, '{', '}'}) {}

int TCaCalcObj::Calculate(ICaScript* Context, std::string_view Formula, TVariant& Value, std::string_view Unit)
{
    // The mode belongs to this call: a nested call must not switch it mid-way.
    const bool textMode = std::exchange(FTextMode, false);
    FUnknownField = false;
    Value = 0;
    const std::string_view text = kvld::TrimControl(Formula);
    if (text.empty())
        return 0;
    if (!kvld::HasFormulaChar(text)) {
        Value = text;
        return 0;
    }
    TCallLevel level(*this);
    TScratch& s = level.Scratch();
    if (!Preprocess(text, s.Text))
        return -1;
    if (kvld::HasIfCall(s.Text) && !SubstituteIf(Context, s.Text, Unit))
        return -1;
    if (!kvld::HasFormulaChar(s.Text)) {
        Value = s.Text;
        return 0;
    }
    std::string_view postfix;
    switch (ToPostfix(s.Text, s)) {
    case TPostfixResult::Rejected: return -1;
    case TPostfixResult::Done: postfix = s.Postfix; break;
    case TPostfixResult::HandedBack: postfix = s.Text; break;
    }
    TContextScope scope(*this, Context);
    return EvaluatePostfix(postfix, Unit, textMode, Value, s);
}

int TCaCalcObj::EvaluatePostfix(std::string_view P, std::string_view Unit, bool TextMode, TVariant& Value,
                                TScratch& S)
{
    // Entries above top are kept for their text buffers.
    auto& stack = S.Values;
    std::size_t top = 0;
    const auto push = [&]() -> TValue& {
        if (top == stack.size())
            stack.emplace_back();
        return stack[top++];
    };
    const auto pushNumber = [&](double number) {
        TValue& v = push();
        v.IsText = false;
        v.Number = number;
    };
    // A text that holds a number counts as that number; any other raises.
    const auto number = [](const TValue& v) { return v.IsText ? TVariant(v.Text).AsDouble() : v.Number; };
    const auto text = [](const TValue& v) { return v.IsText ? v.Text : kvld::FloatToStr(v.Number); };

    std::array<double, 8> args{};
    for (std::size_t i = 0; i < P.size() && P[i] != '#';) {
        const char c = P[i];
        switch (c) {
        case '[':
        case '{': {
            const std::size_t close = P.find(c == '[' ? ']' : '}', i + 1);
            if (close == std::string_view::npos || top >= kvld::CalcStackSize)
                return -1;
            const std::string_view token = P.substr(i, close - i + 1);
            i = close + 1;
            if (TextMode) {
                std::string found;
                if (const int code = TokenText(token, found, S); code < 0)
                    return code;
                if (found.empty()) {
                    pushNumber(0);
                } else {
                    TValue& v = push();
                    v.IsText = true;
                    v.Text = std::move(found);
                }
            } else {
                double found = 0;
                if (const int code = EvaluateToken(token, Unit, found, S); code < 0)
                    return code;
                pushNumber(found);
            }
            break;
        }
        case '_': {
            const int arity = TakeArguments(P, i, top, [&](std::size_t k) { return number(stack[k]); }, S.Name, args);
            if (arity < 0)
                return -1;
            top -= static_cast<std::size_t>(arity);
            double result = 0;
            int code = 0;
            switch (CallFunction(S.Name, arity, args, result, code)) {
            case TCallResult::WrongCount: throw kvld::Exception("参数个数应为" + std::to_string(arity));
            case TCallResult::UnknownName: throw kvld::Exception("无效的函数名:" + S.Name);
            case TCallResult::Done: break;
            }
            if (code < 0)
                return code;
            pushNumber(result);
            break;
        }
        case '+':
        case '-':
        case '*':
        case '/':
        case '^':
        case '=': {
            if (top < 2)
                return -1;
            const TValue& right = stack[--top];
            TValue& left = stack[top - 1];
            if (c == '=') {
                const bool same = text(left) == text(right);
                left.IsText = true;
                left.Text.assign(1, same ? 'T' : 'F');
            } else {
                const double r = number(right);
                const double l = number(left);
                double result = 0;
                switch (c) {
                case '+': result = l + r; break;
                case '-': result = l - r; break;
                case '*': result = l * r; break;
                case '/':
                    if (r == 0)
                        return -2;
                    result = l / r;
                    break;
                default: result = std::pow(l, r); break;
                }
                left.IsText = false;
                left.Number = result;
            }
            ++i;
            break;
        }
        default:
            // Not postfix: a text that holds something the converter did not
            // know. It stands as the value; a Chinese text counts as a result.
            Value = P;
            return kvld::HasChineseChar(P) ? 0 : -1;
        }
    }
    if (top != 1)
        return -1;
    if (stack[0].IsText)
        Value = stack[0].Text;
    else
        Value = stack[0].Number;
    return 0;
}

int TCaCalcObj::EvaluateToken(std::string_view Token, std::string_view Unit, double& Number, TScratch& S)
{
    Number = 0;
    const std::string_view inner = Token.substr(1, Token.size() - 2);
    if (Token.front() == '[') {
        kvld::UpperCaseUnicode(inner, S.Name);
        if (S.Name == "PI") {
            Number = Pi;
            return 0;
        }
        try {
            return GetFieldValue(S.Name, Number, Unit);
        } catch (const std::exception&) {
            Number = 0;
            return -1;
        }
    }
    Number = kvld::PostfixNumber(inner);
    return 0;
}

int TCaCalcObj::TokenText(std::string_view Token, std::string& Text, TScratch& S)
{
    kvld::UpperCaseUnicode(Token.substr(1, Token.size() - 2), S.Name);
    if (Token.front() == '[')
        return GetFieldText(S.Name, Text);
    Text = S.Name;
    if (!Text.empty() && Text.back() == '%')
        Text.pop_back();
    return 0;
}

bool TCaCalcObj::WalkScopes(std::string_view& Name)
{
    const std::string& separator = ScopeSeparator();
    if (separator.empty())
        return true;
    for (auto p = Name.find(separator); p != std::string_view::npos; p = Name.find(separator)) {
        ICaScript* next = FContext->GetNamespaceObject(Name.substr(0, p));
        if (!next)
            return false;
        FContext = next;
        Name.remove_prefix(p + separator.size());
    }
    return true;
}

template <class Ask>
int TCaCalcObj::Lookup(std::string_view Name, bool Text, Ask AskResolver)
{
    if (!FContext)
        return 0;
    TContextScope keep(*this, FContext);
    if (!WalkScopes(Name))
        return 0; // an unknown scope reads as nothing, without the flag
    TLookupScope lookup(FContext, Name, Text);
    if (lookup.Cyclic())
        return -1;
    const bool known = AskResolver(*FContext, Name);
    if (lookup.Cyclic())
        return -1;
    if (!known) {
        FUnknownField = true;
        return -1;
    }
    return 0;
}

int TCaCalcObj::GetFieldValue(std::string_view Name, double& Number, std::string_view Unit)
{
    Number = 0;
    std::string unit;
    const int code
        = Lookup(Name, false, [&](ICaScript& r, std::string_view last) { return r.GetVarValue(last, Number, unit); });
    if (code != 0)
        Number = 0;
    else if (!unit.empty() && !Unit.empty() && unit != Unit)
        Number *= UnitConversionFactor(unit, Unit);
    return code;
}

int TCaCalcObj::GetFieldText(std::string_view Name, std::string& Text)
{
    Text.clear();
    const int code
        = Lookup(Name, true, [&](ICaScript& r, std::string_view last) { return r.GetRuleText(last, Text); });
    if (code != 0)
        Text.clear();
    return code;
}

// Replaces the first _IF(condition,then,else) of the text by the value of the
// branch its condition selects. Branches hold their own _IF, substituted when
// they are evaluated.
bool TCaCalcObj::SubstituteIf(ICaScript* Context, std::string& Text, std::string_view Unit)
{
    const std::string upper = kvld::UpperCaseUnicode(Text);
    kvld::TIfCall call;
    switch (kvld::FindIfCall(upper, call)) {
    case kvld::TIfSearch::None: return true;
    case kvld::TIfSearch::Failed: return false;
    case kvld::TIfSearch::Found: break;
    }
    TVariant value;
    if (!EvaluateIf(Context, call.Pieces[0], call.Pieces[1], call.Pieces[2], Unit, value))
        return false;
    // Upper-casing keeps byte offsets, so the call is found in the text itself.
    const std::string found = "_IF(" + call.Arguments + ")";
    if (const auto p = upper.find(found); p != std::string::npos)
        Text.replace(p, found.size(), value.AsString());
    return true;
}

bool TCaCalcObj::EvaluateIf(ICaScript* Context, const std::string& Condition, const std::string& Then,
                            const std::string& Else, std::string_view Unit, TVariant& Value)
{
    TVariant v;
    const bool textMode = kvld::IsTextCondition(Condition, [&](const std::string& right) {
        Calculate(Context, right, v, Unit);
        return v.AsString();
    });
    if (textMode) {
        SetTextMode(true);
        if (Calculate(Context, Condition, v, Unit) != 0)
            return false;
        const int code = Calculate(Context, v.AsString() == "T" ? Then : Else, Value, Unit);
        if (code == -1 && !FUnknownField)
            return true;
        return !FUnknownField && !kvld::HasChineseChar(Value.AsString());
    }
    // Numeric: a>=b is evaluated as a-b and its value compared with 0.
    std::string difference;
    std::string_view op;
    kvld::SplitComparison(Condition, difference, op);
    if (Calculate(Context, difference, v, Unit) != 0 || FUnknownField)
        return false;
    const bool holds = !op.empty() && kvld::ComparisonHolds(op, v.AsDouble());
    return Calculate(Context, holds ? Then : Else, Value, Unit) == 0 && !FUnknownField;
}

void CalcStateToText(std::uint8_t State, std::string& Text)
{
    static constexpr std::string_view Texts[] = {"正确", "无法计算", "除数为零", "脚本无法编译", "脚本运行错误"};
    const std::size_t state = State & 0x7F;
    if (state < std::size(Texts))
        Text = Texts[state];
}

namespace kvld {

TCaCalcObj& SharedCalcObj() { return *ExpressionState().FSharedCalcObj; }

TCaCalcObj& NameValueCalcObj() { return *ExpressionState().FNameValueCalcObj; }

} // namespace kvld
