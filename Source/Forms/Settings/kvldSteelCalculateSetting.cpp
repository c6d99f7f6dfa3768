/*
 * Drives the steel calculation settings grid: which rows of the selected kind show, how each value
 * cell is edited, and what may be stored. Two static tables keyed by setting name decide the
 * editing: one gives drop-down choices, the other gives the editor behind an ellipsis. The
 * constructor hooks the view's filter and the provider's read and write events, so text typed into
 * a value cell passes the setting check before it is stored. The bound list is the view's owner
 * object, not a member, so list operations do nothing until a list is bound. Changing the kind or
 * the list contents must be followed by a grid refresh.
 */
#include "Forms/Settings/kvldSteelCalculateSetting.h"

#include "BusiModel/Expression/unCaEditCalExprList.h"
#include "BusiModel/Foundation/kvldSettingsFile.h"
#include "BusiModel/Foundation/unCaBaseCalcSettingItem.h"
#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"
#include "Forms/Settings/kvldSteelCalcSettingChecks.h"
#include "Forms/Settings/unCaSteelCalcSettingView.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <initializer_list>

namespace kvld {

namespace {

using std::string;
using std::string_view;

// Name under which PickList looks up the shared choices in the global option list; it must match
// the option's name exactly.
constexpr string_view kCountMethods = "计算方式列表";
// The one setting whose drop-down gets an extra entry after the shared choices. It must also stand
// in the first pick row, or PickList never reaches the shared choices for it.
constexpr string_view kRoundUpLessOne = "跨中板带受力筋根数计算方式";

// One set of choices shared by all the settings named in FCodes. The views point at string
// literals, so they stay valid for the whole run; text built at run time must not be put here.
struct TPickRow {
    std::vector<string_view> FCodes;
    // Empty: the items of the option "计算方式列表".
    std::vector<string_view> FOptions;
    // True lets the user type a value besides picking one: the cell still shows a drop-down, but
    // IsReadOnly returns false for it.
    bool FTyped = false;
};

// Built on the first call and never changed afterwards, which is why FindPickRow may hand out
// pointers into it.
const std::vector<TPickRow>& PickRows()
{
    static const std::vector<TPickRow> rows = {
        {{"柱/墙柱箍筋根数计算方式", "暗梁/边框梁箍筋、拉筋、侧面纵筋根数计算方式", "水平钢筋根数计算方式",
          "垂直钢筋根数计算方式", "墙体拉筋根数计算方式", "框架梁箍筋、拉筋根数计算方式", "非框架梁箍筋、拉筋根数计算方式",
          "箍筋/拉筋根数计算方式", "基础次梁箍筋/拉筋根数计算方式", "条形基础受力筋、分布筋根数计算方式",
          "独立基础钢筋根数计算方式", "跨中板带受力筋根数计算方式", "筏基负筋根数计算方式", "柱下板带受力筋根数计算方式",
          "筏基受力筋根数计算方式", "桩承台纵筋根数计算方式", "分布钢筋根数计算方式", "柱上板带受力筋根数计算方式",
          "受力筋根数计算方式", "负筋根数计算方式", "构造柱箍筋根数计算方式", "圈梁箍筋根数计算方式",
          "砌体加筋根数计算方式", "过梁箍筋根数计算方式", "连梁箍筋、拉筋根数计算方式", "连梁侧面纵筋根数计算方式"},
         {}},
        {{"柱/墙柱搭接部位箍筋加密", "柱/墙柱箍筋加密范围包含错开距离", "柱/墙柱螺旋箍筋是否连接通过",
          "层间变截面钢筋自动判断", "暗柱/端柱封顶按框架柱计算", "楼层连梁两侧暗柱内是否布置连梁箍筋",
          "楼层双洞口连梁时，两洞口之间是否设置连梁箍筋", "暗梁/边框梁在中间暗柱内是否布置箍筋", "一级钢筋末端弯折时带弯勾",
          "剪力墙与集水坑坑口相交处剪力墙水平筋是否计算", "多跨基础连梁上部纵筋连续贯穿中间承台",
          "多跨基础连梁下部纵筋锚入中间承台", "宽高均相等时的非框架梁L型、十字相交互为支座",
          "宽高均相等的基础次梁L型、十字相交互为支座", "条基与基础梁平行重叠部位是否布置条基分布钢筋",
          "L形相交时条基分布钢筋是否均不贯通", "承台钢筋按平均长度计算", "独基钢筋按平均长度计算", "筏基/板带钢筋按平均长度计算",
          "筏基与基础梁平行重叠部位是否布置筏基负筋", "筏基底部附加非贯通筋伸入跨内的标注长度含支座",
          "负筋(跨板受力筋)分布筋温度筋是否带弯勾", "板受力筋/板带钢筋按平均长度计算", "板中间支座负筋标注是否含支座",
          "柱帽水平箍筋在板内布置", "是否属于砖混结构", "构造柱遇圈梁时是否加密", "构造柱遇非圈梁时是否贯通",
          "螺旋箍筋是否连续通过", "L型相交时圈梁中部钢筋是否连续通过", "端部弯折长度", "悬挑端第二排钢筋按弯起钢筋计算",
          "抗震KL、WKL端支座为梁时,则在该支座一侧箍筋加密", "截面小的基础次梁是否以截面大的基础次梁为支座",
          "独基与基础梁平行重叠部位是否布置独基钢筋", "筏基上部钢筋遇基础主/次梁断开",
          "筏基与基础梁平行重叠部位布置筏基底筋/板带受力钢筋"},
         {"是", "否"}},
        {{"柱/墙柱箍筋弯勾角度", "暗梁/连梁/边框梁拉筋及箍筋弯勾角度", "箍筋弯勾角度", "构造柱箍筋弯勾角度",
          "圈梁箍筋弯勾角度", "过梁箍筋/拉筋弯勾角度"},
         {"135°", "90°", "180°"}},
        {{"柱/墙柱纵筋搭接接头错开百分率", "纵筋搭接接头错开百分率", "纵筋搭接接头错开百分率(不考虑架立筋)",
          "构造柱纵筋搭接接头错开百分率", "圈梁纵筋搭接接头错开百分率"},
         {"0", "≤25%", "50%", "100%"}},
        {{"柱/墙柱圆形箍筋搭接长度", "柱帽圆形箍筋的搭接长度", "圆形箍筋的搭接长度"}, {"max(lae,300)", "300"}},
        {{"绑扎搭接范围内的箍筋间距min(5d,100)中，纵筋d的取值"}, {"上下层最大直径", "上下层最小直径"}},
        {{"纵筋搭接范围箍筋间距", "暗柱/端柱纵筋搭接范围箍筋间距"}, {"min(5*d,100)", "s"}, true},
        {{"柱纵筋伸入基础锚固形式"}, {"全部伸入基底弯折", "角筋伸入基底弯折"}},
        {{"暗柱/端柱顶部锚固计算起点", "顶层墙身垂直筋锚固计算起点"}, {"从板底开始计算", "从梁底开始计算"}},
        {{"暗柱/端柱垂直钢筋搭接长度", "墙身钢筋搭接长度"}, {"按搭接错开百分率计算", "按平法图集计算"}},
        {{"拐角墙中间层水平筋计算方式"}, {"同墙内侧水平筋", "同墙外侧水平筋"}},
        {{"端柱满足直锚时，水平筋伸入端柱内的长度"}, {"lae", "labe", "伸至对边"}},
        {{"边框梁与连梁重叠部位的箍筋间距"}, {"同连梁箍筋间距", "同边框梁箍筋间距"}},
        {{"三、四级抗震及非抗震时竖向一级钢筋的端部做法"}, {"5*d直钩", "180°弯钩"}},
        {{"剪力墙钢筋同间距隔一布一布置时，间距表示"}, {"不同种钢筋之间的间距", "同种钢筋之间的间距"}},
        {{"当左右跨不等时，伸入小跨内负筋的L取值", "当左右跨不等时，伸入跨内负筋的L取值"},
         {"取本跨长度计算", "取左右最大跨计算", "取左右跨平均之和计算"}},
        {{"下部原位标注钢筋做法", "下部通长筋遇支座做法", "梁侧面原位标注筋做法", "梁侧面通长筋遇支座做法",
          "上部通长筋遇支座做法", "上部原位标注筋遇支座做法", "侧面通长筋遇支座做法", "侧面原位标注筋做法"},
         {"遇支座断开", "钢筋连续长度大于钢筋搭接定尺长度时就近支座断开", "遇支座连续通过"}},
        {{"加腋梁箍筋加密起始位置"}, {"加腋端部", "柱边"}},
        {{"相同类别条形基础相交时，受力筋的布置范围"},
         {"十字形相交,纵向贯通,横向不贯通;", "十字形相交,横向贯通,纵向不贯通;",
          "\"L\"形,\"T\"字形,\"十\"字形全部贯通布置"}},
        {{"起始受力钢筋、负筋距支座边距离"}, {"50", "s/2", "保护层距离"}},
        {{"条形基础宽度≥设定值时，受力筋的长度为"}, {"0.9*宽度", "宽度-2*保护层", "0.9*(条基宽度-2*保护层)"}},
        {{"独立基础边长≥设定值时，受力钢筋长度为"},
         {"0.9*边长", "边长-2*保护层", "四周钢筋:边长-2*bhc,其余钢筋:0.9*边长", "0.9*(边长-2*保护层)"}},
        {{"单边标注支座非贯通筋标注长度位置", "单边标注支座负筋标注长度位置", "跨板受力筋标注长度位置",
          "跨筏板主筋标注长度位置"},
         {"支座内边线", "支座中心线", "支座外边线"}},
        {{"柱上板带下部受力筋伸入支座的长度"}, {"_Max(ha/2,12*d)", "_Max(ha/2,5*d)", "la", "ha/2+5*d", "ha-bhc"}},
        {{"分布钢筋长度计算"}, {"和负筋(跨板受力筋)搭接计算", "按照负筋(跨板受力筋)布置长度计算"}},
        {{"负筋/跨板受力筋在板内的弯折长度", "受力筋遇洞口或端部无支座时的弯折长度"}, {"板厚-保护层", "板厚-2*保护层"}},
        {{"柱上板带上部受力筋伸入支座的长度", "跨中板带上部受力筋伸入支座的长度", "单标注负筋锚入支座的长度"},
         {"la", "_Max(ha-bhc+15*d,la)", "ha-bhc+h-2*bhc", "ha/2+h-2*bhc", "ha-bhc+h-bhc",
          "能直锚就直锚，否则按公式计算：ha-bhc+15*d", "0.35*lab+15*d", "0.4*lab+15*d", "0.6*lab+15*d"}},
        {{"板底钢筋伸入支座的长度"},
         {"_Max(ha/2,12*d)", "_Max(ha/2,5*d)", "ha/2+5*d", "la", "ha-bhc", "ha/2", "_Max(120,h)",
          "_Max(ha-bhc+15*d,la)"}},
        {{"面筋(单标注跨板受力筋)伸入支座的锚固长度"},
         {"la", "ha-bhc+h-2*bhc", "ha/2+h-2*bhc", "ha-bhc+h-bhc", "能直锚就直锚，否则按公式计算：ha-bhc+15*d",
          "_Max(ha-bhc+15*d,la)", "_Max(ha/2,la)"}},
        {{"填充墙构造柱做法"},
         {"下部预留钢筋，上部预留埋件", "下部预留钢筋，上部植筋", "上下部均预留钢筋", "上下部均预留埋件", "上下部均采用植筋"}},
        {{"填充墙圈梁端部连接构造", "填充墙过梁端部连接构造"}, {"预留钢筋", "预留埋件", "采用植筋"}},
        {{"悬挑跨上部第一排钢筋伸至悬挑跨端部的弯折长度"}, {"12*d", "h-2*bhc"}},
        {{"矩形柱基础锚固区箍筋形式"}, {"复合", "非复合"}},
        {{"条形基础边缘第一根钢筋距基础边的距离", "独立基础边缘第一根钢筋距基础边的距离",
          "筏形基础边缘第一根钢筋距基础边/梁边的距离", "桩承台基础边缘第一根钢筋距基础边的距离"},
         {"50", "bhc", "min(75,s/2)"},
         true},
        {{"条形基础无交接底板端部构造"}, {"按照平法06G101-6计算", "按照常用施工做法计算"}},
        {{"柱墩圆形箍筋的搭接长度"}, {"max(lae,300)", "300"}, true},
    };
    return rows;
}

// Finds the row by an exact comparison of the whole name, so a different comma or bracket form in
// the setting's code means no match. A name listed in two rows would get the choices of the
// earlier one. Returns nullptr for a setting without a drop-down.
const TPickRow* FindPickRow(string_view Code)
{
    const auto& rows = PickRows();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const TPickRow& R) {
        return std::find(R.FCodes.begin(), R.FCodes.end(), Code) != R.FCodes.end();
    });
    return found == rows.end() ? nullptr : &*found;
}

