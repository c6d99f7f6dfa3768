#pragma once
// The expression evaluator of every parameter, quantity and steel formula: infix
// text with numbers, [references], _FUNCTIONS(...), + - * / ^, the text
// comparison "=" and _IF. References are resolved through an ICaScript at
// evaluation time. Each evaluator keeps the parsed forms of the texts it met, so
// that a text evaluated before is not parsed again.
#include "BusiModel/Expression/kvldCalcCore.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "Platform/Core/kvldVariant.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {
class TParsedForms;
struct TParsedForm;
struct TFormView;
struct TPostfixStep;
struct TPostfixView;
} // namespace kvld

class TCaCalcObj : public kvld::TCalcCore {
public:
    TCaCalcObj();
    ~TCaCalcObj() override;

    // Evaluates Formula with Context resolving its references (may be nullptr),
    // Unit being the unit wanted for referenced values (empty: no conversion).
    // Answers 0 done, -1 error, -2 division by zero or failed function; Value is
    // a double, a text, "T"/"F" for "=", or the integer 0 (empty text, errors).
    // Raises kvld::Exception for a wrong argument count ("参数个数应为" + count)
    // and an unknown function ("无效的函数名:" + name), and kvld::EConvertError
    // for a text used as a number.
    int Calculate(ICaScript* Context, std::string_view Formula, kvld::TVariant& Value, std::string_view Unit = {});

    // Takes references and literals as texts in the next call (for conditions
    // that compare texts); every call clears it.
    void SetTextMode(bool On) { FTextMode = On; }
    bool TextMode() const { return FTextMode; }

    ICaScript* Context() const { return FContext; }
    void SetContext(ICaScript* Context) { FContext = Context; }

    // How an _IF condition decides, as the evaluator and the display translation
    // both read it.
    struct TIfCondition {
        bool FTextMode = false;     // the condition compares texts
        int FCode = 0;              // the code of the condition (text mode) or of its difference
        bool FUnknownField = false; // that evaluation met an unknown reference
        bool FHolds = false;        // text mode: the value is "T"; numeric: the comparison holds
    };
    // Judges the mode of Condition (its right side evaluated first when it holds
    // "]") and evaluates it: the condition itself in text mode, else the
    // difference of its comparison. Within one evaluation an _IF call is
    // evaluated once, for the judging and the condition alike.
    TIfCondition EvaluateIfCondition(ICaScript* Context, const std::string& Condition, std::string_view Unit);

    // Value of a reference (upper-cased, scopes separated by ScopeSeparator())
    // from the current context, converted into Unit: 0 done (also for an unknown
    // scope, with 0), -1 for an unknown variable (UnknownField set).
    virtual int GetFieldValue(std::string_view Name, double& Number, std::string_view Unit);
    // Text of a reference in text mode: 0 done, -1 for an unknown variable.
    virtual int GetFieldText(std::string_view Name, std::string& Text);

private:
    class TContextScope;
    class TIfMemo;
    class TIfPlans;
    struct TPlannedIf;

    // Calculate, with the kept form of Formula remembered in Known (nullptr:
    // none yet) by a nested call, which then need not look it up again.
    int Calculate(ICaScript* Context, std::string_view Formula, const kvld::TFormView** Known,
                  kvld::TVariant& Value, std::string_view Unit);


    // The parsed form of a trimmed formula (or, Substituted, of a text whose _IF
    // was substituted): kept from an earlier call, else parsed now and kept.
    // Kept tells whether the form answered is one the store keeps.
    const kvld::TFormView& ParsedForm(std::string_view Text, bool Substituted, TScratch& S, bool& Kept);
    // Parses Text into the form of this nesting level, and keeps it under Key
    // when Keep.
    const kvld::TFormView& NewForm(std::string_view Text, std::string_view Key, bool Substituted, bool Keep,
                                   TScratch& S, bool& Kept);
    int EvaluateProgram(const kvld::TPostfixView& Program, std::string_view Unit, bool TextMode,
                        kvld::TVariant& Value, TScratch& S);
    // The same for a program whose values are all numbers, on a stack of doubles.
    int EvaluateNumbers(const kvld::TPostfixView& Program, std::string_view Unit, kvld::TVariant& Value,
                        TScratch& S);
    // The steps on numbers of a balanced program, on a small stack of its own.
    int EvaluateBalanced(const kvld::TPostfixView& Program, std::string_view Unit, kvld::TVariant& Value);
    // The number of a literal, or of a reference from the resolver (PI without).
    int StepNumber(const kvld::TPostfixView& Program, const kvld::TPostfixStep& Step, std::string_view Unit,
                   double& Number);
    // The value of a function step (Builtin: of its name) on the arguments at
    // the top of the stack, which it takes; answers the function's code
    // (negative: failed).
    template <class NumberAt>
    int CallStep(const kvld::TPostfixView& Program, const kvld::TPostfixStep& Step, int Builtin, std::size_t& Top,
                 NumberAt Number, double& Result);
    bool SubstituteIf(ICaScript* Context, TPlannedIf& Planned, std::string_view Unit, const std::string*& Outcome);
    bool EvaluateIf(ICaScript* Context, TPlannedIf& Planned, std::string_view Unit, kvld::TVariant& Value);
    TIfCondition EvaluateIfCondition(ICaScript* Context, TPlannedIf& Planned, std::string_view Unit);
    // Walks the scopes of Name from the current context; answers the last part,
    // or false for an unknown scope. The caller restores the context.
    bool WalkScopes(std::string_view& Name);
    // The scope walk and the question to the last resolver, shared by the two
    // lookups: 0 answered (or unknown scope), -1 unknown name or a cycle.
    template <class Ask> int Lookup(std::string_view Name, bool Text, Ask AskResolver);

    ICaScript* FContext = nullptr;
    bool FTextMode = false;
    // What the _IF substitutions of the call in progress gave, so that a call
    // met again (a condition's right side, then the condition) is evaluated once.
    std::unique_ptr<TIfMemo> FIfMemo;
    std::size_t FIfDepth = 0; // _IF substitutions in progress
    std::unique_ptr<TIfPlans> FIfPlans;
    std::vector<std::unique_ptr<TPlannedIf>> FScratchPlans; // of forms not kept, one per nesting level
    // The parsed forms of the texts met, and the forms of the calls in progress
    // that are not kept (one per nesting level).
    std::unique_ptr<kvld::TParsedForms> FForms;
    std::uint64_t FFormsGeneration = 0;
    std::vector<std::unique_ptr<kvld::TParsedForm>> FScratchForms;
};

// Display text of a stored calculation state: 0 "正确", 1 "无法计算", 2 "除数为零",
// 3 "脚本无法编译", 4 "脚本运行错误"; the top bit of the state byte is ignored, and
// any other state leaves Text unchanged.
void CalcStateToText(std::uint8_t State, std::string& Text);

namespace kvld {

// The separator of scopes in references that the program uses ("[构件!板厚]").
inline constexpr std::string_view kCalcScopeSeparator = "!";

// The program's shared evaluator (separator "." until start-up sets
// kCalcScopeSeparator).
TCaCalcObj& SharedCalcObj();

// The evaluator of expressions that name their variables in name-value lists;
// its separator stays ".".
TCaCalcObj& NameValueCalcObj();

} // namespace kvld
