#include "BusiModel/Expression/unCaCalcObj.h"

#include "BusiModel/Expression/kvldExpressionState.h"

#include "BusiModel/Expression/kvldIfCall.h"
#include "BusiModel/Expression/kvldParsedForms.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <utility>

using kvld::TVariant;

namespace {

constexpr double kPi = 3.141592653589793;

// The lookups in progress on this thread, innermost first. A resolver that
// answers a reference by evaluating a formula can come back to the question it
// is answering ([A] = [B]+1, [B] = [A]*2), through this instance or any other;
// such a lookup would never end. The question that repeats an enclosing one is
// not asked, and every lookup from there out to that enclosing one fails, since
// each of their answers rests on the cycle.
struct TLookup {
    const ICaScript* FResolver;
    std::string_view FName;
    bool FText;
    TLookup* FOuter;
    bool FCyclic;
    std::uint64_t FId; // unique on this thread: it names the whole chain out from it
};

thread_local TLookup* InnermostLookup = nullptr;
thread_local std::uint64_t LookupsBegun = 0;

// The chain of lookups in progress, by its innermost lookup; 0 for none.
std::uint64_t CurrentLookups() { return InnermostLookup ? InnermostLookup->FId : 0; }

class TLookupScope {
public:
    TLookupScope(const ICaScript* Resolver, std::string_view Name, bool Text)
        : FLookup{Resolver, Name, Text, InnermostLookup, false, ++LookupsBegun}
    {
        for (TLookup* l = InnermostLookup; l; l = l->FOuter)
            if (l->FResolver == Resolver && l->FText == Text && l->FName == Name) {
                for (TLookup* m = InnermostLookup; m != l->FOuter; m = m->FOuter)
                    m->FCyclic = true;
                FLookup.FCyclic = true;
                break;
            }
        InnermostLookup = &FLookup;
    }
    ~TLookupScope() { InnermostLookup = FLookup.FOuter; }
    TLookupScope(const TLookupScope&) = delete;
    TLookupScope& operator=(const TLookupScope&) = delete;

    bool Cyclic() const { return FLookup.FCyclic; }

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

// The outcomes of the _IF substitutions of one evaluation (a call on the
// instance and the calls nested in it). An outcome holds for the same call text
// with the same resolver, unit and lookups in progress (on which the refusal of
// cyclic references depends). The call texts evaluated are counted: past a
// budget the evaluation fails instead of running on. Entries and their texts
// are kept from one evaluation to the next, so steady evaluation allocates
// nothing.
class TCaCalcObj::TIfMemo {
public:
    struct TOutcome {
        bool FDone = false;
        std::string FValue;
        bool FUnknownField = false;
    };
    // What an outcome holds for; CallHash is the call text's std::hash.
    struct TKey {
        const ICaScript* FContext;
        std::string_view FUnit;
        std::string_view FCall;
        std::size_t FCallHash;
    };

    const TOutcome* Find(const TKey& Key) const
    {
        if (FCount == 0)
            return nullptr;
        const std::uint32_t slot = FSlots[SlotOf(Key, CurrentLookups(), Hash(Key))];
        return slot ? &FEntries[slot - 1].FOutcome : nullptr;
    }
    // Keeps the outcome of a call and answers it.
    const TOutcome* Add(const TKey& Key, bool Done, std::string_view Value, bool UnknownField)
    {
        if (2 * (FCount + 1) > FSlots.size())
            Grow();
        const std::uint64_t lookups = CurrentLookups();
        const std::size_t hash = Hash(Key);
        std::uint32_t& slot = FSlots[SlotOf(Key, lookups, hash)];
        if (!slot) {
            if (FCount == FEntries.size())
                FEntries.emplace_back();
            slot = static_cast<std::uint32_t>(++FCount);
        }
        TEntry& entry = FEntries[slot - 1];
        entry.FContext = Key.FContext;
        entry.FLookups = lookups;
        entry.FUnit = Key.FUnit;
        entry.FCall = Key.FCall;
        entry.FHash = hash;
        entry.FOutcome.FDone = Done;
        entry.FOutcome.FValue = Value;
        entry.FOutcome.FUnknownField = UnknownField;
        return &entry.FOutcome;
    }
    // Counts a call text about to be evaluated; false once the budget is spent.
    bool Spend(std::size_t Bytes)
    {
        FSpent += Bytes;
        return FSpent <= kBudget;
    }
    void Clear()
    {
        if (FCount != 0) {
            // A table grown by a deep evaluation starts small again.
            if (FSlots.size() > kFirstSlots)
                FSlots.assign(kFirstSlots, 0);
            else
                std::fill(FSlots.begin(), FSlots.end(), 0);
            FCount = 0;
        }
        FSpent = 0;
    }

private:
    // Call texts evaluated by one evaluation, at most: far beyond any formula
    // written by hand, reached only by hostile nesting.
    static constexpr std::size_t kBudget = std::size_t{256} << 10;
    static constexpr std::size_t kFirstSlots = 16;

