// The checks of a value typed into the property grid and what follows once it
// is stored: all on the working copy, nothing reaches the project before OK.
#include "Forms/Properties/kvldCompProperties.h"

#include "Forms/Properties/kvldPropEditorLists.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaParamValidCheck.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Steel/unCaCompDigShapeParam.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <cctype>

namespace kvld {

namespace {

bool IsIntegerText(std::string_view Text, long Low, long High)
{
    if (Text.empty() || Text.size() > 9)
        return false;
    for (char c : Text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    const long value = std::stol(std::string(Text));
    return value >= Low && value <= High;
}

// "", 1..500, or 0..500 followed by one "A" or "B" at the end.
bool IsSpanCount(std::string_view Text)
{
    if (Text.empty())
        return true;
    if (IsIntegerText(Text, 1, 500))
        return true;
    const char side = Text.back();
    return (side == 'A' || side == 'B') && IsIntegerText(Text.substr(0, Text.size() - 1), 0, 500);
}

std::string Upper(std::string Text)
{
    for (char& c : Text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return Text;
}

constexpr const char* kRowsMessage =
    "请输入左标注排数/右标注排数，如1/1，输入一个数字时，表示左右相同，数字范围[0,1000]!";

// A real number within the interval, rewritten as its plain text.
bool RealIn(std::string& Text, double Low, double High, bool LowOpen)
{
    double value = 0;
    if (!TryStrToFloat(Text, value))
        return false;
    if (value > High + 0.0001 || (LowOpen ? value <= Low : value < Low - 0.0001))
        return false;
    Text = FloatToStr(value);
    return true;
}

struct TRangeRule {
    std::string_view Code;
    double Low;
    double High;
    bool Integer;
};
constexpr TRangeRule kRanges[] = {
    {"砖胎膜厚度", 0, 5000, false}, {"夯实系数", 0, 1, false},      {"工作面宽", 0, 3000, false},
    {"挡板厚度", 0, 200000, false}, {"放坡系数", 0, 1, false},      {"单边搁置长度", 0, 3000, true},
};

} // namespace

bool TCompPropertiesFrame::CheckValue(TCaCompParam& Param, std::string& Value, std::vector<std::string>& Messages)
{
    TCaComponent* c = CurrentCopy();
    const std::string code = Param.GetCode();
    if ((Value == "默认" || Value == "工程默认") && Param.IsInheritedParam())
        if (auto* owner = dynamic_cast<TCaComponent*>(Param.GetOwnerComponent()))
            Value = owner->GetInheritedParamExpr(code, Param.GetParamExpr());
    const auto refuse = [&](std::string Message) {
        Messages.push_back(std::move(Message));
        return false;
    };
    if (code == "构件名称") {
        if (Value.empty())
            return refuse("构件名称不能为空！");
        TCaProject* project = GetProject();
        TCaBluePrintMapToFloor* mapping = project ? project->GetCurMapToFloor() : nullptr;
        TCaComponentSetList* sets = project ? project->GetComponentSetList() : nullptr;
        TCaComponentSet* named = mapping && sets ? sets->FindByNameAndFloorName(Value, mapping->GetName()) : nullptr;
        TCaBaseParameterizeShape* theirs = named ? named->GetParameterizeShape() : nullptr;
        TCaBaseParameterizeShape* own = c ? c->GetParameterizeShape() : nullptr;
        if (theirs && (!own || &theirs->ClassInfo() != &own->ClassInfo()))
            return refuse("构件类“" + Value + "”参数图与当前构件参数图不一致，无法更名。请重输！");
        return true;
    }
    if (code == "墙体厚度")
        return RealIn(Value, 0, 10000, true) || refuse("墙体厚度输入有误，请输入(0,10000]的数字!");
    if (code == "跨数量") {
        Value = Upper(Value);
        return IsSpanCount(Value) || refuse("请输入[1,500]的整数，例如 5A，6B!");
    }
    if (code == "马凳筋排数") {
        const std::size_t slash = Value.find('/');
        if (slash == std::string::npos)
            return IsIntegerText(Value, 0, 1000) || refuse(kRowsMessage);
        bool accepted = true;
        for (std::string_view half : {std::string_view(Value).substr(0, slash), std::string_view(Value).substr(slash + 1)})
            if (!IsIntegerText(half, 0, 1000))
                accepted = refuse(kRowsMessage);
        return accepted;
    }
    if (code == "左标注" || code == "右标注") {
        const bool spanning = IsOneOf(c ? c->GetCompSubClass() : "", {"跨板受力筋", "跨筏板主筋"});
        const std::string message =
            spanning ? "请输入[0,100000]间的数字!" : "请输入[0,100000]间的数字，且左右标注不能同时为0!";
        if (!RealIn(Value, 0, 100000, false))
            return refuse(message);
        const char* other = code == "左标注" ? "右标注" : "左标注";
        if (!spanning && Value == "0" && SteelExpr(c ? c->GetSteelParamList() : nullptr, other) == "0")
            return refuse(message);
        return true;
    }
    if (code == "阶数")
        return IsIntegerText(Value, 0, 20) || refuse("阶数输入有误，请输入[0,20]间的整数!");
    if (code == "阶高" || code == "阶高1")
        return RealIn(Value, 0, 20, true) || refuse("阶高输入有误，请输入(0,20]间的数字!");
    TCaParamValidCheck& check = GetParamValidCheck();
    for (const TRangeRule& rule : kRanges)
        if (rule.Code == code) {
            std::string message;
            return check.CheckRange(Value, false, rule.Low, rule.High, false, rule.Integer, message) ||
                   refuse(message);
        }
    if (code == "全部纵筋")
        std::erase(Value, '*');
    std::string message;
    if (check.CheckParamValue(&Param, c, Value, message))
        return true;
    if (!message.empty())
        Messages.push_back(message);
    return false;
}

void TCompPropertiesFrame::BeforeStore(int Row, const std::string& FieldName, TVariant& Value, int& HRValue)
{
    std::string text(TrimText(Value.AsString()));
    Value = TVariant(text);
    TCaCompParam* p = RowParam(Row);
    if (FieldName != "ParamExpr" || !p || !GetProject())
        return;
    std::vector<std::string> messages;
    const bool accepted = CheckValue(*p, text, messages);
    for (const std::string& message : messages)
        ShowInformation(message);
    if (!accepted) {
        HRValue = -1;
        return;
    }
    Value = TVariant(text);
}

void TCompPropertiesFrame::AfterStore(int Row, const std::string& FieldName, const TVariant& Value)
{
    RefreshAfterEdit();
    TCaCompParam* p = RowParam(Row);
    if (p && SameText(FieldName, "ParamExpr")) {
        try {
            AfterParamStored(*p, Value.AsString());
        } catch (...) {
            RefreshAfterEdit();
            throw;
        }
    }
    RefreshAfterEdit();
}

void TCompPropertiesFrame::AfterParamStored(TCaCompParam& Param, const std::string& Value)
{
    TCaComponent* c = CurrentCopy();
    const std::string code = Param.GetCode();
    const std::string special = c ? c->GetSpecialCode() : "";
    const bool trench = special == "挖沟槽土方";
    const bool pit = IsOneOf(special, {"大开挖土方(长方形台体)", "挖基础土方(长方形台体)"}) ||
                     (c && c->GetName() == "大开挖土方(长方形台体)");
    if (dynamic_cast<TCaCompSteelParam*>(&Param) || dynamic_cast<TCaCompDigShapeParam*>(&Param) ||
        IsOneOf(code, {"左标注", "右标注"}) || (c && c->GetCompSubClass() == "后浇带" && SourceComponent() &&
                                               SourceComponent()->IsTopComponent()))
        MarkChanged(true);
    if (code == "放坡方式") {
        if (trench && IsOneOf(Value, {"由垫层上表面双面放坡", "由垫层下表面双面放坡"}))
            SetFirstParamExpr("支设挡土板", "不支设");
        else if (trench && Value == "由垫层下表面单面放坡")
            SetFirstParamExpr("支设挡土板", "单面");
        else if (pit && IsOneOf(Value, {"由垫层上表面放坡", "由垫层下表面放坡"}))
            SetFirstParamExpr("支设挡土板", "不支设");
    } else if (code == "支设挡土板") {
        if (trench && Value == "单面")
            SetFirstParamExpr("放坡方式", "由垫层下表面单面放坡");
        else if (trench && Value == "不支设")
            SetFirstParamExpr("放坡方式", "由垫层上表面双面放坡");
    } else if (IsOneOf(code, {"砼强度等级", "砖强度等级", "砂浆强度等级"})) {
        SetFirstParamExpr("图集编号", "");
    } else if (code == "构件名称") {
        FNameEdited = FNameApplied = true;
        MarkChanged(true);
        if (OnNameChanged)
            OnNameChanged(c);
    } else if (code == "计算脚手架" && c) {
        for (int i = 0; i < c->GetChildCount(); ++i)
            if (auto* child = dynamic_cast<TCaComponent*>(c->GetChild(i)))
                if (TCaCompParamList* list = child->GetParamList())
                    if (TCaCompParam* same = list->FindParamByCode(code))
                        same->SetParamExpr(Value);
    }
}

} // namespace kvld