// Settings whose value is made in a separate editor. The texts are copied into std::string by
// Editor, so an unused one must be "" and never a null pointer.
struct TEditorRow {
    std::vector<string_view> FCodes;
    TSettingEditor FEditor;
    // This and the next three texts matter to the expression editor; rows for the other editors
    // leave them empty.
    const char* FExprType;
    const char* FConditionTitle;
    const char* FValueTitle;
    const char* FHint;
};

// Consulted by ButtonStyle only after the pick rows, so a name present in both tables would show a
// drop-down and its editor would not be offered.
const std::vector<TEditorRow>& EditorRows()
{
    using E = TSettingEditor;
    static const std::vector<TEditorRow> rows = {
        {{"分布钢筋配置"}, E::DistributeSteel, "", "", "", ""},
        {{"柱/墙柱在基础插筋锚固区内的箍筋数量", "梁(板)上柱/墙柱在插筋锚固区内的箍筋数量"}, E::HoopCount, "", "", "", ""},
        {{"墙在基础锚固区内左侧水平分布钢筋排数", "墙在基础锚固区内右侧水平分布钢筋排数"}, E::RowCount, "", "", "", ""},
        {{"柱基础插筋弯折长度", "暗柱/端柱基础插筋弯折长度", "剪力墙基础插筋弯折长度"}, E::Expression, "BaseThick", "基础厚度",
         "弯折长度", "hj:基础厚度,LaE:锚固长度,d:纵筋直径"},
        {{"抗震柱纵筋露出长度", "抗震暗柱/端柱纵筋露出长度"}, E::Expression, "FloorPosition", "楼层位置", "露出长度",
         "Hn-柱净高,hc-柱长边尺寸,D-圆柱直径"},
        {{"非抗震柱纵筋露出长度", "非抗震暗柱/端柱纵筋露出长度", "剪力墙纵筋露出长度", "构造柱纵筋露出长度"}, E::Expression,
         "ConnectStyle", "连接形式", "露出长度", "d-纵筋直径"},
        {{"暗梁/连梁/边框梁拉筋配置", "拉筋配置", "圈梁拉筋配置"}, E::Expression, "Width", "宽度", "拉筋信息", "ha-梁宽度"},
        {{"悬挑跨下部钢筋锚入支座的长度", "直形非框架梁无抗扭筋时下部钢筋锚入支座的长度"}, E::Expression, "SteelLevel",
         "钢筋级别", "锚固长度", "jb-钢筋级别,La=锚固长度,d-纵筋直径"},
        {{"吊筋弯折角度", "附加(反扣)吊筋弯折角度"}, E::Expression, "高", "高度", "弯折角度", "h-高度"},
        {{"箍筋加密长度"}, E::Expression, "AntiEarthquakeLevel", "抗震等级", "加密长度", "kzdj-抗震等级,h-梁高"},
        {{"构造柱箍筋加密长度"}, E::Expression, "EncryptPosition", "加密位置", "加密长度", "CG-柱高度,Lle-搭接长度"},
        {{"梁垫铁计算设置"}, E::Expression, "", "", "", ""},
    };
    return rows;
}

