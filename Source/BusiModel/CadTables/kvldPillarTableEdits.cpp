/*
 * Filters and checks what is typed into the pillar table, without keeping state. Keys are filtered
 * one at a time by column, a layer's steel mode locks some bar columns, and the finished text goes
 * through the project's steel parameter check. One table maps field names to the parameter names
 * that this check expects.
 */
#include "BusiModel/CadTables/kvldPillarTableEdits.h"

#include "BusiModel/Project/unCaParamValidCheck.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kvld {

namespace {

// "Size" is not listed, so its lookup gives an empty name, just like a column without a check.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kSteelParams{{
    {"AllLongSteel", "全部纵筋"},
    {"CornerSteel", "角筋"},
    {"HoopSteel", "箍筋"},
    {"BLongSteel", "B边一侧中部筋"},
    {"HLongSteel", "H边一侧中部筋"},
    {"HoopType", "肢数"},
}};

bool IsDigit(char16_t Key) { return Key >= u'0' && Key <= u'9'; }

} // namespace

bool PillarTableAcceptsKey(std::string_view FieldName, bool LayerRow, char16_t Key)
{
    // Control keys such as backspace (8) must pass first, or the column filters below would block
    // them.
    if (Key < 32 || Key == 127)
        return true;
    if (FieldName == "Size")
        return Key <= 255 && (Key == u'*' || IsDigit(Key));
    if (FieldName == "DisplayFloorHeight" && LayerRow)
        return Key <= 255 && (Key == u'-' || Key == u'.' || Key == u'~' || IsDigit(Key));
    if (FieldName == "AllLongSteel")
        return Key != u'*';
    return true;
}

bool PillarTableLocksField(int SteelMode, std::string_view FieldName)
{
    if (SteelMode == 2)
        return FieldName == "AllLongSteel";
    if (SteelMode == 1)
        return FieldName == "CornerSteel" || FieldName == "BLongSteel" || FieldName == "HLongSteel";
    return false;
}

std::string_view PillarTableSteelParam(std::string_view FieldName)
{
    for (const auto& [field, param] : kSteelParams)
        if (field == FieldName)
            return param;
    return {};
}

TPillarTableCheck CheckPillarTableSteel(std::string_view FieldName, std::string& Value, std::string& Message)
{
    Message.clear();
    // "Size" is tested by name because its parameter name is empty too and would otherwise skip
    // the check.
    if (FieldName != "Size" && PillarTableSteelParam(FieldName).empty())
        return TPillarTableCheck::Taken;
    if (FieldName == "AllLongSteel")
        Value.erase(std::remove(Value.begin(), Value.end(), '*'), Value.end());
    // The check works on a copy, so a failed one leaves Value as it was after the "*" removal.
    std::string checked = Value;
    if (GetParamValidCheck().CheckSteelParam("柱", "砼柱", PillarTableSteelParam(FieldName), checked, Message)) {
        Value = checked;
        return TPillarTableCheck::Taken;
    }
    return Message.empty() ? TPillarTableCheck::Taken : TPillarTableCheck::Refused;
}

} // namespace kvld
