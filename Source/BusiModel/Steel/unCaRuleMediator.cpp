/*
 * Answers the rule questions of the steel calculation by sending a family and sub-query to one
 * handler, which fetches the text or number from a settings object or rule list. Query puts a 0
 * into the answer first; a handler then overwrites it, in several families with an empty text
 * before its own checks, so a question that cannot be served still leaves a defined answer.
 * Settings and the mediator itself live in the shared steel rules state, which may hold no
 * settings, hence the null tests. The end of the code fills the rule lists that families 9 and 10
 * and the hoop formulas draw on.
 */
#include "BusiModel/Steel/unCaRuleMediator.h"

#include "BusiModel/Rules/kvldRuleFileForm.h"
#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/Steel/kvldSteelState.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/Steel/unCaRuleMatchSteelIntf.h"
#include "BusiModel/Steel/unCaSteelCalcSettingQueryIntf.h"
#include "BusiModel/Steel/unCaSteelFormulaRule.h"
#include "BusiModel/Steel/unCaSteelHoopFormulaList.h"
#include "BusiModel/Steel/unCaSteelNodeFormulaRuleList.h"
#include "BusiModel/Steel/unCaSteelPicNoRule.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "BusiModel/Steel/unCaSteelRuleSettingsIntf.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"

KVLD_DEFINE_CLASS(TCaRuleMediator, TObject, nullptr, {})

namespace {

const ICaSteelRuleSettings* Settings() { return kvld::SteelRulesState().FSettings; }

// The argument at Index as text; empty when there are fewer.
std::string TextArg(TCaRuleMediator::TArguments Arguments, std::size_t Index)
{
    // Optional arguments need no size check at the call: a missing one reads as an empty text and
    // goes into the lookup like that.
    return Index < Arguments.size() ? Arguments[Index].AsString() : std::string();
}

// The first capital Letter of Text replaced by With.
std::string ReplaceFirst(std::string Text, char Letter, char With)
{
    // Only the first occurrence changes, and a text without the letter comes back as it was.
    // "H-50" with 'H' and 'B' gives "B-50".
    if (const std::size_t at = Text.find(Letter); at != std::string::npos)
        Text[at] = With;
    return Text;
}

ICaRuleMatchSteel* SteelArg(TCaRuleMediator::TArguments Arguments)
{
    // The cast goes sideways from the object to the interface, so an object that does not
    // implement it gives nullptr, just as an empty argument list does. The rule lists receive that
    // nullptr as it is.
    return Arguments.empty() ? nullptr : dynamic_cast<ICaRuleMatchSteel*>(Arguments[0].AsObject());
}

} // namespace

void TCaRuleMediator::Query(TRuleQueryKind Kind, TArguments Arguments, kvld::TVariant& Answer)
{
    // Families without a case below, such as 5 and 8, end with this 0. The handlers of families 0,
    // 1 and 4 also rely on it: they return early without touching Answer, so a direct call to them
    // leaves the caller's old value.
    Answer = 0;
    switch (Kind.Family) {
    case 0: QueryNodeSetting(Kind.SubQuery, Arguments, Answer); break;
    case 1: QueryMaterial(Kind.SubQuery, Arguments, Answer); break;
    case 2: QueryConnectSetting(Kind.SubQuery, Arguments, Answer); break;
    case 3: QuerySteelCalcSetting(Kind.SubQuery, Arguments, Answer); break;
    case 4: QueryUnitWeight(Kind.SubQuery, Arguments, Answer); break;
    case 6: QueryBendHook(Kind.SubQuery, Arguments, Answer); break;
    case 7: QueryHoopFormula(Kind.SubQuery, Arguments, Answer); break;
    case 9: QueryFormulaRule(Kind.SubQuery, Arguments, Answer); break;
    case 10: QueryPicNoRule(Kind.SubQuery, Arguments, Answer); break;
    default: break;
    }
}