// Value is the only column that can be edited; the index and the code are display only.
bool IsValueField(string_view Field) { return Field == "Value"; }

} // namespace

// FCode is what SelectKind expects and what a setting's GetCalType is compared with. Accepts
// refuses kinds absent from this table, so a new kind needs an entry here before its rows appear.
const std::vector<TSteelCalcKind>& SteelCalcKinds()
{
    static const std::vector<TSteelCalcKind> kinds = {
        {"rbWall_Pillar", "柱/墙柱", "QZ"},         {"rbJLWall", "剪力墙", "JLQ"},
        {"rbFrameGirder", "框架梁", "KJL"},         {"rbNotFrameGirder", "非框架梁", "FKJL"},
        {"rbBoard", "板", "BAN"},                   {"rbFunder", "基础", "JC"},
        {"rbFunderMainGirder", "基础主梁/承台梁", "JCZL"}, {"rbFunderMinorGirder", "基础次梁", "JCCL"},
        {"rbStrcuts", "砌体结构", "QTJG"},
    };
    return kinds;
}

TSteelCalculateSettingPage::TSteelCalculateSettingPage()
    : TSteelSettingPage(std::make_unique<TCaSteelCalcSettingView>(), {"Index", "Code", "Value"})
{
    View().OnFilterRow = [this](TObject* Object, bool& Accept) { Accept = Accepts(Object); };
    // The handler already installed is copied before it is replaced, since the new one calls it
    // for the ordinary cell text. Capturing the member itself instead would make the handler call
    // itself.
    const auto index = Provider().OnGetProviderText;
    // A group row shows its name and no value.
    Provider().OnGetProviderText = [this, index](TThunderDataProvider* Sender, int ARow, const std::string& FieldName,
                                                 std::string& Value, int& HRValue) {
        // The earlier handler runs first and fills every cell; group rows then overwrite its
        // result.
        index(Sender, ARow, FieldName, Value, HRValue);
        if (const TCaDefaultBaseItemList* group = SettingView().GroupItem(RowObject(ARow))) {
            if (FieldName == "Code")
                Value = group->GetName();
            else if (FieldName == "Value")
                Value.clear();
            // For a group row the result code of the index column is kept, while the other columns
            // report 0 because their text was set here.
            HRValue = FieldName == "Index" ? HRValue : 0;
        }
    };
    Provider().OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                    TVariant& Value, int& HRValue) {
        std::string text = NormaliseSettingText(Value.AsString());
        HRValue = 0;
        TCaSteelCalcSettingParam* setting = Setting(ARow);
        std::string message;
        // The order of the tests matters: group rows and other columns skip the check. A check
        // that succeeds may rewrite text, so the form stored below can differ from what was typed.
        if (setting && IsValueField(FieldName) && !CheckSteelCalcSettingValue(*setting, text, message)) {
            Notifier().ShowMessage(TMessageKind::Information, message, "提示");
            // A result of 1 marks the entry as refused; returning here leaves Value as it came in,
            // without the normalised text.
            HRValue = 1;
            return;
        }
        Value = text;
    };
}

