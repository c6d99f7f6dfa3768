#include "Forms/ComponentSet/kvldExImport.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Foundation/unCaFileFolder.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/ComponentSet/kvldCheckTreeNodes.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "Forms/ComponentSet/kvldComponentSetUndo.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldGuid.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace kvld {

namespace {

bool Confirm(std::string_view Text) { return Notifier().ShowMessage(TMessageKind::Confirmation, Text, "确认"); }

// The last definition of the list named exactly Name.
TCaComponentSet* LastSetByName(TCaComponentSetList& List, std::string_view Name)
{
    for (int i = List.GetCount() - 1; i >= 0; --i)
        if (TCaComponentSet* definition = List.GetComponentSet(i); definition->GetName() == Name)
            return definition;
    return nullptr;
}

void ClearTree(TExImport::TNode& Root) { Root = TExImport::TNode{{}, -1, nullptr, false, {}}; }

bool AnyTicked(const TExImport::TNode& Root)
{
    bool any = false;
    ForEachCheckNode(const_cast<TExImport::TNode&>(Root), [&](const TExImport::TNode& Node) {
        any = any || (Node.Level >= 0 && Node.Checked);
    });
    return any;
}

} // namespace

TExImport::TExImport(fs::path TemplatesFolder)
    : FFolder(std::move(TemplatesFolder)), FWorking(MakeUnrecorded<TCaComponentSetList>())
{
    std::error_code ec;
    fs::create_directories(FFolder, ec);
    ListSubFolders(FFolder, FNames);
    ClearTree(FProjectTree);
    ClearTree(FTemplateTree);
}

TExImport::~TExImport()
{
    const TUndoSuspendScope suspended;
    FWorking.reset();
}

fs::path TExImport::TemplateFile(std::string_view Name) const
{
    return FFolder / std::string(Name) / (std::string(Name) + ".xml");
}

void TExImport::Setup(TCaProject* Project)
{
    if (!Project)
        return;
    FProject = Project;
    FProjectSets = Project->GetComponentSetList();
    FillTree(FProjectTree, *FProjectSets);
    if (!FNames.empty())
        SelectTemplate(0);
}

void TExImport::SelectTemplate(int Index)
{
    // The working list is the window's own, outside the undo history.
    const TUndoSuspendScope suspended;
    FSelected = Index >= 0 && Index < static_cast<int>(FNames.size()) ? Index : -1;
    FWorking->Clear();
    if (FSelected >= 0)
        LoadTemplate(FNames[static_cast<std::size_t>(FSelected)]);
    FillTree(FTemplateTree, *FWorking);
}

void TExImport::LoadTemplate(const std::string& Name)
{
    std::error_code ec;
    if (fs::is_regular_file(TemplateFile(Name), ec))
        FWorking->LoadFromFile(TemplateFile(Name));
    GiveOwnIdentities();
}

void TExImport::GiveOwnIdentities()
{
    std::uint32_t next = 1;
    for (int i = 0; i < FWorking->GetCount(); ++i)
        next = std::max(next, FWorking->GetComponentSet(i)->GetIDValue() + 1);
    std::set<std::uint32_t> taken;
    for (int i = 0; i < FWorking->GetCount(); ++i) {
        TCaComponentSet* definition = FWorking->GetComponentSet(i);
        if (definition->GetIDValue() == 0 || !taken.insert(definition->GetIDValue()).second) {
            definition->SetIDValue(next++);
            taken.insert(definition->GetIDValue());
        }
        definition->GetImage().SetFileName(definition->GetID());
    }
}

void TExImport::SaveTemplate(const std::string& Name)
{
    std::error_code ec;
    fs::create_directories(FFolder / Name, ec);
    GiveOwnIdentities();
    if (FWorking->SaveToFile(TemplateFile(Name)) != 0)
        ShowError("模板文件保存失败：" + TemplateFile(Name).string());
}

