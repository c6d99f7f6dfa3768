/*
 * Fills the pick lists offered to the user from record tables in the system data files. Fixed
 * arrays say which table and fields feed which option; for each entry the option is created first
 * and its items are then copied from the table's records. An option whose table is absent
 * therefore still exists, without items. Names already in the list are left alone, so loading
 * again does not double their items.
 */
#include "BusiModel/Foundation/kvldSystemOptionLists.h"

#include "BusiModel/Foundation/unCaOptionList.h"
#include "BusiModel/Foundation/unCaStbRecord.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldVariant.h"

#include <array>

namespace fs = std::filesystem;

namespace {

// One option and its origin: the table to read and the fields that give each item's code and
// caption.
struct TOptionSource {
    const char* FOption;
    const char* FTable;
    const char* FCodeField;
    const char* FCaptionField;
};

// Code and caption mostly come from the same field. Where they differ, as for BUILD, the item
// takes its code from 编号 and its caption from 名称.
constexpr std::array kSysDataOptions{
    TOptionSource{"门名称列表", "DOORNAMELIST", "名称", "名称"},
    TOptionSource{"窗名称列表", "WINDOWNAMELIST", "名称", "名称"},
    TOptionSource{"连窗门名称列表", "WINDOWDOORNAMELIST", "名称", "名称"},
    TOptionSource{"建筑类别", "BUILD", "编号", "名称"},
    TOptionSource{"结构质式", "STRUCT", "编号", "名称"},
    TOptionSource{"编制类型", "BZTYPE", "编号", "名称"},
    TOptionSource{"工程唯一性清单", "UNIQUELISTING", "清单编码", "清单编码"},
    TOptionSource{"默认手填量清单", "MANUALLISTING", "清单编码", "清单编码"},
    TOptionSource{"楼层性质列表", "FLOORTYPELIST", "楼层性质", "楼层性质"},
    TOptionSource{"单位列表", "UNITLIST", "单位", "单位"},
    TOptionSource{"图形加载配置列表", "IMAGECFGLIST", "配置", "配置"},
    TOptionSource{"网格线精度列表", "GRIDLINEPRECLIST", "图纸比例尺", "网格精度"},
    TOptionSource{"水平敷设方式", "HORLAYMODELIST", "方式", "方式"},
    TOptionSource{"垂直敷设方式", "VERLAYMODELIST", "方式", "方式"},
    TOptionSource{"砼等级列表", "CONCRETELEVELLIST", "砼等级", "砼等级"},
    TOptionSource{"砖等级列表", "BRICKLEVELLIST", "砖等级", "砖等级"},
    TOptionSource{"砂浆等级列表", "MORTARLEVELLIST", "砂浆等级", "砂浆等级"},
    TOptionSource{"砖基础材质列表", "BRICKBASEMATERIAL", "砖基础材质", "砖基础材质"},
    TOptionSource{"栏板材质列表", "BREASTBOARDMATERIAL", "栏板材质", "栏板材质"},
    TOptionSource{"扶手栏杆材质列表", "BANISTERMATERIAL", "扶手栏杆材质", "扶手栏杆材质"},
    TOptionSource{"地沟材质列表", "TRENCHMATERIAL", "地沟材质", "地沟材质"},
    TOptionSource{"散水材质列表", "PROSERWATERMATERIAL", "散水材质", "散水材质"},
    TOptionSource{"土壤类别列表", "SOILTYPELIST", "土壤类别", "土壤类别"},
    TOptionSource{"施工方式列表", "CONSTRUCTIONTYPELIST", "施工方式", "施工方式"},
    TOptionSource{"放坡方式列表", "SLOPETYPELIST", "放坡方式", "放坡方式"},
    TOptionSource{"支设挡土板列表", "BAFFLETYPELIST", "支设挡土板", "支设挡土板"},
    TOptionSource{"定额专业编号", "QUOTASPEC", "专业名称", "专业编号"},
};

// Same layout as the array above, but read from the steel file, so a table name is looked up only
// in the file its array belongs to.
constexpr std::array kSteelSysDataOptions{
    TOptionSource{"箍筋肢数列表", "HOOPLIMBSLIST", "箍筋肢数", "箍筋肢数"},
    TOptionSource{"连接形式列表", "CONNECTSTYLELIST", "连接形式", "连接形式"},
    TOptionSource{"计算方式列表", "CALCULATELIST", "计算方式", "计算方式"},
    TOptionSource{"钢筋直径列表", "STEELDIAMETERLIST", "钢筋直径", "钢筋直径"},
    TOptionSource{"钢筋级别列表", "STEELLEVELLIST", "钢筋级别", "钢筋级别"},
    TOptionSource{"钢筋归类列表", "STEELBELONGLIST", "钢筋归类", "钢筋归类"},
    TOptionSource{"钢筋类型列表", "STEELTYPELIST", "钢筋类型", "钢筋类型"},
    TOptionSource{"抗震等级列表", "KZGRADELIST", "抗震等级", "抗震等级"},
    TOptionSource{"构件类列表", "COMPSETLIST", "构件类", "构件类"},
    TOptionSource{"钢筋计算规则列表", "PRJSTEELCALCRULELIST", "钢筋计算规则", "钢筋计算规则"},
    TOptionSource{"钢筋汇总方式列表", "PRJSTEELSUMMARYTYPELIST", "钢筋汇总方式", "钢筋汇总方式"},
    TOptionSource{"环境类别列表", "PRJSTEELEntironmentTypeList", "环境类别", "环境类别"},
    TOptionSource{"柱类型列表", "PRJSTEELPillarPositionTypeList", "柱类型", "柱类型"},
    TOptionSource{"受力筋类别列表", "PRJSTEELSupportSteelTypeList", "类别", "类别"},
};

// Reads a field through a variant, so a number field also arrives as text and can serve as a code.
std::string FieldText(TCaStbRecord& Record, std::string_view Field)
{
    kvld::TVariant value;
    Record.GetProp(Field, value);
    return value.AsString();
}

template <std::size_t N>
void AddOptions(TOptionList& Options, TCaStbFile& File, const std::array<TOptionSource, N>& Sources)
{
    // The caption field is passed before the code field, the reverse of their order in
    // TOptionSource; swapping them would exchange codes and captions wherever the two fields
    // differ.
    for (const TOptionSource& source : Sources)
        // A name already present makes no option; its items are not added again.
        if (TOption* option = Options.AddOption(source.FOption))
            AddOptionItems(option, &File, source.FTable, source.FCaptionField, source.FCodeField);
}

} // namespace