TCaSteelCalcSettingView& TSteelCalculateSettingPage::SettingView() const
{
    // The unchecked cast relies on the constructor, which gives the base page a
    // TCaSteelCalcSettingView.
    return static_cast<TCaSteelCalcSettingView&>(View());
}

void TSteelCalculateSettingPage::Setup(TCaProject*, const std::filesystem::path& File)
{
    // The list comes from the current project's global accessor, not from the project argument,
    // which is ignored.
    BindList(File, GetCurSteelCalcSettingParamList());
}

void TSteelCalculateSettingPage::BindList(const std::filesystem::path& File, TCaSteelCalcSettingParamList* List)
{
    BindTo(File, List);
}

TCaSteelCalcSettingParamList* TSteelCalculateSettingPage::List() const
{
    // Gives nullptr when no owner is set or the owner is of another type, so callers must test the
    // result.
    return dynamic_cast<TCaSteelCalcSettingParamList*>(View().GetOwnerObject());
}

void TSteelCalculateSettingPage::AssignList(TCaSteelCalcSettingParamList* Source)
{
    TCaSteelCalcSettingParamList* list = List();
    if (!list || !Source)
        return;
    // The rows are dropped before the contents are replaced, so that none still refers to an item
    // of the old contents. Setting the same owner again afterwards binds the view to the refilled
    // list.
    View().ClearRows();
    list->Assign(Source);
    View().SetOwnerObject(list);
    RefreshGrid();
}

