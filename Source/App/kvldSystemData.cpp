/*
 * Brings the program's shared data up and takes it down again. StartSystemData builds the context,
 * then registers the command, report and render classes and fills the steel level icons;
 * StopSystemData undoes this and frees the context last. The registrations live outside the
 * context, so freeing it alone does not undo them. Separately, MissingSystemFiles checks the list
 * of SystemDataFiles against the disk, and MissingSystemFilesText words the result for the user.
 */
#include "App/kvldSystemData.h"

#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Reports/unCaBaseReportDataAdapter.h"
#include "BusiModel/Reports/unCaReportDataAdapters.h"
#include "BusiModel/Reports/unCaSteelAnchorDataAdapter.h"
#include "BusiModel/View3D/kvldRenderClasses.h"
#include "Platform/Graphics/unCaSteelLevelIcon.h"

namespace kvld {

std::unique_ptr<TAppContext> StartSystemData(const std::filesystem::path& ProgramDataFolder,
                                             const std::function<void(const std::string&)>& OnStep)
{
    auto context = std::make_unique<TAppContext>(ProgramDataFolder);
    // The drawing switches ("CalcSteel", "UndoRedo") of the options file the
    // stores opened, also when the drawing setting was made before it.
    GetDrawSetting().LoadSysDef();
    // Tested first because calling an empty std::function raises, and OnStep is empty by default.
    if (OnStep)
        OnStep("stores read");
    RegisterCommandClasses();
    RegisterSteelAnchorReportClasses();
    RegisterReportDataAdapterClasses();
    RegisterRenderClasses();
    SteelLevelIcons().Fill(ReportTemplateFolder() / "钢筋工程");
    if (OnStep)
        OnStep("classes registered");
    return context;
}

const std::vector<std::filesystem::path>& SystemDataFiles()
{
    // Built on the first call and kept, so the returned reference stays valid. The paths stay
    // relative because MissingSystemFiles joins them to more than one root.
    static const std::vector<std::filesystem::path> kFiles = [] {
        const std::filesystem::path data = "系统数据";
        const std::filesystem::path steel = data / "钢筋数据";
        return std::vector<std::filesystem::path>{
            data / "RUMBOX2009.stb",
            data / "ColorDefine.xml",
            data / "SysData.stb",
            steel / "SteelSysData.stb",
            data / "CompPropOptionListData.stb",
            data / "构件库" / "系统构件库" / "文件",
            data / "构件库" / "自定义构件库" / "文件" / "构件库.xml",
            data / "构件库" / "便签构件库" / "文件" / "便签构件库.xml",
            data / "图集库" / "系统图集库" / "文件" / "图集库.xml",
            data / "图集" / "图集.xml",
            data / "二次汇总",
            steel / "钢筋公式规则.rul",
            steel / "钢筋图号规则.rul",
            steel / "钢筋节点公式规则.rul",
            data / "扣减计算相关参数.xml",
            data / "参数图相关参数.xml",
            data / "CAD识别选项.xml",
            data / "ColCapWords.FDB",
            data / "钢筋库" / "系统钢筋库" / "文件" / "钢筋库.xml",
            steel / "箍筋公式.xml",
            steel / "计算设置.xml",
            "报表" / std::filesystem::path("打印模板库") / "钢筋工程",
            data / "构件默认颜色系.xml",
        };
    }();
    return kFiles;
}

std::vector<std::filesystem::path> MissingSystemFiles(const std::filesystem::path& ProgramFolder,
                                                      const std::filesystem::path& LibraryRoot)
{
    std::vector<std::filesystem::path> missing;
    std::error_code ec;
    for (const std::filesystem::path& file : SystemDataFiles()) {
        // With an error_code, exists answers false instead of raising, so a path that cannot be
        // examined counts as missing. Only existence is tested: an empty folder passes.
        if (std::filesystem::exists(ProgramFolder / file, ec))
            continue;
        // The program reads the build's databases and the report folder from
        // the library root too.
        const bool alsoBelowTheRoot = file.extension() == ".FDB" || *file.begin() == "报表";
        // If 系统数据/ColCapWords.FDB is only below the library root, it is not listed;
        // 系统数据/SysData.stb in the same place is, because neither its extension nor its first
        // folder earns the second look.
        if (!alsoBelowTheRoot || LibraryRoot.empty() || !std::filesystem::exists(LibraryRoot / file, ec))
            missing.push_back(file);
    }
    return missing;
}

std::string MissingSystemFilesText(const std::vector<std::filesystem::path>& Missing)
{
    if (Missing.empty())
        return {};
    std::string text = "以下系统文件不存在，相应的系统数据为空：";
    // The break goes before each name, so the text does not end with one.
    for (const std::filesystem::path& file : Missing)
        text += "\r\n" + file.string();
    return text;
}

// A null Context skips only the clearing of the commands; the registrations are still taken out.
// Afterwards the caller's pointer is null.
void StopSystemData(std::unique_ptr<TAppContext>& Context)
{
    // The cached commands go first, while the document, the model's state and
    // the command classes they were made from are all still there.
    if (Context)
        GetCommandList().Clear();
    UnregisterSteelAnchorReportClasses();
    UnregisterReportDataAdapterClasses();
    UnregisterRenderClasses();
    SteelLevelIcons().Clear();
    UnregisterCommandClasses();
    Context.reset();
}

} // namespace kvld