void TCaRuleMediator::QueryNodeSetting(std::uint8_t SubQuery, TArguments Arguments, kvld::TVariant& Answer)
{
    const TCaNodeSettingList* list = GetCurNodeSettingList();
    if (!list)
        return;
    const TCaNodeSettingParam* node = list->FindByNode(TextArg(Arguments, 0));
    if (!node) {
        // An unknown node answers with a text and a missing list with the number 0, so a caller
        // can tell the two apart. An unknown sub-query of a known node also stays at 0.
        Answer = "";
        return;
    }
    switch (SubQuery) {
    case 0: Answer = node->Get<TNodeField::NodeFormula>(); break;
    case 1: Answer = TCaNodeSettingList::PicTextOf(*node); break;
    case 2: Answer = node->Get<TNodeField::DispName>(); break;
    default: break;
    }
}

void TCaRuleMediator::QueryMaterial(std::uint8_t SubQuery, TArguments Arguments, kvld::TVariant& Answer)
{
    const ICaSteelRuleSettings* settings = Settings();
    // Sub-queries above 3 are turned away here, which is why the default branch of the switch
    // below can stand for 3 alone.
    if (!FProject || !settings || SubQuery > 3)
        return;
    TPillarMaterialTexts texts;
    const bool found = settings->FindPillarMaterial(*FProject, TextArg(Arguments, 0), texts);
    switch (SubQuery) {
    // Only the concrete grade has a fallback value. The other three hand on whatever texts holds,
    // found or not.
    case 0: Answer = found ? texts.FConcreteLevel : std::string("C30"); break;
    case 1: Answer = texts.FBrickLevel; break;
    case 2: Answer = texts.FMortarLevel; break;
    default: Answer = texts.FProtectiveThick; break;
    }
}

void TCaRuleMediator::QueryConnectSetting(std::uint8_t, TArguments Arguments, kvld::TVariant& Answer)
{
    Answer = "";
    const ICaSteelRuleSettings* settings = Settings();
    // The count has to be exactly three; a fourth argument also leaves the answer empty.
    if (Arguments.size() != 3 || !settings)
        return;
    Answer = settings->GetConnectSetting(Arguments[0].AsString(), Arguments[1].AsString(), Arguments[2].AsString());
}

void TCaRuleMediator::QuerySteelCalcSetting(std::uint8_t SubQuery, TArguments Arguments, kvld::TVariant& Answer)
{
    Answer = "";
    const ICaSteelCalcSettingQuery* settings = kvld::SteelState().FCalcSettings;
    if (!settings)
        return;
    switch (SubQuery) {
    case 0:
        // The number of arguments picks the lookup: one is a code, two are a code and a
        // calculation type. None, or three and more, leave the empty text.
        if (Arguments.size() == 1)
            Answer = settings->GetValueByCode(Arguments[0].AsString());
        else if (Arguments.size() == 2)
            Answer = settings->GetValueByCodeAndCalcType(Arguments[0].AsString(), Arguments[1].AsString());
        break;
    case 1:
        if (Arguments.size() >= 2)
            Answer = settings->GetHoopDenseLength(Arguments[0].AsString(), Arguments[1].AsString());
        break;
    case 2:
        if (Arguments.size() >= 2)
            Answer = settings->GetTieSteelSetting(Arguments[0].AsString(), Arguments[1].AsDouble());
        break;
    case 3:
        // Too few arguments give the number 0.0 here, not the empty text of the other sub-queries,
        // so the angle stays numeric once settings exist.
        Answer = Arguments.size() >= 2 ? settings->GetHangingBarBendAngle(Arguments[0].AsString(), Arguments[1].AsDouble())
                                       : 0.0;
        break;
    default: break;
    }
}

void TCaRuleMediator::QueryUnitWeight(std::uint8_t, TArguments Arguments, kvld::TVariant& Answer)
{
    const ICaSteelRuleSettings* settings = Settings();
    const TCaSteelProportionList* list = settings ? settings->GetUnitWeightList() : nullptr;
    // Without settings or without a list the 0 set by Query remains, so the answer is a number in
    // both cases.
    if (list)
        Answer = list->GetProportion(TextArg(Arguments, 0));
}

void TCaRuleMediator::QueryBendHook(std::uint8_t SubQuery, TArguments Arguments, kvld::TVariant& Answer)
{
    Answer = "";
    const ICaSteelRuleSettings* settings = Settings();
    if (SubQuery != 0 || !settings || Arguments.empty())
        return;
    // The seismic flag may be left out and then counts as false.
    const bool seismic = Arguments.size() > 1 && Arguments[1].AsBoolean();
    Answer = settings->GetHoopHookLength(Arguments[0].AsString(), seismic);
}

