#include "Forms/DrawingBoard/kvldAbnormityPillarSteelInfo.h"

#include "BusiModel/Project/unCaParamValidCheck.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"


namespace kvld {

namespace {

constexpr std::string_view kConflict = "全部纵筋与角筋、B边中部钢筋、H边中部钢筋不能同时输入";

bool IsSectionNumber(std::string_view Text)
{
    double value = 0;
    return !Text.empty() && TryStrToFloat(Text, value) && value > 0 && value <= 1000000;
}

} // namespace

std::string_view TAbnormityPillarSteelInfo::SteelParamOf(TField Field)
{
    switch (Field) {
    case fdAllLongSteel: return "全部纵筋";
    case fdCorSteel: return "角筋";
    case fdBSizeSteel: return "B边一侧中部筋";
    case fdHSizeSteel: return "H边一侧中部筋";
    case fdHoopSteel: return "箍筋";
    case fdSteelLimbs: return "肢数";
    default: return {};
    }
}

std::optional<char32_t> TAbnormityPillarSteelInfo::TypedKey(TField Field, char32_t Key)
{
    if (Field < fdAllLongSteel || Field > fdHoopSteel)
        return Key;
    if (Key >= U'a' && Key <= U'z')
        return Key - U'a' + U'A';
    if (Key == U'-')
        return U'@';
    if (Key == U'*' && Field == fdAllLongSteel)
        return std::nullopt;
    return Key;
}

std::string TAbnormityPillarSteelInfo::AllLongSteelText(std::string_view Text)
{
    std::string text(Text);
    std::erase(text, '*');
    return UpperCase(text);
}

bool TAbnormityPillarSteelInfo::IsValidSection(std::string_view Text)
{
    const std::size_t star = Text.find('*');
    if (star == std::string_view::npos)
        return IsSectionNumber(Text);
    return IsSectionNumber(Text.substr(0, star)) && IsSectionNumber(Text.substr(star + 1));
}

bool TAbnormityPillarSteelInfo::ValidateInput(std::string& Message, TField& Focus)
{
    Message.clear();
    const auto refuse = [&](TField Field, std::string_view Text) {
        Focus = Field;
        Message = Text;
        return false;
    };
    if (Texts[fdName].empty())
        return refuse(fdName, "构件名称不能为空");
    if (!Texts[fdSize].empty() && !IsValidSection(Texts[fdSize]))
        return refuse(fdSize, "截面输入格式：宽度×高度 或者 直径");
    const bool allLong = !Texts[fdAllLongSteel].empty();
    const bool anyPart =
        !Texts[fdCorSteel].empty() || !Texts[fdBSizeSteel].empty() || !Texts[fdHSizeSteel].empty();
    for (const TField field : {fdAllLongSteel, fdCorSteel, fdBSizeSteel, fdHSizeSteel, fdHoopSteel, fdSteelLimbs}) {
        if (Texts[field].empty())
            continue;
        // The check may put the text in normal form; the box keeps what was typed.
        std::string value = Texts[field];
        std::string message;
        if (!GetParamValidCheck().CheckSteelParam("柱", "砼柱", SteelParamOf(field), value, message))
            return refuse(field, message);
        const bool conflict = field == fdAllLongSteel ? anyPart
                              : field == fdCorSteel || field == fdBSizeSteel || field == fdHSizeSteel ? allLong
                                                                                                      : false;
        if (conflict)
            return refuse(field, kConflict);
    }
    return true;
}

TAbnormityPillarSteelInfo::TConfirm TAbnormityPillarSteelInfo::Confirm(TField& Focus,
                                                                      const std::function<void()>& Hide)
{
    if (std::string message; !ValidateInput(message, Focus)) {
        if (!message.empty())
            ShowInformation(message);
        return TConfirm::Refused;
    }
    if (Hide)
        Hide();
    if (!Command || !Command->IsByName())
        return TConfirm::Hidden;
    if (!Command->FindPillarByName(Texts[fdName])) {
        Notifier().ShowMessage(TMessageKind::Warning, "未点中柱名称或信息提取不全！", "提示");
        Texts[fdName].clear();
        Command->ClearFields();
        return TConfirm::NotFound;
    }
    Command->Execute();
    return TConfirm::Hidden;
}

void TAbnormityPillarSteelInfo::Cancel()
{
    if (Command)
        Command->Finish();
}

} // namespace kvld
