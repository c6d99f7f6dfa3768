#include "Forms/Placement/kvldLintelHeightTable.h"

#include "BusiModel/Project/unLintelHeightCalcSettingList.h"
#include "Platform/Core/kvldNumText.h"

namespace {

constexpr double kCatchAllWidth = 88888888.0;

} // namespace

namespace kvld {

int TLintelHeightTable::GetRowCount() const { return FList.GetCount(); }

bool TLintelHeightTable::IsCatchAllWidth(std::string_view Width)
{
    double value = 0;
    return TryStrToFloat(Width, value) && value == kCatchAllWidth;
}

bool TLintelHeightTable::IsCatchAllRow(int Row) const
{
    const TCaLintelHeightCalcSettingItem* row = FList.RowAt(Row);
    return row && IsCatchAllWidth(row->GetWinDoorWidth());
}

std::string TLintelHeightTable::WidthText(int Row) const
{
    const TCaLintelHeightCalcSettingItem* row = FList.RowAt(Row);
    if (!row)
        return {};
    return IsCatchAllWidth(row->GetWinDoorWidth()) ? "其他" : "<=" + row->GetWinDoorWidth();
}

std::string TLintelHeightTable::HeightText(int Row) const
{
    const TCaLintelHeightCalcSettingItem* row = FList.RowAt(Row);
    return row ? row->GetGLHeight() : std::string();
}

int TLintelHeightTable::AddRow()
{
    if (GetRowCount() < 2) {
        FList.AddRow("1.2", "0.15");
    } else {
        const TCaLintelHeightCalcSettingItem* last = FList.RowAt(GetRowCount() - 2);
        FList.AddRow(FloatToStr(StrToFloatDef(last->GetWinDoorWidth(), 0) + 1.2),
                     FloatToStr(StrToFloatDef(last->GetGLHeight(), 0) + 0.1));
    }
    FList.SortByWidth();
    return GetRowCount() - 2;
}

bool TLintelHeightTable::CanDelete(int Row) const
{
    return GetRowCount() >= 2 && Row >= 0 && Row < GetRowCount() - 1;
}

void TLintelHeightTable::DeleteRow(int Row)
{
    if (CanDelete(Row))
        FList.Delete(Row);
}

bool TLintelHeightTable::SetWidth(int Row, std::string_view Text, std::string& Message)
{
    TCaLintelHeightCalcSettingItem* row = FList.RowAt(Row);
    if (!row || !IsWidthEditable(Row))
        return false;
    for (int i = 0; i < GetRowCount(); ++i)
        if (i != Row && FList.RowAt(i)->GetWinDoorWidth() == Text) {
            Message = "门窗洞口宽 " + std::string(Text) + " 已存在，请重新输入！";
            return false;
        }
    double value = 0;
    if (!TryStrToFloat(Text, value) || value <= 0 || value > 100) {
        Message = "门窗洞口宽输入有误，请输入(0,100]的数字!";
        return false;
    }
    row->SetWinDoorWidth(Text);
    FList.SortByWidth();
    return true;
}

bool TLintelHeightTable::SetHeight(int Row, std::string_view Text, std::string& Message)
{
    TCaLintelHeightCalcSettingItem* row = FList.RowAt(Row);
    if (!row)
        return false;
    double value = 0;
    if (!TryStrToFloat(Text, value) || value < 0 || value > 100) {
        Message = "过梁截面高输入有误，请输入[0,100]间的数字!";
        return false;
    }
    row->SetGLHeight(Text);
    FList.SortByWidth();
    return true;
}

} // namespace kvld
