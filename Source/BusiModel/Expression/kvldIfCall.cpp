/*
 * Finds the first _IF call of a formula text, cuts it into condition, then and else, and settles
 * how the condition is compared. PlanIfCall runs the chain: it upper-cases the text, FindIfCall
 * locates the call and splits its arguments, and ReadIfCondition chooses between a text and a
 * numeric comparison. SplitComparison turns the condition into a difference, and ComparisonHolds
 * tests the number it evaluates to. No state is kept between calls.
 */
#include "BusiModel/Expression/kvldIfCall.h"

#include "BusiModel/Expression/kvldCalcText.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

namespace kvld {

namespace {

// The count of "(" less the count of ")".
long Depth(std::string_view T)
{
    long depth = 0;
    for (char c : T)
        depth += c == '(' ? 1 : (c == ')' ? -1 : 0);
    return depth;
}

// Pieces of _IF arguments: a piece holding a function call takes the pieces after
// it until its parentheses balance, so that the call's own commas stay inside.
// The balance is carried along, so each piece is counted once.
std::vector<std::string> JoinCalls(std::vector<std::string> Pieces)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < Pieces.size();) {
        std::string p = std::move(Pieces[i++]);
        // The pieces "_MAX(a" and "b)" have depths 1 and -1, so they rejoin as "_MAX(a,b)". A
        // piece whose depth never returns to 0 takes all the pieces left. A piece without "_" is
        // passed on as it is, whatever parentheses it holds.
        if (p.find('_') != std::string::npos)
            for (long depth = Depth(p); depth != 0 && i < Pieces.size(); ++i) {
                depth += Depth(Pieces[i]);
                p += ',';
                p += Pieces[i];
            }
        out.push_back(std::move(p));
    }
    return out;
}

// Whether the text after the "=" of a condition is taken as a number, which
// makes the condition numeric (a-b compared with 0) instead of a text comparison.
bool CountsAsNonZeroNumber(std::string_view Text)
{
    const auto pieces = SplitPieces(Text, ']');
    if (pieces.size() != 1)
        return true;
    const std::string& p = pieces.front();
    const std::size_t length = Utf8Length(p);
    // A longer text must have a non-zero value: "500" counts, "0.0" does not. A single digit
    // counts even when it is 0, and so does an empty text.
    if (length > 1) {
        double d = 0;
        return TryStrToFloat(p, d) && d != 0;
    }
    if (length == 1)
        return p[0] >= '0' && p[0] <= '9';
    return true;
}

std::size_t FindIf(std::string_view T)
{
    for (auto p = T.find('_'); p != std::string_view::npos && p + 2 < T.size(); p = T.find('_', p + 1))
        if ((T[p + 1] == 'I' || T[p + 1] == 'i') && (T[p + 2] == 'F' || T[p + 2] == 'f'))
            return p;
    return std::string_view::npos;
}

} // namespace

bool HasIfCall(std::string_view Text) { return FindIf(Text) != std::string_view::npos; }

TIfSearch FindIfCall(std::string_view Text, TIfCall& Call)
{
    const std::size_t at = FindIf(Text);
    if (at == std::string_view::npos)
        return TIfSearch::None;
    std::size_t open = 0;
    std::size_t closed = 0;
    std::size_t end = std::string_view::npos;
    // In "_IF(a,(b),c)" the first ")" brings closed to 1 against 2 open; the last one makes it 2
    // and 2, which ends the call.
    for (std::size_t k = at + 3; k < Text.size() && end == std::string_view::npos; ++k)
        if (Text[k] == '(')
            ++open;
        else if (Text[k] == ')' && ++closed == open)
            end = k;
    if (end == std::string_view::npos)
        return TIfSearch::Failed;
    const std::size_t first = std::min(at + 4, end);
    Call.FPosition = at;
    Call.FArguments.assign(Text.substr(first, end - first));
    Call.FPieces = JoinCalls(SplitPieces(Call.FArguments, ','));
    return Call.FPieces.size() == 3 ? TIfSearch::Found : TIfSearch::Failed;
}

TIfConditionForm ReadIfCondition(std::string_view Condition)
{
    TIfConditionForm form;
    // The difference is filled in whatever the judgement, and FJudge starts as Numeric, so the
    // early returns below leave a usable numeric form.
    SplitComparison(Condition, form.FDifference, form.FOp);
    const auto eq = Condition.find('=');
    if (eq == std::string_view::npos)
        return form;
    const char before = eq > 0 ? Condition[eq - 1] : '\0';
    const char after = eq + 1 < Condition.size() ? Condition[eq + 1] : '\0';
    if (before == '<' || before == '>' || after == '<' || after == '>')
        return form;
    // "[A]=C30" is judged Text and "[A]=500" stays Numeric with the difference "[A]-500".
    // "[A]=[B]" is ByValue, since the text of [B] is known only at evaluation.
    std::string judged(Condition.substr(eq + 1));
    if (judged.find(']') != std::string::npos) {
        form.FJudge = TIfConditionForm::TJudge::ByValue;
        form.FRight = std::move(judged);
    } else if (JudgedAsText(judged)) {
        form.FJudge = TIfConditionForm::TJudge::Text;
    }
    return form;
}

bool JudgedAsText(std::string_view RightValue) { return !CountsAsNonZeroNumber(RightValue); }

void PlanIfCall(std::string_view Text, TIfPlan& Plan)
{
    const std::string upper = UpperCaseUnicode(Text);
    TIfCall call;
    Plan.FSearch = FindIfCall(upper, call);
    // Apart from FSearch, the plan keeps its former contents here, so callers must look at FSearch
    // first.
    if (Plan.FSearch != TIfSearch::Found)
        return;
    // The call is rebuilt from its arguments; when another character stands between "_IF" and "(",
    // it need not occur in the text, and FAt can be npos.
    Plan.FCall = "_IF(" + call.FArguments + ")";
    // Upper-casing keeps byte offsets, so the call is found in the text itself;
    // no "_IF" stands before the one found.
    Plan.FAt = upper.find(Plan.FCall, call.FPosition);
    Plan.FCondition = std::move(call.FPieces[0]);
    Plan.FThen = std::move(call.FPieces[1]);
    Plan.FElse = std::move(call.FPieces[2]);
    Plan.FConditionForm = ReadIfCondition(Plan.FCondition);
}

void SplitComparison(std::string_view Condition, std::string& Difference, std::string_view& Op)
{
    // The order matters: with "=" tried before ">=", "a>=b" would split into "a>-b". An operator
    // earlier in this list wins even if another one stands further left in the condition.
    static constexpr std::string_view kComparisons[] = {">=", "<=", "=", ">", "<"};
    for (const auto c : kComparisons)
        if (const auto p = Condition.find(c); p != std::string_view::npos) {
            Difference.assign(Condition.substr(0, p));
            Difference += '-';
            Difference.append(Condition.substr(p + c.size()));
            // Op views this static table, not Condition, so it stays valid after the condition's
            // text is gone.
            Op = c;
            return;
        }
    Difference.assign(Condition);
    Op = {};
}

bool ComparisonHolds(std::string_view Op, double D)
{
    // The comparison with 0 is exact, without a tolerance. For 3>=5 the difference is -2 and the
    // result false; a NaN satisfies no operator.
    if (Op == ">=")
        return D >= 0;
    if (Op == "<=")
        return D <= 0;
    if (Op == "=")
        return D == 0;
    if (Op == ">")
        return D > 0;
    if (Op == "<")
        return D < 0;
    return false;
}

} // namespace kvld