// Appends to whatever the option already holds. Answers -1 when the file, the table or the option
// is missing, and 0 otherwise, even if no record gave an item.
int AddOptionItems(TOption* Option, TCaStbFile* File, std::string_view TableName, std::string_view CaptionField,
                   std::string_view CodeField)
{
    TCaStbRecordSet* set = File ? File->FindRecordSet(TableName) : nullptr;
    if (!set || !Option)
        return -1;
    for (int i = 0; i < set->GetRecordCount(); ++i) {
        TCaStbRecord& record = *set->GetRecord(i);
        const std::string code = FieldText(record, CodeField);
        const std::string caption = FieldText(record, CaptionField);
        // A blank caption or a code already present skips the record, so the first record of a
        // code wins. Records 1/A, 1/B, 2/blank and 3/C leave the items 1/A and 3/C. Trimming
        // serves only this test; the caption is added untrimmed.
        if (TrimText(caption).empty() || Option->IndexOfCode(code) >= 0)
            continue;
        Option->AddItem(code, caption);
    }
    return 0;
}

void LoadOptionLists()
{
    // Without a global list there is nothing to fill and no file is read.
    if (TOptionList* options = GetGlobalOptionList())
        kvld::LoadOptionLists(*options, kvld::ProgramDataFolder() / "系统数据");
}

namespace kvld {

void LoadOptionLists(TOptionList& Options, const fs::path& SystemDataFolder)
{
    TCaStbFile table;
    // Each file stands alone: if one cannot be loaded, its options are not created, but the other
    // file's still are.
    if (table.LoadFromFile(SystemDataFolder / "SysData.stb") == 0)
        AddOptions(Options, table, kSysDataOptions);
    TCaStbFile steel;
    if (steel.LoadFromFile(SystemDataFolder / "钢筋数据" / "SteelSysData.stb") == 0)
        AddOptions(Options, steel, kSteelSysDataOptions);
    // The desktop offers no list of installed input methods to a program, so
    // the option is there for the pick lists but holds no items.
    Options.AddOption("中文输入法");
}

void LoadCompPropOptionLists(TCaOptionList& Options, const fs::path& SystemDataFolder)
{
    TCaStbFile table;
    // Leaving before AddOption means a failed load creates no empty option.
    if (table.LoadFromFile(SystemDataFolder / "CompPropOptionListData.stb") != 0)
        return;
    // The elevation text serves as both code and caption, so equal elevations in the table
    // collapse into one item.
    if (TOption* option = Options.AddOption("底标高列表"))
        AddOptionItems(option, &table, "PGELEVDILIST", "底标高", "底标高");
}

} // namespace kvld
