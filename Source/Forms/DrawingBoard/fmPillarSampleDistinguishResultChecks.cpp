// What the column-detail result form refuses: duplicate ticked names, empty
// hoop legs, and typed values that are no name, length or bar notation.
#include "Forms/DrawingBoard/fmPillarSampleDistinguishResult.h"

#include "BusiModel/CadRecognition/unCaPillarSampleDistinguishInfo.h"
#include "BusiModel/Statistics/unCaIndicatorConst.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <vector>

namespace {

constexpr double kMaxLength = 10000;

void Warn(const char* Text) { kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, Text, "警告"); }

// The steel kind each bar field is checked as. Every field has its own: the
// pillar analysers know no kind "纵筋", so one kind for all four would refuse
// every notation.
const char* BarKindOf(const std::string& Field)
{
    if (Field == "AllLongSteelInfo")
        return "全部纵筋";
    if (Field == "FilletSteelInfo")
        return "角筋";
    if (Field == "BSideSteelInfo")
        return "B边一侧中部筋";
    if (Field == "HSideSteelInfo")
        return "H边一侧中部筋";
    if (Field == "StirrupInfo")
        return "箍筋";
    return nullptr;
}

bool IsLength(const std::string& Value)
{
    double length = 0;
    return kvld::TryStrToFloat(Value, length) && length > 0 && length <= kMaxLength;
}

} // namespace

bool TfrmPillarSampleDistinguishResult::FlagDuplicateNames()
{
    bool found = false;
    std::vector<std::string> seen;
    for (int i = 0; FResults && i < FResults->GetCount(); ++i) {
        const TCaPrimaryPillarSteelInfo* result = FResults->GetInfo(i);
        if (!result || !result->GetChecked()) {
            seen.emplace_back("NONCHECKED");
            continue;
        }
        const std::string name = result->GetPillarName();
        const auto earlier = std::find_if(seen.begin(), seen.end(),
                                          [&](const std::string& Seen) { return kvld::SameText(Seen, name); });
        if (earlier != seen.end()) {
            tdpPillarSample.SetRowSelected(i, true);
            tdpPillarSample.SetRowSelected(static_cast<int>(earlier - seen.begin()), true);
            found = true;
        }
        seen.push_back(name);
    }
    Refresh();
    return found;
}

bool TfrmPillarSampleDistinguishResult::NameTakenByOther(const std::string& Name, int Row) const
{
    const TCaPrimaryPillarSteelInfo* own = Result(Row);
    if (!own || !own->GetChecked())
        return false;
    for (int i = 0; i < FResults->GetCount(); ++i)
        if (const TCaPrimaryPillarSteelInfo* other = FResults->GetInfo(i);
            i != Row && other && other->GetChecked() && other->GetPillarName() == Name)
            return true;
    return false;
}

bool TfrmPillarSampleDistinguishResult::FlagEmptyLegs()
{
    bool found = false;
    for (int i = 0; FResults && i < FResults->GetCount(); ++i)
        if (TCaPrimaryPillarSteelInfo* result = FResults->GetInfo(i);
            result && result->GetChecked() && result->GetSteelLimps().empty()) {
            result->SetSelected(true);
            found = true;
        }
    if (found)
        Refresh();
    return found;
}

bool TfrmPillarSampleDistinguishResult::CheckValue(const std::string& Field, std::string& Value, int Row)
{
    const bool barField = Field == "AllLongSteelInfo" || Field == "FilletSteelInfo" || Field == "BSideSteelInfo" ||
                          Field == "HSideSteelInfo";
    if (Value.empty() && Field == "PillarName") {
        Warn("名称不可为空白！");
        return false;
    }
    if (Value.empty() && barField)
        return true;
    if (Field == "PillarName") {
        if (NameTakenByOther(Value, Row)) {
            Warn("名称重复，请重输！");
            return false;
        }
        return true;
    }
    if (const char* kind = BarKindOf(Field)) {
        std::string text = Value;
        if (Field == "AllLongSteelInfo")
            std::erase(text, '*');
        text = ReplaceChar(RemoveLeadingZeros(AsciiUpperCase(text)), "-", "@");
        std::string message;
        if (!CheckSteelNotation(kvld::SteelAnalysisList(), "柱", "砼柱", message, text, kind)) {
            if (!message.empty())
                kvld::ShowInformation(message);
            return false;
        }
        Value = text;
        return true;
    }
    if (Field == "PillarHLength" || Field == "PillarBLength") {
        if (IsLength(Value))
            return true;
        kvld::ShowInformation(Field == "PillarHLength" ? "长度输入有误，请输入(0,10000]的数字!"
                                                       : "宽度输入有误，请输入(0,10000]的数字!");
        return false;
    }
    if (Field == "SteelLimps" && Value.empty()) {
        Warn("肢数不可为空！");
        return false;
    }
    return true;
}