// The code is stored unchecked; an unknown one gives an empty grid, because Accepts then refuses
// every setting.
void TSteelCalculateSettingPage::SelectKind(std::string_view Code)
{
    FKind = Code;
    RefreshGrid();
}

bool TSteelCalculateSettingPage::Accepts(const TObject* Item) const
{
    const auto* setting = dynamic_cast<const TCaSteelCalcSettingParam*>(Item);
    if (!setting || setting->GetCalType() != FKind)
        return false;
    // The four beam kinds hide one setting that other kinds still show. With FKind "KJL", a "KJL"
    // setting named "次梁两侧共增加箍筋数量" is refused, while under "BAN" a setting of that name would pass.
    const bool beam = FKind == "KJL" || FKind == "FKJL" || FKind == "JCZL" || FKind == "JCCL";
    const bool known = std::any_of(SteelCalcKinds().begin(), SteelCalcKinds().end(),
                                   [&](const TSteelCalcKind& K) { return FKind == K.FCode; });
    return known && !(beam && setting->GetCode() == "次梁两侧共增加箍筋数量");
}

TCaSteelCalcSettingParam* TSteelCalculateSettingPage::Setting(int Row) const
{
    return dynamic_cast<TCaSteelCalcSettingParam*>(RowObject(Row));
}

