#include "Forms/Properties/unCaParamCodeToGridStyle.h"

const TCaParamCodeToGridStyle& TCaParamCodeToGridStyle::GetInstance()
{
    static const TCaParamCodeToGridStyle instance;
    return instance;
}

TCaParamCodeToGridStyle::TCaParamCodeToGridStyle()
{
    for (const char* code : {"其它箍筋", "肢数", "图集编号", "全部纵筋"})
        FStyles.emplace(code, tgbsEllipsis);
    for (const char* code :
         {"柱类型",       "非单边标注含支座", "单边标注位置",     "类别",           "标注长度位置",
          "截面编辑",     "砼强度等级",       "砖强度等级",       "砂浆强度等级",   "土壤类别",
          "施工方式",     "放坡方式",         "支设挡土板",       "图集名称",       "垫层砼强度等级",
          "墙位置",       "计算脚手架",       "起点为顶层暗梁",   "终点为顶层暗梁", "是否生成构造柱",
          "是否生成过梁", "配筋形式",         "是否计算土方",     "基槽土方放坡计算方法",
          "大开挖放坡计算方法", "基坑土方放坡计算方法", "基槽土方工作面计算方法",
          "大开挖土方工作面计算方法", "基坑土方工作面计算方法", "放坡起点", "放坡系数", "条基位置"})
        FStyles.emplace(code, tgbsDropDown);
}

bool TCaParamCodeToGridStyle::GetStyle(std::string_view Code, TThunderButtonStyle& Style) const
{
    const auto found = FStyles.find(std::string(Code));
    if (found == FStyles.end())
        return false;
    Style = found->second;
    return true;
}
