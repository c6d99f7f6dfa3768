#include "Forms/ComponentSet/kvldCompStoreExImport.h"

#include "BusiModel/ComponentSets/kvldStoreArchive.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"

#include <exception>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace kvld {

namespace {

// The progress message while the archive work runs, hidden again however it ends.
class TProgressText {
public:
    explicit TProgressText(std::string_view Text) { Progress().ShowMessageText(Text, -1, true); }
    ~TProgressText() { Progress().HideProgressMessage(true); }
    TProgressText(const TProgressText&) = delete;
    TProgressText& operator=(const TProgressText&) = delete;
};

// The first grouping node of the whole tree, in tree order, whose text is
// Text; a set's node never takes children, or checking it would stand for
// more than its set.
TCheckNode* FindNodeText(TCheckNode& Node, const std::string& Text)
{
    for (TCheckNode& child : Node.Children) {
        if (child.Text == Text && !child.Object)
            return &child;
        if (TCheckNode* found = FindNodeText(child, Text))
            return found;
    }
    return nullptr;
}

void CollectCheckedSets(const TCheckNode& Node, std::vector<TCaSysComponentSet*>& Into)
{
    if (Node.Object) {
        if (Node.Checked)
            Into.push_back(static_cast<TCaSysComponentSet*>(Node.Object));
        return;
    }
    for (const TCheckNode& child : Node.Children)
        CollectCheckedSets(child, Into);
}

bool AnyNodeChecked(const TCheckNode& Node)
{
    if (Node.Checked)
        return true;
    for (const TCheckNode& child : Node.Children)
        if (AnyNodeChecked(child))
            return true;
    return false;
}

void Warn(std::string_view Text) { Notifier().ShowMessage(TMessageKind::Warning, Text, "警告"); }

} // namespace

void TComponentStoreTree::Fill(TCaComponentStore* Store)
{
    FStore = Store;
    FRoot.Children.clear();
    if (!Store)
        return;
    for (int i = 0; i < Store->GetCount(); ++i) {
        TCaSysComponentSet* set = Store->GetSet(i);
        if (!set)
            continue;
        const std::string specialty = set->GetCompSpec();
        TCheckNode* specialtyNode = FindNodeText(FRoot, specialty);
        if (!specialtyNode)
            specialtyNode = &CheckNodeChild(FRoot, specialty, nullptr);
        TCheckNode& category = CheckNodeChild(*specialtyNode, set->GetCompCategory(), nullptr);
        TCheckNode& subClass = CheckNodeChild(category, set->GetCompSubClass(), nullptr);
        // A set of a name its subclass already lists is a node of its own.
        subClass.Children.push_back({set->GetName(), subClass.Level + 1, set, false, {}});
    }
}

std::vector<TCaSysComponentSet*> TComponentStoreTree::CheckedSets() const
{
    std::vector<TCaSysComponentSet*> sets;
    CollectCheckedSets(FRoot, sets);
    return sets;
}

bool TComponentStoreTree::AnyChecked() const { return AnyNodeChecked(FRoot); }

void TComponentStoreTree::CheckAll(bool Value)
{
    for (TCheckNode& child : FRoot.Children)
        ForEachCheckNode(child, [Value](TCheckNode& Node) { Node.Checked = Value; });
}

TCompStoreExImport::TCompStoreExImport()
    : FExportStore(MakeObject<TCaComponentStore>()), FArchiveStore(MakeObject<TCaComponentStore>())
{
}

TCompStoreExImport::~TCompStoreExImport()
{
    // The sets go before the folders their pictures were read from.
    FArchiveTree.Fill(nullptr);
    FArchiveStore.reset();
}

void TCompStoreExImport::Setup(TCaComponentStore* Store)
{
    FStore = Store;
    FStoreTree.Fill(Store);
}

std::vector<fs::path> TCompStoreExImport::UnpackFolders() const
{
    std::vector<fs::path> folders;
    std::error_code ec;
    for (const TPrivateTempFolder& folder : FUnpackFolders)
        if (fs::exists(folder.Path(), ec))
            folders.push_back(folder.Path());
    return folders;
}

bool TCompStoreExImport::Export()
{
    if (!FStore)
        return false;
    if (!FStoreTree.AnyChecked()) {
        ShowInformation("没有选择构件,请选择要导出的数据");
        return false;
    }
    fs::path archive;
    for (;;) {
        const fs::path chosen = OnAskExportFile ? OnAskExportFile() : fs::path();
        if (chosen.empty())
            return false;
        archive = chosen;
        if (!SameText(archive.extension().string(), kStoreArchiveExt))
            archive += kStoreArchiveExt;
        else
            archive.replace_extension(kStoreArchiveExt);
        std::error_code ec;
        if (!fs::exists(archive, ec)
            || Notifier().ShowMessage(TMessageKind::Confirmation, "已存在该文件，是否覆盖？", "确认"))
            break;
    }
    try {
        const TProgressText shown("正在导出构件库，请稍候....");
        WriteStoreArchive(archive, FStoreTree.CheckedSets(), *FStore, *FExportStore);
    } catch (const std::exception&) {
        ShowError("导出构件库异常错误，终止导出！");
        return false;
    }
    ShowInformation("构件库导出成功！");
    return true;
}

bool TCompStoreExImport::OpenZip()
{
    const fs::path archive = OnAskArchiveFile ? OnAskArchiveFile() : fs::path();
    return !archive.empty() && OpenArchive(archive);
}

bool TCompStoreExImport::OpenArchive(const fs::path& Archive)
{
    FArchiveTree.Fill(nullptr);
    TStoreArchiveRead read = TStoreArchiveRead::UnpackFailed;
    std::string failure;
    {
        const TProgressText shown("正在解压构件库，请稍候....");
        try {
            FUnpackFolders.emplace_back("kvld-store-open-");
            read = ReadStoreArchive(Archive, FUnpackFolders.back().Path() / Archive.stem(), *FArchiveStore);
        } catch (const std::exception& Error) {
            failure = Error.what();
        }
    }
    if (!failure.empty()) {
        FArchiveStore->Clear();
        ShowError(failure);
        return false;
    }
    if (read == TStoreArchiveRead::UnpackFailed) {
        // What could be read of a broken archive is not offered for import.
        Warn("解压错误，请确认是ZIP压缩包！");
        return false;
    }
    FArchiveTree.Fill(FArchiveStore.get());
    FArchiveTree.CheckAll(true);
    ShowInformation("解压构件库完毕！");
    return true;
}

int TCompStoreExImport::Import()
{
    // A locked store takes nothing in.
    if (!FStore || FStore->GetLocked())
        return 0;
    if (!FArchiveTree.AnyChecked()) {
        ShowInformation("没有选择构件,请选择要导入的构件！");
        return 0;
    }
    int added = 0;
    for (TCaSysComponentSet* set : FArchiveTree.CheckedSets()) {
        const std::string name = set->GetName();
        int last = -1;
        for (int i = 0; i < FStore->GetCount(); ++i)
            if (FStore->GetSet(i) && FStore->GetSet(i)->GetName() == name)
                last = i;
        if (last >= 0 && FRenameMode == rmIgnore)
            continue;
        if (last >= 0 && FRenameMode == rmOverwrite)
            FStore->Delete(last);
        if (AddSetCopy(*set, *FStore, *FArchiveStore, last >= 0 && FRenameMode == rmRename))
            ++added;
    }
    FStoreTree.Refresh();
    FStore->Save();
    return added;
}

} // namespace kvld