bool TSteelCalculateSettingPage::CanEdit(int Row, std::string_view Field) const
{
    const TCaSteelCalcSettingParam* setting = Setting(Row);
    // Only the exact text "F" disables a setting; an empty or any other flag leaves it editable.
    return setting && IsValueField(Field) && setting->GetIsEnable() != "F";
}

// Tells whether typing is barred because the value must be picked. False does not mean the cell
// can be edited: group rows and disabled typed settings also give false, so CanEdit has to be
// asked as well.
bool TSteelCalculateSettingPage::IsReadOnly(int Row, std::string_view Field) const
{
    const TCaSteelCalcSettingParam* setting = Setting(Row);
    if (!setting || !IsValueField(Field))
        return false;
    const TPickRow* pick = FindPickRow(setting->GetCode());
    return pick && !pick->FTyped;
}

// The enabled flag is not considered, so a disabled setting still reports its button. For example,
// "箍筋弯勾角度" gives a drop-down, "箍筋加密长度" an ellipsis, and a name in neither table gives none.
TSettingButton TSteelCalculateSettingPage::ButtonStyle(int Row, std::string_view Field) const
{
    const TCaSteelCalcSettingParam* setting = Setting(Row);
    if (!setting || !IsValueField(Field))
        return TSettingButton::None;
    const std::string code = setting->GetCode();
    if (FindPickRow(code))
        return TSettingButton::DropDown;
    return Editor(code).FEditor == TSettingEditor::None ? TSettingButton::None : TSettingButton::Ellipsis;
}

