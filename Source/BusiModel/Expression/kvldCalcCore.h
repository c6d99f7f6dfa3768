#pragma once
// What the expression evaluator and the numeric calculator share: the function
// hooks and built-ins, the unknown-field flag and scope separator, the text
// preparation before parsing and the conversion of infix text to postfix.
#include "BusiModel/Expression/kvldCalcText.h"
#include "BusiModel/Expression/kvldShuntingYard.h"
#include "Platform/Core/TObject.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// Declares a further function: Name is upper-cased with its leading "_"; set
// Handled and Count (the number of arguments) to declare it.
using TFunctionArityEvent = std::function<void(TObject* Sender, const std::string& Name, bool& Handled, int& Count)>;
// Evaluates a further function: Name is upper-cased without "_", Arguments in
// written order (unused places 0); set Handled, Value and Code (0, or negative
// to fail the evaluation).
using TFunctionCallEvent = std::function<void(TObject* Sender, const std::string& Name, int& Code, bool& Handled,
                                              double& Value, const std::array<double, 8>& Arguments)>;

// Largest number of entries of each stack of one evaluation.
inline constexpr std::size_t kCalcStackSize = 1000;

class TCalcCore : public TObject {
public:
    TCalcCore(const TCalcCore&) = delete;
    TCalcCore& operator=(const TCalcCore&) = delete;

    // The hook that declares further functions. Setting it counts as a change of
    // the formula language: parsed forms kept by the evaluator are dropped.
    const TFunctionArityEvent& OnFunctionArity() const { return FOnFunctionArity; }
    void SetOnFunctionArity(TFunctionArityEvent Event);
    TFunctionCallEvent OnFunctionCall;

    // Set when a reference named a variable its resolver did not know; cleared
    // at the start of every call.
    bool UnknownField() const { return FUnknownField; }

    const std::string& ScopeSeparator() const { return FScopeSeparator; }
    void SetScopeSeparator(std::string_view Separator);

    // Number of arguments of a function written with its leading "_" (any case):
    // the hook first, then the built-ins; -1 when unknown.
    int FunctionArity(std::string_view Name);
    // The built-in that evaluates the function Name (upper-cased, without "_"),
    // -1 for none.
    int BuiltinOf(std::string_view Name) const;

protected:
    // The two formula languages differ in these points.
    struct TDialect {
        bool FTextForms;         // "=" with its literal; a foreign character hands the text back
        bool FExtendedFunctions; // _MAX3, _MIN3 and _IF
        char FNumberOpen;        // how a number is written in postfix
        char FNumberClose;
    };

    enum class TPostfixResult { Done, Rejected, HandedBack };
    enum class TCallResult { Done, WrongCount, UnknownName };

    // A value on the evaluation stack: a number or a text.
    struct TValue {
        double FNumber = 0;
        std::string FText;
        bool FIsText = false;
    };

    // Working memory of one call. Nested calls on the same instance (an _IF part,
    // a resolver evaluating another formula) take the next level's set, and the
    // sets are kept so that steady evaluation allocates almost nothing.
    struct TScratch {
        std::string FText;
        std::string FPostfix;
        std::string FName;
        std::string FKey;
        std::vector<TPostfixOperator> FOperators;
        std::vector<double> FNumbers;
        std::vector<TValue> FValues;
    };

    // Takes the working memory of the next nesting level for its lifetime.
    class TCallLevel {
    public:
        explicit TCallLevel(TCalcCore& Core)
            : FCore(Core),
              FScratch(Core.FDepth < Core.FScratch.size() ? *Core.FScratch[Core.FDepth] : Core.AddScratch())
        {
            ++Core.FDepth;
        }
        ~TCallLevel() { --FCore.FDepth; }
        TCallLevel(const TCallLevel&) = delete;
        TCallLevel& operator=(const TCallLevel&) = delete;
        TScratch& Scratch() const { return FScratch; }

    private:
        TCalcCore& FCore;
        TScratch& FScratch;
    };

    explicit TCalcCore(TDialect Dialect) : FDialect(Dialect) {}
    ~TCalcCore() override;

    // The number of calls in progress on this instance (nested calls included).
    std::size_t CallDepth() const { return FDepth; }
    // Counts the settings of the arity hook.
    std::uint64_t ArityGeneration() const { return FArityGeneration; }

    // Comments between braces removed, "0" written before a "-" that opens the
    // text or follows "(", and "√" written as "_SQRT". False for an unmatched
    // brace.
    static bool Preprocess(std::string_view Text, std::string& Out);

    // Converts the text to postfix in Scratch.Postfix: its tokens, read up to the
    // first "#", go through the shunting-yard. HandedBack: the text holds a
    // character the converter does not know, and is evaluated as it stands.
    TPostfixResult ToPostfix(std::string_view Text, TScratch& Scratch);

    // Checks the argument count of a call and evaluates it by the hook or the
    // built-ins. Name is upper-cased without "_"; Args in written order.
    TCallResult CallFunction(std::string_view Name, int Arity, const std::array<double, 8>& Args, double& Value,
                             int& Code);
    // The same with the built-in of Name (BuiltinOf) known.
    TCallResult CallFunction(std::string_view Name, int Builtin, int Arity, const std::array<double, 8>& Args,
                             double& Value, int& Code);

    // Reads "_NAME" (up to the next "_") at Postfix[i] and takes its arguments,
    // the last arity of Available stack entries (NumberAt(k) reads entry k), as
    // numbers of 15 significant digits; i moves past the token. Answers the arity,
    // -1 when the name is unknown or the stack too short.
    template <class NumberAt>
    int TakeArguments(std::string_view Postfix, std::size_t& I, std::size_t Available, NumberAt Number,
                      std::string& Name, std::array<double, 8>& Args);

    bool FUnknownField = false;

private:
    // The working memory of one more nesting level.
    TScratch& AddScratch();

    TDialect FDialect;
    TFunctionArityEvent FOnFunctionArity;
    std::uint64_t FArityGeneration = 0;
    std::string FScopeSeparator = ".";
    std::vector<std::unique_ptr<TScratch>> FScratch;
    std::size_t FDepth = 0;
};

template <class NumberAt>
int TCalcCore::TakeArguments(std::string_view Postfix, std::size_t& I, std::size_t Available, NumberAt Number,
                             std::string& Name, std::array<double, 8>& Args)
{
    const std::size_t close = Postfix.find('_', I + 1);
    if (close == std::string_view::npos)
        return -1;
    const std::string_view token = Postfix.substr(I, close - I);
    I = close + 1;
    const int arity = FunctionArity(token);
    if (arity < 0 || Available < static_cast<std::size_t>(arity))
        return -1;
    Args.fill(0);
    const std::size_t first = Available - static_cast<std::size_t>(arity);
    for (std::size_t k = 0; k < static_cast<std::size_t>(arity); ++k) {
        const double a = RoundTo15Digits(Number(first + k));
        if (k < Args.size())
            Args[k] = a;
    }
    UpperCaseUnicode(token.substr(1), Name);
    return arity;
}

} // namespace kvld
