#include "BusiModel/Project/unCaProjectSettingsMngrs.h"

#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaStorageData.h"
#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaBendHookSettingList.h"
#include "BusiModel/Project/unCaCalcSettingList.h"
#include "BusiModel/Project/unCaCalcSettingParamList.h"
#include "BusiModel/Project/unCaConnectSettingList.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaEarthWorkBaseDataList.h"
#include "BusiModel/Project/unCaHoopSettingList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/Steel/unCaSteelHoopFormulaList.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

namespace fs = std::filesystem;
using K = TSettingsListKind;

namespace {

constexpr const char* kSteelFolder = "钢筋计算规则";
constexpr const char* kCalcFolder = "计算设置";

struct TListEntry {
    TSettingsListPlace FPlace;
    TObject* (*FFactory)(); // nullptr: created by class name when registered
    bool FOwnedByManager;
};

constexpr TListEntry kLists[] = {
    {{"TCaSteelProportionList", kSteelFolder, "钢筋比重.xml"}, kvld::NewModelObject<TCaSteelProportionList>, true},
    {{"TCaSteelCalcSettingParamList", kSteelFolder, "计算设置.xml"},
     kvld::NewModelObject<TCaSteelCalcSettingParamList>, true},
    {{"TCaNodeSettingList", kSteelFolder, "节点设置.xml"}, kvld::NewModelObject<TCaNodeSettingList>, true},
    {{"TCaHoopSettingList", kSteelFolder, "箍筋设置.xml"}, kvld::NewModelObject<TCaHoopSettingList>, true},
    {{"TCaConnectSettingList", kSteelFolder, "搭接设置.xml"}, kvld::NewModelObject<TCaConnectSettingList>, true},
    {{"TCaSteelHoopFormulaList", kSteelFolder, "箍筋公式.xml"}, kvld::NewModelObject<TCaSteelHoopFormulaList>, true},
    {{"TCaBendHookSettingList", kSteelFolder, "弯钩设置.xml"}, kvld::NewModelObject<TCaBendHookSettingList>, true},
    {{"TCaCADTransList", kSteelFolder, "CAD符号转换表.xml"}, nullptr, true},
    {{"TCaResvLenQDRuleList", "清单规则", "清单规则.rul"}, nullptr, false},
    {{"TCaResvLenRuleList", "定额规则", "定额规则.rul"}, nullptr, false},
    {{"TCaCalcSettingList", kCalcFolder, "计算设置.xml"}, kvld::NewModelObject<TCaCalcSettingList>, true},
    {{"TCaEarthWorkBaseDataList", kCalcFolder, "土方基础数据.xml"},
     kvld::NewModelObject<TCaEarthWorkBaseDataList>, true},
    {{"TCaCalcSettingParamList", kCalcFolder, "土建计算设置.xml"}, kvld::NewModelObject<TCaCalcSettingParamList>,
     true},
};
static_assert(std::size(kLists) == static_cast<std::size_t>(K::Count));

constexpr std::size_t At(K Kind) { return static_cast<std::size_t>(Kind); }

const TListEntry& Entry(K Kind) { return kLists[At(Kind)]; }

// The list of a place, or nullptr when the object is no settings list.
std::unique_ptr<TCaBaseItem> CreateList(const TListEntry& Entry)
{
    TObject* object = Entry.FFactory ? Entry.FFactory() : kvld::TClassRegistry::Instance().Create(Entry.FPlace.FClassName);
    auto* item = dynamic_cast<TCaBaseItem*>(object);
    if (!item || !dynamic_cast<kvld::ISettingsFile*>(object)) {
        delete object;
        return nullptr;
    }
    return std::unique_ptr<TCaBaseItem>(item);
}

fs::path PlacePath(const fs::path& Folder, K Kind)
{
    return Folder / Entry(Kind).FPlace.FFolder / Entry(Kind).FPlace.FFileName;
}

} // namespace

KVLD_DEFINE_CLASS(TCaProjectSettingsMngrs, TCaPersistentBaseItem, kvld::NewModelObject<TCaProjectSettingsMngrs>, {})

const TSettingsListPlace& SettingsListPlace(TSettingsListKind Kind) { return Entry(Kind).FPlace; }