TCaComponentSet* TExImport::FindSetByName(TCaComponentSetList& List, std::string_view Name)
{
    for (int i = 0; i < List.GetCount(); ++i)
        if (TCaComponentSet* definition = List.GetComponentSet(i); definition->GetName() == Name)
            return definition;
    return nullptr;
}

TCaComponentSet* TExImport::CopySetInto(TCaComponentSetList& Target, TCaComponentSet* Definition, bool RenameFlag)
{
    auto* copy = NewObject<TCaComponentSet>();
    copy->SetOwner(&Target);
    copy->Assign(Definition);
    copy->ClearInstances();
    if (RenameFlag)
        copy->SetName(Target.MakeUniqueNameOnFloor(copy->GetName(), copy->GetFloorIDPath()));
    Target.Add(copy);
    return copy;
}

void TExImport::FillTree(TNode& Root, TCaComponentSetList& List)
{
    ClearTree(Root);
    for (int i = 0; i < List.GetCount(); ++i) {
        TCaComponentSet* definition = List.GetComponentSet(i);
        TNode& discipline = CheckNodeChild(Root, definition->GetCompSpec(), nullptr);
        TNode& category = CheckNodeChild(discipline, definition->GetCompCategory(), nullptr);
        TNode& subClass = CheckNodeChild(category, definition->GetCompSubClass(), nullptr);
        // Equal names give a node each.
        subClass.Children.push_back({definition->GetName(), 3, nullptr, false, {}});
    }
}

std::vector<TCaComponentSet*> TExImport::TickedSets(const TNode& Tree, TCaComponentSetList& List)
{
    std::vector<TCaComponentSet*> sets;
    ForEachCheckNode(const_cast<TNode&>(Tree), [&](const TNode& Node) {
        if (Node.Level == 3 && Node.Checked)
            if (TCaComponentSet* definition = FindSetByName(List, Node.Text))
                sets.push_back(definition);
    });
    return sets;
}

void TExImport::Export()
{
    if (!FProjectSets)
        return;
    if (!AnyTicked(FProjectTree)) {
        ShowInformation("没有选择构件类,请选择要导出的数据");
        return;
    }
    bool isNew = true;
    std::string name;
    const std::string preset = FProject->GetPrjSurvey() ? FProject->GetPrjSurvey()->GetPrjName() : std::string();
    if (!AskExportTarget || !AskExportTarget(FNames, preset, isNew, name))
        return;
    const std::vector<TCaComponentSet*> sets = TickedSets(FProjectTree, *FProjectSets);
    const TUndoSuspendScope suspended;
    if (isNew)
        ExportToNew(name, sets);
    else
        ExportToExisting(name, sets);
    const auto found = std::find(FNames.begin(), FNames.end(), name);
    if (found != FNames.end())
        SelectTemplate(static_cast<int>(found - FNames.begin()));
}

void TExImport::ExportToNew(const std::string& Name, const std::vector<TCaComponentSet*>& Sets)
{
    FWorking->Clear();
    for (TCaComponentSet* definition : Sets)
        CopySetInto(*FWorking, definition, false);
    FillTree(FTemplateTree, *FWorking);
    FNames.push_back(Name);
    SaveTemplate(Name);
}

void TExImport::ExportToExisting(const std::string& Name, const std::vector<TCaComponentSet*>& Sets)
{
    FWorking->Clear();
    LoadTemplate(Name);
    for (TCaComponentSet* definition : Sets) {
        if (!Rename)
            if (TCaComponentSet* old = LastSetByName(*FWorking, definition->GetName()))
                FWorking->Remove(old);
        CopySetInto(*FWorking, definition, Rename);
    }
    FillTree(FTemplateTree, *FWorking);
    SaveTemplate(Name);
}