    struct TEntry {
        const ICaScript* FContext = nullptr;
        std::uint64_t FLookups = 0;
        std::string FUnit;
        std::string FCall;
        std::size_t FHash = 0;
        TOutcome FOutcome;
    };

    // The lookups in progress are part of every key and change no hash.
    static std::size_t Hash(const TKey& Key)
    {
        constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
        std::uint64_t h = Key.FCallHash;
        h = (h ^ reinterpret_cast<std::uintptr_t>(Key.FContext)) * kMultiplier;
        if (!Key.FUnit.empty())
            h = (h ^ std::hash<std::string_view>{}(Key.FUnit)) * kMultiplier;
        return static_cast<std::size_t>(h ^ (h >> 32));
    }
    // The slot of the key, or the free slot where it would go (open
    // addressing, linear probing, at most half full).
    std::size_t SlotOf(const TKey& Key, std::uint64_t Lookups, std::size_t Hash) const
    {
        const std::size_t mask = FSlots.size() - 1;
        for (std::size_t i = Hash & mask;; i = (i + 1) & mask) {
            const std::uint32_t slot = FSlots[i];
            if (!slot)
                return i;
            const TEntry& e = FEntries[slot - 1];
            if (e.FHash == Hash && e.FContext == Key.FContext && e.FLookups == Lookups && e.FUnit == Key.FUnit
                && e.FCall == Key.FCall)
                return i;
        }
    }
    void Grow()
    {
        std::vector<std::uint32_t> slots(std::max(kFirstSlots, 2 * FSlots.size()), 0);
        const std::size_t mask = slots.size() - 1;
        for (std::size_t k = 0; k < FCount; ++k) {
            std::size_t i = FEntries[k].FHash & mask;
            while (slots[i])
                i = (i + 1) & mask;
            slots[i] = static_cast<std::uint32_t>(k + 1);
        }
        FSlots.swap(slots);
    }

    std::vector<TEntry> FEntries; // the first FCount hold this evaluation's outcomes
    std::size_t FCount = 0;
    std::vector<std::uint32_t> FSlots; // entry number + 1, 0 free
    std::size_t FSpent = 0;
};

// A call's plan with the kept forms of its pieces and of the text it last
// gave, each once met: evaluated again, the call looks none of them up. A
// kept form stays where it is until the store is emptied, and then the plans
// go too.
struct TCaCalcObj::TPlannedIf {
    kvld::TIfPlan FPlan;
    std::size_t FCallHash = 0;
    const kvld::TFormView* FRight = nullptr;
    const kvld::TFormView* FCondition = nullptr;
    const kvld::TFormView* FDifference = nullptr;
    const kvld::TFormView* FThen = nullptr;
    const kvld::TFormView* FElse = nullptr;
    // The kept form of the text the call gave last time, and the outcome it
    // was replaced by.
    const kvld::TFormView* FSubstitutedForm = nullptr;
    std::string FSubstitutedValue;
    // The last number the call gave and its text: a call that keeps giving
    // the same number is not formatted again.
    double FNumber = 0;
    bool FHasNumber = false;
    std::string FNumberText;