TCaProjectSettingsMngrs::TCaProjectSettingsMngrs()
    : FStorageOper(std::make_unique<TCaStorageOper>(this)), FStorageData(kvld::MakeObject<TCaStorageData>())
{
    for (std::size_t i = 0; i < FLists.size(); ++i) {
        FLists[i] = CreateList(kLists[i]);
        if (FLists[i] && kLists[i].FOwnedByManager)
            FLists[i]->SetOwner(this);
    }
}

TCaProjectSettingsMngrs::~TCaProjectSettingsMngrs()
{
    FStorageOper.reset();
    FStorageData.reset();
    for (auto& list : FLists)
        list.reset();
}

TCaBaseItem* TCaProjectSettingsMngrs::GetSettingsList(TSettingsListKind Kind) const
{
    return Kind < K::Count ? FLists[At(Kind)].get() : nullptr;
}

// The typed lists: nullptr when the place stays empty.
namespace {
template <class T> T* ListAs(const TCaProjectSettingsMngrs* Manager, K Kind)
{
    return dynamic_cast<T*>(Manager->GetSettingsList(Kind));
}
} // namespace

// clang-format off
TCaSteelProportionList* TCaProjectSettingsMngrs::GetSteelProportionList() const { return ListAs<TCaSteelProportionList>(this, K::SteelProportion); }
TCaSteelCalcSettingParamList* TCaProjectSettingsMngrs::GetSteelCalcSettingParamList() const { return ListAs<TCaSteelCalcSettingParamList>(this, K::SteelCalcSettingParam); }
TCaNodeSettingList* TCaProjectSettingsMngrs::GetNodeSettingList() const { return ListAs<TCaNodeSettingList>(this, K::NodeSetting); }
TCaHoopSettingList* TCaProjectSettingsMngrs::GetHoopSettingList() const { return ListAs<TCaHoopSettingList>(this, K::HoopSetting); }
TCaConnectSettingList* TCaProjectSettingsMngrs::GetConnectSettingList() const { return ListAs<TCaConnectSettingList>(this, K::ConnectSetting); }
TCaBendHookSettingList* TCaProjectSettingsMngrs::GetBendHookSettingList() const { return ListAs<TCaBendHookSettingList>(this, K::BendHookSetting); }
TCaCalcSettingList* TCaProjectSettingsMngrs::GetCalcSettingList() const { return ListAs<TCaCalcSettingList>(this, K::CalcSetting); }
TCaEarthWorkBaseDataList* TCaProjectSettingsMngrs::GetEarthWorkBaseDataList() const { return ListAs<TCaEarthWorkBaseDataList>(this, K::EarthWorkBaseData); }
TCaCalcSettingParamList* TCaProjectSettingsMngrs::GetCalcSettingParamList() const { return ListAs<TCaCalcSettingParamList>(this, K::CalcSettingParam); }
// clang-format on

std::string TCaProjectSettingsMngrs::GetProjectFolder()
{
    auto* project = AsIntf<ICaProject>(GetRoot());
    return project ? project->GetProjectFolder() : std::string();
}

// ---- reading ------------------------------------------------------------------

void TCaProjectSettingsMngrs::LoadList(K Kind, const fs::path& Folder)
{
    auto* list = dynamic_cast<kvld::ISettingsFile*>(FLists[At(Kind)].get());
    if (!list)
        return;
    try {
        list->LoadSettings(PlacePath(Folder, Kind));
    } catch (const kvld::EReadError&) {
        // Told and mended by the project's opening steps.
    }
}

namespace {
// The form two spellings of one file share.
fs::path KeptForm(const fs::path& File)
{
    std::error_code ec;
    const fs::path path = fs::weakly_canonical(File, ec);
    return ec ? File.lexically_normal() : path;
}
} // namespace

void TCaProjectSettingsMngrs::KeepFileUnwritten(const fs::path& File)
{
    if (!KeepsFileUnwritten(File))
        FKeptFiles.push_back(KeptForm(File));
}

bool TCaProjectSettingsMngrs::KeepsFileUnwritten(const fs::path& File) const
{
    return std::find(FKeptFiles.begin(), FKeptFiles.end(), KeptForm(File)) != FKeptFiles.end();
}

void TCaProjectSettingsMngrs::LoadSettings(const fs::path& Folder)
{
    const fs::path folder = kvld::PathWithSeparators(Folder);
    for (K kind : {K::SteelProportion, K::SteelCalcSettingParam, K::NodeSetting, K::HoopSetting, K::ConnectSetting,
                   K::SteelHoopFormula, K::BendHookSetting, K::CADTrans, K::ResvLenQDRule, K::ResvLenRule})
        LoadList(kind, folder);
}