void TCaRuleMediator::QueryHoopFormula(std::uint8_t SubQuery, TArguments Arguments, kvld::TVariant& Answer)
{
    Answer = "";
    const ICaSteelRuleSettings* settings = Settings();
    if (!settings)
        return;
    if (SubQuery == 1 || SubQuery == 2) {
        // Sub-query 1 passes true and 2 passes false. Neither looks at the arguments, so this
        // comes before the count check.
        Answer = settings->GetHoopLengthSetting(SubQuery == 1);
        return;
    }
    if (SubQuery != 0 || Arguments.size() < 5)
        return;
    const std::string code = Arguments[2].AsString();
    std::string bf;
    std::string hf;
    // The first four arguments select the formula and the lookup fills bf and hf; the fifth, the
    // side, only decides how they are put together. No match leaves the answer empty.
    if (!settings->FindHoopFormula(Arguments[0].AsString(), Arguments[1].AsString(), code, Arguments[3].AsString(), bf,
                                   hf))
        return;
    const bool single = code.find("单肢箍") != std::string::npos;
    const std::string side = Arguments[4].AsString();
    // The result is a formula text, not a number. With bf "B-50" and hf "H-50", side "B" gives
    // "2*(B-50+H-50)" and side "H" swaps the letters to "2*(H-50+B-50)". A single-leg hoop uses hf
    // alone: "H-50" for "B", "B-50" for "H". Other side words leave the empty text.
    if (side == "B")
        Answer = single ? hf : "2*(" + bf + "+" + hf + ")";
    else if (side == "H")
        Answer = single ? ReplaceFirst(hf, 'H', 'B')
                        : "2*(" + ReplaceFirst(bf, 'B', 'H') + "+" + ReplaceFirst(hf, 'H', 'B') + ")";
}

void TCaRuleMediator::QueryFormulaRule(std::uint8_t SubQuery, TArguments Arguments, kvld::TVariant& Answer)
{
    Answer = "";
    // The bar comes first, then two texts that may be missing and are then matched as empty.
    if (SubQuery == 0)
        Answer = GetSteelFormulaRuleList().MatchFormula(SteelArg(Arguments), TextArg(Arguments, 1),
                                                        TextArg(Arguments, 2));
}

void TCaRuleMediator::QueryPicNoRule(std::uint8_t SubQuery, TArguments Arguments, kvld::TVariant& Answer)
{
    Answer = "";
    if (SubQuery == 0)
        Answer = GetSteelPicNoRuleList().MatchPicNo(SteelArg(Arguments));
}

TCaRuleMediator& GetRuleMediator()
{
    auto& mediator = kvld::SteelRulesState().FMediator;
    // The shared state owns the mediator, so the returned reference is good as long as that state
    // keeps it, and a project bound through it is seen by every caller.
    if (!mediator)
        mediator = std::make_unique<TCaRuleMediator>();
    return *mediator;
}

namespace kvld {

namespace {

void LoadShippedRules(TSteelRuleList& List, const char* FileName)
{
    const std::filesystem::path file = SystemRuleFile({"钢筋数据", FileName});
    try {
        List.LoadFromFile(file);
    } catch (const EReadError&) {
        // Loading may have stopped part-way, so the rules already taken in are dropped: a list is
        // either whole or empty. Only EReadError is handled like this; other exceptions go on to
        // the caller.
        List.Clear();
        Notifier().ShowMessage(TMessageKind::Warning, "钢筋规则文件无法读取：" + file.string(), "提示");
    }
}

} // namespace

void LoadSteelRuleFiles()
{
    LoadShippedRules(GetSteelFormulaRuleList(), "钢筋公式规则.rul");
    LoadShippedRules(GetSteelPicNoRuleList(), "钢筋图号规则.rul");
    LoadShippedRules(GetSteelNodeFormulaRuleList(), "钢筋节点公式规则.rul");
    // This list bypasses LoadShippedRules, so whatever its loader throws reaches the caller
    // without the warning.
    GetSystemSteelHoopFormulaList().LoadFromFile(
        SystemRuleFile({"钢筋数据", TCaSteelHoopFormulaList::GetStorageFileName()}));
}

} // namespace kvld