bool TSteelCalculateSettingPage::IsDisabled(int Row) const
{
    const TCaSteelCalcSettingParam* setting = Setting(Row);
    return setting && setting->GetIsEnable() == "F";
}

bool TSteelCalculateSettingPage::IsChanged(int Row) const
{
    const TCaSteelCalcSettingParam* setting = Setting(Row);
    // Only the setting's own value is compared; differences in its conditional values do not count
    // here.
    return setting && !SameText(setting->GetValue(), setting->GetDefValue());
}

std::vector<std::string> TSteelCalculateSettingPage::PickList(std::string_view Code)
{
    std::vector<std::string> items;
    const TPickRow* pick = FindPickRow(Code);
    if (!pick)
        return items;
    // A row with its own options is complete; only a row with none falls through to the shared
    // option.
    if (!pick->FOptions.empty()) {
        items.assign(pick->FOptions.begin(), pick->FOptions.end());
        return items;
    }
    const TOptionList* options = GetGlobalOptionList();
    // Without an option list or the named option, items stays empty and no error is raised.
    if (const TOption* option = options ? options->FindOption(kCountMethods) : nullptr)
        option->GetCodes(items);
    // Added after the shared choices and independently of them, so for this setting the entry is
    // offered even when the option was not found.
    if (Code == kRoundUpLessOne)
        items.emplace_back("向上取整-1");
    return items;
}

TSettingEditorInfo TSteelCalculateSettingPage::Editor(std::string_view Code)
{
    const auto& rows = EditorRows();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const TEditorRow& R) {
        return std::find(R.FCodes.begin(), R.FCodes.end(), Code) != R.FCodes.end();
    });
    // An unlisted name gives a default result, with editor None and empty texts, which ButtonStyle
    // reads as no button.
    if (found == rows.end())
        return {};
    return {found->FEditor, found->FExprType, found->FConditionTitle, found->FValueTitle, found->FHint};
}

// Returns false when no list is bound or the user declines, with nothing altered. It walks the
// whole list rather than the visible rows, so a setting of the shown kind that Accepts hides is
// reset too.
bool TSteelCalculateSettingPage::RestoreDefaults()
{
    TCaSteelCalcSettingParamList* list = List();
    if (!list || !Confirm("确定恢复当前构件类型的默认值吗？"))
        return false;
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaSteelCalcSettingParam* setting = list->GetRow(i);
        if (!setting || setting->GetCalType() != FKind)
            continue;
        setting->SetValue(setting->GetDefValue());
        // A setting may have no conditional list. Where there is one, each of its entries returns
        // to its own default, so the table agrees with the restored value.
        if (TCaEditCalExprList* options = setting->GetEditCalExprList())
            for (int k = 0; k < options->GetCount(); ++k)
                if (TCaEditCalExprParam* option = options->GetItem(k))
                    option->SetValue(option->GetDefValue());
    }
    RefreshGrid();
    return true;
}

// Returns the word to store but does not write it into the setting; that is left to the caller.
// The word tells only whether the conditional table was modified, not what it holds.
std::string TSteelCalculateSettingPage::ExpressionResult(TCaSteelCalcSettingParam& Setting, bool AnyModified)
{
    if (!AnyModified)
        return "按规范计算";
    ReportSettingChanged(&Setting, skCalcSettingParam);
    return "按设定计算";
}

// The two flags act independently: TableModified decides whether a change is recorded, AllSame
// decides the returned text. With AllSame true, Notation "A8@200" and TableModified true, the
// change is recorded and "A8@200" is returned.
std::string TSteelCalculateSettingPage::DistributeResult(TCaSteelCalcSettingParam& Setting, bool AllSame,
                                                         const std::string& Notation, bool TableModified)
{
    if (TableModified)
        ReportSettingChanged(&Setting, skCalcSettingParam);
    // When the notation is not the same throughout, a fixed phrase stands in the cell in place of
    // a single notation.
    return AllSame ? Notation : "同一板厚的分布筋相同";
}

} // namespace kvld