void TExImport::Import()
{
    if (!FProjectSets)
        return;
    if (!AnyTicked(FTemplateTree)) {
        ShowInformation("没有选择构件类,请选择要导入的数据");
        return;
    }
    const std::vector<TCaComponentSet*> sets = TickedSets(FTemplateTree, *FWorking);
    if (Rename || Confirm("被覆盖的工程构件类对应的构件图形全被删除,是否覆盖?")) {
        // The overwritten definitions take their placed components along, as
        // the question says, in the same undo step as the import.
        const TComponentSetUndoStep step("构件类导入");
        for (TCaComponentSet* definition : sets) {
            if (!Rename)
                if (TCaComponentSet* old = LastSetByName(*FProjectSets, definition->GetName()))
                    FProject->RemoveComponentSet(old);
            CopySetInto(*FProjectSets, definition, Rename);
            FProject->SetDirty(true);
        }
    }
    FillTree(FProjectTree, *FProjectSets);
    FProject->NotifyObservers(nullptr);
}

void TExImport::DeleteTickedDefinitions()
{
    if (!AnyTicked(FTemplateTree)) {
        ShowInformation("请选择要删除的构件类！");
        return;
    }
    if (FSelected < 0) {
        ShowInformation("请选择要删除的构件模板！");
        return;
    }
    if (!Confirm("确定删除当前选中的构件类?"))
        return;
    const TUndoSuspendScope suspended;
    const fs::path folder = FFolder / FNames[static_cast<std::size_t>(FSelected)];
    std::vector<TCaComponentSet*> doomed;
    ForEachCheckNode(FTemplateTree, [&](const TNode& Node) {
        if (Node.Level < 0 || !Node.Checked)
            return;
        TCaComponentSet* definition = FindSetByName(*FWorking, Node.Text);
        if (definition && std::find(doomed.begin(), doomed.end(), definition) == doomed.end())
            doomed.push_back(definition);
    });
    for (TCaComponentSet* definition : doomed) {
        // The file is named by a text read from the template: only an exact
        // GUID names one.
        const std::string guid = definition->GetGUID();
        if (IsGuidText(guid) && MakeFileWritable(folder / (guid + ".xml"))) {
            std::error_code ec;
            fs::remove(folder / (guid + ".xml"), ec);
        }
        definition->GetComponentImage().DeleteImageFiles();
        FWorking->Remove(definition);
    }
    FillTree(FTemplateTree, *FWorking);
    SaveTemplate(FNames[static_cast<std::size_t>(FSelected)]);
}

void TExImport::DeleteTemplate()
{
    if (FSelected < 0) {
        ShowInformation("请选中一个模板");
        return;
    }
    const std::string name = FNames[static_cast<std::size_t>(FSelected)];
    if (!Confirm("确定删除模板" + name + "?"))
        return;
    ::DeleteFolder(FFolder / name);
    const TUndoSuspendScope suspended;
    FWorking->Clear();
    ClearTree(FTemplateTree);
    FNames.erase(FNames.begin() + FSelected);
    FSelected = -1;
}

void TExImport::RenameTemplate()
{
    if (FSelected < 0) {
        ShowInformation("请选中一个模板");
        return;
    }
    const std::string old = FNames[static_cast<std::size_t>(FSelected)];
    std::string name;
    if (!AskNewName || !AskNewName(old, FNames, name) || name == old)
        return;
    // A failed move keeps the old name, and says so.
    const fs::path oldFolder = FFolder / old;
    const fs::path newFolder = FFolder / name;
    std::error_code ec;
    if (!SameText(old, name) && fs::exists(newFolder, ec)) {
        ShowError("模板重命名失败：" + newFolder.string());
        return;
    }
    fs::rename(oldFolder, newFolder, ec);
    if (ec) {
        ShowError("模板重命名失败：" + newFolder.string());
        return;
    }
    if (fs::exists(newFolder / (old + ".xml"), ec)) {
        fs::rename(newFolder / (old + ".xml"), newFolder / (name + ".xml"), ec);
        if (ec) {
            std::error_code back;
            fs::rename(newFolder, oldFolder, back);
            ShowError("模板重命名失败：" + (newFolder / (name + ".xml")).string());
            return;
        }
    }
    FNames[static_cast<std::size_t>(FSelected)] = name;
}

} // namespace kvld
