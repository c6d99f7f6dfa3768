#pragma once
// The value rules that the property frames of placed components and of
// templates share: the checks of the typed texts both know alike, the
// bracketed rename of a parameter code, and the pick lists as a table per
// frame (the template frame offers "工程默认" first, the placed one "默认").
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TCaCompParam;
class TCaCompParamList;
class TCaCompSteelParamList;

namespace kvld {

class TVariant;

// The row rules both property frames apply last, from "单边标注位置" on, to
// Shown; Steel is the section's steel list of the edited component.
bool ApplySteelRowRules(TCaCompParam& Param, std::string_view SubClass, TCaCompSteelParamList* Steel, bool Shown);
// The texts both property grids give alike: "序号", "表达式", a totalled
// "结果" and "属性名" with its unit. False leaves the default text.
bool ParamGridText(TCaCompParam* Param, int Row, const std::string& FieldName, std::string& Value);
// The store check both frames run: the text trimmed; for "表达式" of a
// parameter row, while Checked, Check decides, its messages shown in turn,
// and a refusal sets HRValue to -1.
using TValueCheck = std::function<bool(TCaCompParam& Param, std::string& Value, std::vector<std::string>& Messages)>;
void CheckedStore(TCaCompParam* Param, bool Checked, const std::string& FieldName, TVariant& Value, int& HRValue,
                  const TValueCheck& Check);

// Digits only, within Low..High.
bool IsIntegerText(std::string_view Text, long Low, long High);
// A real number within the interval (Low excluded when LowOpen), rewritten as its plain text.
bool RealIn(std::string& Text, double Low, double High, bool LowOpen);

// The section's bars as one "全部纵筋" text: every corner bar once, every bar
// of a side twice (both sides), in that order; consecutive bars of equal grade
// and diameter counted into one run ("4C25+4C22+2C20"). Empty without bars.
std::string MergeSectionBars(std::string_view Corner, std::string_view BSide, std::string_view HSide);

// Whether a hoop's bracketed limbs and "肢数" follow each other: beams and
// walls (but their end and hidden pillars), foundation beams, pile caps and
// copings.
bool HasLimbCoupling(std::string_view Category, std::string_view SubClass);
// A ring beam's hoops are a horizontal hoop figure of the steel shapes:
// whether Limbs names one, for the sub-class "圈梁" only.
bool NamesRingBeamFigure(std::string_view SubClass, std::string_view Limbs);

// Every "[" + OldCode + "]" (ASCII case ignored) becomes "[" + NewCode + "]".
std::string ReplaceBracketedCode(std::string_view Expr, std::string_view OldCode, std::string_view NewCode);
// The other parameters of Renamed's list refer to its new code instead of
// OldCode (shape-bound ones left alone when SkipShapeBound).
void RenameCodeInList(TCaCompParam& Renamed, std::string_view OldCode, bool SkipShapeBound);

// The checks of "墙体厚度", "跨数量", "马凳筋排数", "左标注"/"右标注" (OtherSide:
// the other side's expression) and the ranged codes. Nothing for other codes;
// else whether Value (then in the form to store) passes, with the messages.
std::optional<bool> CheckSharedValue(std::string_view Code, std::string_view SubClass, std::string_view OtherSide,
                                     std::string& Value, std::vector<std::string>& Messages);

// One entry of a pick-list table: for the codes (and the sub-class, when
// given), the fixed texts first, then the named option list. Codes and texts
// are separated by "|".
struct TPickRule {
    std::string_view Codes;
    std::string_view SubClass;
    std::string_view Texts;
    std::string_view Option;
};
// The first matching rule fills Items: true; false when none matches.
bool FillPickList(std::span<const TPickRule> Table, std::string_view Code, std::string_view SubClass,
                  std::vector<std::string>& Items);
// Items equal to one of Texts removed (the first item kept when KeepFirst).
void DropTexts(std::vector<std::string>& Items, std::initializer_list<std::string_view> Texts, bool KeepFirst = false);
// "支设挡土板" filtered by the kind (SpecialCode) and the first parameter
// named "是否放坡" of Params: a trench keeps "不支设" and "双面" without slope,
// "不支设" and "单面" with one, never "支设"; a pit with slope keeps "不支设"
// alone, never "单面" or "双面".
void FilterShoring(std::vector<std::string>& Items, std::string_view SpecialCode, TCaCompParamList* Params);
// "放坡方式列表" appended, without the methods the kind (SpecialCode) has not:
// a trench none "由垫层下/上表面放坡", a pit none of the two-sided or one-sided
// methods "由垫层上表面双面放坡", "由垫层下表面双面放坡", "由垫层下表面单面放坡".
void AppendSlopeMethods(std::string_view SpecialCode, std::vector<std::string>& Items);
// The codes of a named option list appended; nothing without the list.
void AppendOptionCodes(std::string_view Name, std::vector<std::string>& Items);
// The start of a parameter grid's pick list: Items emptied; "单位" offers
// the option list "单位列表" (Listed true). False, Listed false, for the
// other columns but "表达式", whose list the grid builds itself.
bool StartParamPickList(std::string_view FieldName, std::vector<std::string>& Items, bool& Listed);

} // namespace kvld