void TCaProjectSettingsMngrs::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string text;
    if (!Attributes.TryGetValue("ST", text)) {
        ClearChangedKinds();
        return;
    }
    try {
        SetChangedKindsText(text);
    } catch (const kvld::EConvertError&) {
        ClearChangedKinds();
    }
}

void TCaProjectSettingsMngrs::CreateChild(std::string_view, const TCaSAXAttributes&, int& Code, TObject*&)
{
    // Without a project folder the files would be looked for in the working folder.
    const std::string folder = GetProjectFolder();
    if (!folder.empty())
        LoadSettings(folder);
    Code = 0;
}

int TCaProjectSettingsMngrs::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty())
        ReadAttributes(Attributes);
    int code = 0;
    CreateChild(Name, Attributes, code, Child);
    return saxContinue;
}

// ---- writing ------------------------------------------------------------------

void TCaProjectSettingsMngrs::SaveList(K Kind, const fs::path& Folder)
{
    auto* list = dynamic_cast<kvld::ISettingsFile*>(FLists[At(Kind)].get());
    if (!list || KeepsFileUnwritten(PlacePath(Folder, Kind)))
        return;
    // A settings file that cannot be written does not stop the other files,
    // but the project's save fails.
    try {
        list->SaveSettings(PlacePath(Folder, Kind));
    } catch (const std::exception&) {
        SetSaveFailed();
    }
}

int TCaProjectSettingsMngrs::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<ProjectSetting";
    AppendAttr(head, "ST", GetChangedKindsText());
    head += '>';
    WriteText(Stream, head);

    // Without a project folder the files would land in the working folder.
    const std::string projectFolder = GetProjectFolder();
    const fs::path folder = kvld::PathWithSeparators(projectFolder);
    if (!projectFolder.empty()) {
        std::error_code ec;
        fs::create_directories(folder / kSteelFolder, ec);
    }
    WriteText(Stream, "<SettingData />");
    if (!projectFolder.empty())
        for (std::size_t i = 0; i < FLists.size(); ++i)
            SaveList(static_cast<K>(i), folder);
    WriteText(Stream, "</ProjectSetting>");
    return 0;
}

// ---- changed kinds ------------------------------------------------------------

std::string TCaProjectSettingsMngrs::GetChangedKindsText() const
{
    std::string text;
    for (int kind = 12; kind >= 0; --kind)
        if (HasChangedKind(kind))
            text += std::to_string(kind) + ",";
    return text;
}

void TCaProjectSettingsMngrs::SetChangedKindsText(std::string_view Text)
{
    for (const std::string& item : kvld::SplitCommaText(Text)) {
        if (item.empty())
            continue;
        const auto kind = static_cast<std::uint8_t>(kvld::StrToInt(item));
        if (kind <= 15)
            FChangedSettingKinds |= static_cast<std::uint16_t>(1u << kind);
    }
}

void TCaProjectSettingsMngrs::ReportSettingChanged(std::uint8_t Kind)
{
    if (auto* project = AsIntf<ICaProject>(GetRoot())) {
        if (project->GetOperState() != posIdle)
            return;
        project->SetDirty(true);
    }
    if (Kind <= 15)
        FChangedSettingKinds |= static_cast<std::uint16_t>(1u << Kind);
}

// ---- storage interface ----------------------------------------------------------

bool TCaProjectSettingsMngrs::GetModified() { return FStorageData->GetIsModified(); }

void TCaProjectSettingsMngrs::SetModified(bool Value) { FStorageData->SetIsModified(Value); }

int TCaProjectSettingsMngrs::SaveToFolder(const fs::path&) { throw kvld::Exception("文件路径未定义"); }

int TCaProjectSettingsMngrs::LoadFromFile(const fs::path& FileName)
{
    return FStorageOper->LoadFromFile(kvld::PathWithSeparators(FileName));
}

// ---- the current project's manager -----------------------------------------------

namespace kvld {

TCaProjectSettingsMngrs* CurProjectSettingsMngrs()
{
    const TAppContext* context = AppContext();
    const TCaDocument* document = context ? context->GetDocument() : nullptr;
    const TCaProject* project = document ? document->GetProject() : nullptr;
    return project ? project->GetProjectSettingsMngrs() : nullptr;
}

} // namespace kvld