    // The text of the call's outcome, as TVariant::AsString gives it.
    std::string_view OutcomeText(const kvld::TVariant& Value)
    {
        if (Value.Type() != kvld::TVarType::Double) {
            FHasNumber = false;
            FNumberText = Value.AsString();
            return FNumberText;
        }
        const double number = Value.AsDouble();
        if (!FHasNumber || std::memcmp(&number, &FNumber, sizeof number) != 0) {
            FNumberText = Value.AsString();
            FNumber = number;
            FHasNumber = true;
        }
        return FNumberText;
    }

    void Make(std::string_view Text)
    {
        kvld::PlanIfCall(Text, FPlan);
        FCallHash = std::hash<std::string_view>{}(FPlan.FCall);
    }
};

// The plans of the _IF calls of kept forms, each noted in its form, while the
// store keeps those forms where they are.
class TCaCalcObj::TIfPlans {
public:
    // The plan of Form (kept in Forms), made now if not yet known.
    TPlannedIf& Of(const kvld::TFormView& Form, const kvld::TParsedForms& Forms)
    {
        if (FGeneration != Forms.Generation()) {
            FPlans.clear(); // their forms went with the store's emptying
            FGeneration = Forms.Generation();
        }
        if (Form.FNote)
            return *static_cast<TPlannedIf*>(Form.FNote);
        FPlans.push_back(std::make_unique<TPlannedIf>());
        FPlans.back()->Make(Form.FText);
        Form.FNote = FPlans.back().get();
        return *FPlans.back();
    }

private:
    std::vector<std::unique_ptr<TPlannedIf>> FPlans;
    std::uint64_t FGeneration = 0;
};

namespace {

// Where the byte C first stands in Name: a plain loop, which beats the
// library's searches on names this short.
std::size_t FindByte(std::string_view Name, char C)
{
    for (std::size_t i = 0; i < Name.size(); ++i)
        if (Name[i] == C)
            return i;
    return std::string_view::npos;
}

// _IF calls nested deeper than this fail their formula, as a full stack does.
constexpr std::size_t kMaxIfNesting = kvld::kCalcStackSize;

} // namespace

TCaCalcObj::TCaCalcObj()
    : TCalcCore(TDialect{true, true, '{', '}'}), FIfMemo(std::make_unique<TIfMemo>()),
      FIfPlans(std::make_unique<TIfPlans>()), FForms(std::make_unique<kvld::TParsedForms>())
{
}

TCaCalcObj::~TCaCalcObj() = default;

int TCaCalcObj::Calculate(ICaScript* Context, std::string_view Formula, TVariant& Value, std::string_view Unit)
{
    return Calculate(Context, Formula, nullptr, Value, Unit);
}

int TCaCalcObj::Calculate(ICaScript* Context, std::string_view Formula, const kvld::TFormView** Known,
                          TVariant& Value, std::string_view Unit)
{
    // The memo of _IF outcomes lives as long as the outermost call.
    struct TForget {
        TIfMemo* FMemo;
        ~TForget()
        {
            if (FMemo)
                FMemo->Clear();
        }
    } forget{CallDepth() == 0 ? FIfMemo.get() : nullptr};
    // The mode belongs to this call: a nested call must not switch it mid-way.
    const bool textMode = std::exchange(FTextMode, false);
    FUnknownField = false;
    Value = 0;
    // A known form is what the store answers for the text while the formula
    // language stays as it was; the text then passed the checks below before.
    const bool knownHolds = Known && *Known && CallDepth() > 0 && FFormsGeneration == ArityGeneration();
    std::string_view text;
    if (!knownHolds) {
        text = kvld::TrimControl(Formula);
        if (text.empty())
            return 0;
        if (!kvld::HasFormulaChar(text)) {
            Value = text;
            return 0;
        }
    }
    TCallLevel level(*this);
    TScratch& s = level.Scratch();
    bool kept = knownHolds;
    const kvld::TFormView* form = knownHolds ? *Known : &ParsedForm(text, false, s, kept);
    if (Known && kept)
        *Known = form;
    switch (form->FKind) {
    case kvld::TParsedForm::TKind::Rejected: return -1;
    case kvld::TParsedForm::TKind::Text: Value = form->FText; return 0;
    case kvld::TParsedForm::TKind::Program: break;
    case kvld::TParsedForm::TKind::WithIf: {
        // A form not kept has its plan made for this call alone.
        TPlannedIf* plan = nullptr;
        if (kept) {
            plan = &FIfPlans->Of(*form, *FForms);
        } else {
            if (FScratchPlans.size() < CallDepth())
                FScratchPlans.resize(CallDepth());
            auto& scratch = FScratchPlans[CallDepth() - 1];
            scratch = std::make_unique<TPlannedIf>();
            scratch->Make(form->FText);
            plan = scratch.get();
        }
        const std::string* outcome = nullptr;
        if (!SubstituteIf(Context, *plan, Unit, outcome))
            return -1;
        // The call's place is fixed by the text: the outcome alone decides
        // what the text becomes.
        const bool replaced = outcome && plan->FPlan.FAt != std::string::npos;
        const std::string_view replacement = replaced ? std::string_view(*outcome) : std::string_view();
        if (plan->FSubstitutedForm && plan->FSubstitutedValue == replacement
            && FFormsGeneration == ArityGeneration()) {
            form = plan->FSubstitutedForm;
        } else {
            s.FText = form->FText;
            if (replaced)
                s.FText.replace(plan->FPlan.FAt, plan->FPlan.FCall.size(), replacement);
            if (!kvld::HasFormulaChar(s.FText)) {
                Value = s.FText;
                return 0;
            }
            form = &ParsedForm(s.FText, true, s, kept);
            plan->FSubstitutedForm = kept ? form : nullptr;
            if (kept)
                plan->FSubstitutedValue = replacement;
        }
        if (form->FKind == kvld::TParsedForm::TKind::Rejected)
            return -1;
        break;
    }
    }
    TContextScope scope(*this, Context);
    if (!textMode && !form->FProgram.FNumbers.empty())
        return EvaluateBalanced(form->FProgram, Unit, Value);
    return EvaluateProgram(form->FProgram, Unit, textMode, Value, s);
}

const kvld::TFormView& TCaCalcObj::ParsedForm(std::string_view Text, bool Substituted, TScratch& S, bool& Kept)
{
    Kept = false;
    // Setting the arity hook changes what texts parse into; the forms are
    // dropped when no call is using one.
    const bool outermost = CallDepth() == 1;
    if (FFormsGeneration != ArityGeneration() && outermost) {
        FForms->Clear();
        FFormsGeneration = ArityGeneration();
    }
    const bool keep = FFormsGeneration == ArityGeneration();
    // Substituted texts were preprocessed before: they have a key space of their
    // own, marked by a control character that no trimmed formula begins with.
    std::string_view key = Text;
    if (Substituted) {
        S.FKey.assign(1, '\x01');
        S.FKey += Text;
        key = S.FKey;
    }
    if (keep)
        if (const kvld::TFormView* found = FForms->Find(key)) {
            Kept = true;
            return *found;
        }
    return NewForm(Text, key, Substituted, keep, S, Kept);
}

const kvld::TFormView& TCaCalcObj::NewForm(std::string_view Text, std::string_view Key, bool Substituted, bool Keep,
                                           TScratch& S, bool& Kept)
{
    if (FScratchForms.size() < CallDepth())
        FScratchForms.resize(CallDepth());
    auto& scratch = FScratchForms[CallDepth() - 1];
    if (!scratch)
        scratch = std::make_unique<kvld::TParsedForm>();
    kvld::TParsedForm& form = *scratch;
    form.FText.clear();
    form.FProgram.FSteps.clear();
    form.FProgram.FTexts.clear();
    std::string_view source = Text;
    if (!Substituted) {
        if (!Preprocess(Text, S.FText)) {
            form.FKind = kvld::TParsedForm::TKind::Rejected;
        } else if (kvld::HasIfCall(S.FText)) {
            form.FKind = kvld::TParsedForm::TKind::WithIf;
            form.FText = S.FText;
        } else if (!kvld::HasFormulaChar(S.FText)) {
            form.FKind = kvld::TParsedForm::TKind::Text;
            form.FText = S.FText;
        } else {
            form.FKind = kvld::TParsedForm::TKind::Program;
        }
        source = S.FText;
    } else {
        form.FKind = kvld::TParsedForm::TKind::Program;
    }
    if (form.FKind == kvld::TParsedForm::TKind::Program) {
        switch (ToPostfix(source, S)) {
        case TPostfixResult::Rejected: form.FKind = kvld::TParsedForm::TKind::Rejected; break;
        case TPostfixResult::Done: kvld::CompilePostfix(*this, S.FPostfix, form.FProgram); break;
        case TPostfixResult::HandedBack: kvld::CompilePostfix(*this, source, form.FProgram); break;
        }
    }
    if (Keep)
        if (const kvld::TFormView* kept = FForms->Keep(Key, form, CallDepth() == 1)) {
            Kept = true;
            return *kept;
        }
    form.Seal();
    return form.FView;
}

template <class NumberAt>
int TCaCalcObj::CallStep(const kvld::TPostfixView& Program, const kvld::TPostfixStep& Step, int Builtin,
                         std::size_t& Top, NumberAt Number, double& Result)
{
    const int arity = Step.FArity;
    if (arity < 0 || Top < static_cast<std::size_t>(arity))
        return -1;
    std::array<double, 8> args{};
    const std::size_t first = Top - static_cast<std::size_t>(arity);
    for (std::size_t k = 0; k < static_cast<std::size_t>(arity); ++k) {
        const double a = kvld::RoundTo15Digits(Number(first + k));
        if (k < args.size())
            args[k] = a;
    }
    Top = first;
    const std::string_view name = Program.Text(Step);
    int code = 0;
    switch (CallFunction(name, Builtin, arity, args, Result, code)) {
    case TCallResult::WrongCount: throw kvld::Exception("参数个数应为" + std::to_string(arity));
    case TCallResult::UnknownName: throw kvld::Exception("无效的函数名:" + std::string(name));
    case TCallResult::Done: break;
    }
    return code;
}

namespace {

// The arithmetic of + - * /: -2 for a division by zero.
int Arithmetic(char Operator, double Left, double Right, double& Result)
{
    switch (Operator) {
    case '+': Result = Left + Right; return 0;
    case '-': Result = Left - Right; return 0;
    case '*': Result = Left * Right; return 0;
    case '/':
        if (Right == 0)
            return -2;
        Result = Left / Right;
        return 0;
    default: Result = std::pow(Left, Right); return 0;
    }
}

} // namespace

int TCaCalcObj::EvaluateBalanced(const kvld::TPostfixView& Program, std::string_view Unit, TVariant& Value)
{
    using TOp = kvld::TNumberStep::TOp;
    std::array<double, kvld::kBalancedDepth> values; // each written before it is read
    std::size_t top = 0;
    int code = 0;
    for (const kvld::TNumberStep& step : Program.FNumbers) {
        switch (step.FOp) {
        case TOp::Push: values[top++] = step.FNumber; continue;
        case TOp::Ask: {
            double found = 0;
            if (code = StepNumber(Program, Program.FSteps[step.FStep], Unit, found); code < 0)
                return code;
            values[top++] = found;
            continue;
        }
        case TOp::Call: {
            double result = 0;
            if (code = CallStep(Program, Program.FSteps[step.FStep], step.FBuiltin, top,
                                [&](std::size_t K) { return values[K]; }, result);
                code < 0)
                return code;
            values[top++] = result;
            continue;
        }
        case TOp::Add: --top; values[top - 1] += values[top]; continue;
        case TOp::Subtract: --top; values[top - 1] -= values[top]; continue;
        case TOp::Multiply: --top; values[top - 1] *= values[top]; continue;
        case TOp::Divide: --top; code = Arithmetic('/', values[top - 1], values[top], values[top - 1]); break;
        case TOp::Power: --top; code = Arithmetic('^', values[top - 1], values[top], values[top - 1]); break;
        case TOp::AddNumber: values[top - 1] += step.FNumber; continue;
        case TOp::SubtractNumber: values[top - 1] -= step.FNumber; continue;
        case TOp::MultiplyNumber: values[top - 1] *= step.FNumber; continue;
        case TOp::DivideNumber: code = Arithmetic('/', values[top - 1], step.FNumber, values[top - 1]); break;
        case TOp::PowerNumber: code = Arithmetic('^', values[top - 1], step.FNumber, values[top - 1]); break;
        }
        if (code != 0)
            return code;
    }
    Value = values[0];
    return 0;
}

int TCaCalcObj::EvaluateNumbers(const kvld::TPostfixView& Program, std::string_view Unit, TVariant& Value,
                                TScratch& S)
{
    using TKind = kvld::TPostfixStep::TKind;
    auto& stack = S.FNumbers;
    if (stack.size() < kvld::kCalcStackSize)
        stack.resize(kvld::kCalcStackSize);
    double* const values = stack.data();
    std::size_t top = 0;
    for (const kvld::TPostfixStep& step : Program.FSteps) {
        switch (step.FKind) {
        case TKind::Fail: return -1;
        case TKind::Reference:
        case TKind::Literal: {
            if (top >= kvld::kCalcStackSize)
                return -1;
            if (step.FKind == TKind::Literal && !step.FNumberFails) {
                values[top++] = step.FNumber;
                break;
            }
            double found = 0;
            if (const int code = StepNumber(Program, step, Unit, found); code < 0)
                return code;
            values[top++] = found;
            break;
        }
        case TKind::Function: {
            double result = 0;
            if (const int code = CallStep(Program, step, BuiltinOf(Program.Text(step)), top,
                                          [&](std::size_t K) { return values[K]; }, result);
                code < 0)
                return code;
            values[top++] = result;
            break;
        }
        case TKind::Operator: {
            if (top < 2)
                return -1;
            const double right = values[--top];
            if (const int code = Arithmetic(step.FOperator, values[top - 1], right, values[top - 1]); code != 0)
                return code;
            break;
        }
        case TKind::HandBack: return -1; // not in a program of numbers
        }
    }
    if (top != 1)
        return -1;
    Value = values[0];
    return 0;
}

int TCaCalcObj::EvaluateProgram(const kvld::TPostfixView& Program, std::string_view Unit, bool TextMode,
                                TVariant& Value, TScratch& S)
{
    if (!TextMode && Program.FNumbersOnly)
        return EvaluateNumbers(Program, Unit, Value, S);
    using TKind = kvld::TPostfixStep::TKind;
    // Entries above top are kept for their text buffers.
    auto& stack = S.FValues;
    std::size_t top = 0;
    const auto push = [&]() -> TValue& {
        if (top == stack.size())
            stack.emplace_back();
        return stack[top++];
    };
    const auto pushNumber = [&](double Number) {
        TValue& v = push();
        v.FIsText = false;
        v.FNumber = Number;
    };
    // A text that holds a number counts as that number; any other raises.
    const auto number = [](const TValue& V) { return V.FIsText ? TVariant(V.FText).AsDouble() : V.FNumber; };
    const auto text = [](const TValue& V) { return V.FIsText ? V.FText : kvld::FloatToStr(V.FNumber); };

    for (const kvld::TPostfixStep& step : Program.FSteps) {
        switch (step.FKind) {
        case TKind::Fail: return -1;
        case TKind::Reference:
        case TKind::Literal: {
            if (top >= kvld::kCalcStackSize)
                return -1;
            if (TextMode) {
                std::string& found = S.FName;
                if (step.FKind == TKind::Reference) {
                    if (const int code = GetFieldText(Program.Text(step), found); code < 0)
                        return code;
                } else {
                    found = Program.Text(step);
                }
                if (found.empty()) {
                    pushNumber(0);
                } else {
                    TValue& v = push();
                    v.FIsText = true;
                    v.FText = found;
                }
            } else {
                double found = 0;
                if (const int code = StepNumber(Program, step, Unit, found); code < 0)
                    return code;
                pushNumber(found);
            }
            break;
        }
        case TKind::Function: {
            double result = 0;
            if (const int code = CallStep(Program, step, BuiltinOf(Program.Text(step)), top,
                                          [&](std::size_t K) { return number(stack[K]); }, result);
                code < 0)
                return code;
            pushNumber(result);
            break;
        }
        case TKind::Operator: {
            if (top < 2)
                return -1;
            const TValue& right = stack[--top];
            TValue& left = stack[top - 1];
            if (step.FOperator == '=') {
                const bool same = text(left) == text(right);
                left.FIsText = true;
                left.FText.assign(1, same ? 'T' : 'F');
            } else {
                const double r = number(right);
                const double l = number(left);
                double result = 0;
                if (const int code = Arithmetic(step.FOperator, l, r, result); code != 0)
                    return code;
                left.FIsText = false;
                left.FNumber = result;
            }
            break;
        }
        case TKind::HandBack: {
            // Not postfix: a text that holds something the converter did not
            // know. It stands as the value; a Chinese text counts as a result.
            const std::string_view whole = Program.Text(step);
            Value = whole;
            return kvld::HasChineseChar(whole) ? 0 : -1;
        }
        }
    }
    if (top != 1)
        return -1;
    if (stack[0].FIsText)
        Value = stack[0].FText;
    else
        Value = stack[0].FNumber;
    return 0;
}

int TCaCalcObj::StepNumber(const kvld::TPostfixView& Program, const kvld::TPostfixStep& Step,
                           std::string_view Unit, double& Number)
{
    Number = 0;
    if (Step.FKind == kvld::TPostfixStep::TKind::Literal) {
        // A literal that is no number raises as it did when it was read.
        Number = Step.FNumberFails ? kvld::PostfixNumber(Program.Raw(Step)) : Step.FNumber;
        return 0;
    }
    if (Step.FIsPi) {
        Number = kPi;
        return 0;
    }
    try {
        return GetFieldValue(Program.Text(Step), Number, Unit);
    } catch (const std::exception&) {
        Number = 0;
        return -1;
    }
}

bool TCaCalcObj::WalkScopes(std::string_view& Name)
{
    const std::string& separator = ScopeSeparator();
    if (separator.empty())
        return true;
    // The usual separator is one byte.
    const auto find = [&separator](std::string_view N) {
        return separator.size() == 1 ? FindByte(N, separator.front()) : N.find(separator);
    };
    for (auto p = find(Name); p != std::string_view::npos; p = find(Name)) {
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
        = Lookup(Name, false, [&](ICaScript& R, std::string_view Last) { return R.GetVarValue(Last, Number, unit); });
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
        = Lookup(Name, true, [&](ICaScript& R, std::string_view Last) { return R.GetRuleText(Last, Text); });
    if (code != 0)
        Text.clear();
    return code;
}

// Evaluates the first _IF(condition,then,else) of the text: Outcome is the
// value of the branch its condition selects, which replaces the call (nullptr:
// the text holds no call). Branches hold their own _IF, substituted when they
// are evaluated.
bool TCaCalcObj::SubstituteIf(ICaScript* Context, TPlannedIf& Planned, std::string_view Unit,
                              const std::string*& Outcome)
{
    const kvld::TIfPlan& Plan = Planned.FPlan;
    switch (Plan.FSearch) {
    case kvld::TIfSearch::None: return true;
    case kvld::TIfSearch::Failed: return false;
    case kvld::TIfSearch::Found: break;
    }
    const TIfMemo::TKey key{Context, Unit, Plan.FCall, Planned.FCallHash};
    const TIfMemo::TOutcome* outcome = FIfMemo->Find(key);
    if (!outcome) {
        if (FIfDepth >= kMaxIfNesting || !FIfMemo->Spend(Plan.FCall.size()))
            return false;
        ++FIfDepth;
        struct TLeave {
            std::size_t& FDepth;
            ~TLeave() { --FDepth; }
        } leave{FIfDepth};
        TVariant value;
        const bool done = EvaluateIf(Context, Planned, Unit, value);
        outcome = FIfMemo->Add(key, done, done ? Planned.OutcomeText(value) : std::string_view(), FUnknownField);
    }
    FUnknownField = outcome->FUnknownField;
    if (!outcome->FDone)
        return false;
    Outcome = &outcome->FValue;
    return true;
}

bool TCaCalcObj::EvaluateIf(ICaScript* Context, TPlannedIf& Planned, std::string_view Unit, TVariant& Value)
{
    const TIfCondition condition = EvaluateIfCondition(Context, Planned, Unit);
    const kvld::TIfPlan& plan = Planned.FPlan;
    const auto branch = [&] {
        return condition.FHolds ? Calculate(Context, plan.FThen, &Planned.FThen, Value, Unit)
                                : Calculate(Context, plan.FElse, &Planned.FElse, Value, Unit);
    };
    if (condition.FTextMode) {
        if (condition.FCode != 0)
            return false;
        const int code = branch();
        if (code == -1 && !FUnknownField)
            return true;
        return !FUnknownField && !kvld::HasChineseChar(Value.AsString());
    }
    if (condition.FCode != 0 || condition.FUnknownField)
        return false;
    return branch() == 0 && !FUnknownField;
}

TCaCalcObj::TIfCondition TCaCalcObj::EvaluateIfCondition(ICaScript* Context, const std::string& Condition,
                                                         std::string_view Unit)
{
    TPlannedIf planned;
    planned.FPlan.FCondition = Condition;
    planned.FPlan.FConditionForm = kvld::ReadIfCondition(Condition);
    return EvaluateIfCondition(Context, planned, Unit);
}

TCaCalcObj::TIfCondition TCaCalcObj::EvaluateIfCondition(ICaScript* Context, TPlannedIf& Planned,
                                                         std::string_view Unit)
{
    using TJudge = kvld::TIfConditionForm::TJudge;
    const kvld::TIfConditionForm& form = Planned.FPlan.FConditionForm;
    TIfCondition result;
    TVariant v;
    // The right side is evaluated for the judging, and again within the
    // condition or its difference: the memo answers the _IF calls of the second
    // time, which nesting would otherwise double at every level.
    result.FTextMode = form.FJudge == TJudge::Text;
    if (form.FJudge == TJudge::ByValue) {
        SetTextMode(false);
        Calculate(Context, form.FRight, &Planned.FRight, v, Unit);
        result.FTextMode = kvld::JudgedAsText(v.AsString());
    }
    if (result.FTextMode) {
        SetTextMode(true);
        result.FCode = Calculate(Context, Planned.FPlan.FCondition, &Planned.FCondition, v, Unit);
        result.FUnknownField = FUnknownField;
        result.FHolds = v.AsString() == "T";
        return result;
    }
    // Numeric: a>=b is evaluated as a-b and its value compared with 0.
    SetTextMode(false);
    result.FCode = Calculate(Context, form.FDifference, &Planned.FDifference, v, Unit);
    result.FUnknownField = FUnknownField;
    if (result.FCode == 0 && !result.FUnknownField)
        result.FHolds = !form.FOp.empty() && kvld::ComparisonHolds(form.FOp, v.AsDouble());
    return result;
}

void CalcStateToText(std::uint8_t State, std::string& Text)
{
    static constexpr std::string_view kTexts[] = {"正确", "无法计算", "除数为零", "脚本无法编译", "脚本运行错误"};
    const std::size_t state = State & 0x7F;
    if (state < std::size(kTexts))
        Text = kTexts[state];
}

namespace kvld {

TCaCalcObj& SharedCalcObj() { return *ExpressionState().FSharedCalcObj; }

TCaCalcObj& NameValueCalcObj() { return *ExpressionState().FNameValueCalcObj; }

} // namespace kvld
