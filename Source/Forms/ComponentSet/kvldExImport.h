#pragma once
// What the window "构件类导入导出" does: definitions of the open project are
// copied into named templates (one folder each below the templates folder,
// holding the list file "<name>.xml") and back from a template into the
// project; templates are renamed and deleted, definitions deleted from a
// template. The widget (TFrmExImport) shows the two check trees and the
// template names; the two small dialogs are asked through the hooks.
#include "Forms/ComponentSet/kvldComponentSetToOtherBluePrint.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaComponentSet;
class TCaComponentSetList;
class TCaProject;

namespace kvld {

class TExImport {
public:
    using TNode = TComponentSetToOtherBluePrint::TNode;

    // The templates folder is made when missing and its plain sub-folders
    // are the templates.
    explicit TExImport(std::filesystem::path TemplatesFolder);
    ~TExImport();
    TExImport(const TExImport&) = delete;
    TExImport& operator=(const TExImport&) = delete;

    // Nothing without a project; else the project tree is filled and the
    // first template, when there is one, selected.
    void Setup(TCaProject* Project);

    const std::vector<std::string>& TemplateNames() const { return FNames; }
    int SelectedTemplate() const { return FSelected; }
    // Loads the template's list file (an empty list when it is missing) and
    // fills the template tree; -1 selects none.
    void SelectTemplate(int Index);
    // Level 0 discipline, 1 category, 2 sub-class, 3 name: the roots' children.
    TNode& ProjectTree() { return FProjectTree; }
    TNode& TemplateTree() { return FTemplateTree; }
    TCaComponentSetList& WorkingList() { return *FWorking; }
    std::filesystem::path TemplateFile(std::string_view Name) const;

    // "重名处理方式": true "重命名", false "覆盖".
    bool Rename = true;

    // The export target: true on OK, with whether it is a new template and
    // its name. Preset holds the project's name for the name box.
    std::function<bool(const std::vector<std::string>& Names, const std::string& Preset, bool& IsNew,
                       std::string& Name)>
        AskExportTarget;
    // The rename dialog: true on OK with the new name.
    std::function<bool(const std::string& Current, const std::vector<std::string>& Names, std::string& NewName)>
        AskNewName;

    void Export();
    void Import();
    void DeleteTickedDefinitions();
    void DeleteTemplate();
    void RenameTemplate();

    // The first definition of the list whose name is exactly Name.
    static TCaComponentSet* FindSetByName(TCaComponentSetList& List, std::string_view Name);
    // A copy of Definition without placed components, added to Target;
    // renamed uniquely on its floor with RenameFlag.
    static TCaComponentSet* CopySetInto(TCaComponentSetList& Target, TCaComponentSet* Definition, bool RenameFlag);
    // The four-level tree of a list.
    static void FillTree(TNode& Root, TCaComponentSetList& List);

private:
    void ExportToNew(const std::string& Name, const std::vector<TCaComponentSet*>& Sets);
    void ExportToExisting(const std::string& Name, const std::vector<TCaComponentSet*>& Sets);
    void SaveTemplate(const std::string& Name);
    void LoadTemplate(const std::string& Name);
    // Each definition of the working list keeps an identity of its own in
    // the template: its ID, made unique there when it is 0 or taken, which
    // the template file keeps and which names its pictures in the template
    // folder, so that one definition's pictures are never another's.
    void GiveOwnIdentities();
    // The definitions the ticked name nodes stand for, in tree order.
    static std::vector<TCaComponentSet*> TickedSets(const TNode& Tree, TCaComponentSetList& List);

    std::filesystem::path FFolder;
    TCaProject* FProject = nullptr;
    TCaComponentSetList* FProjectSets = nullptr;
    std::unique_ptr<TCaComponentSetList> FWorking;
    std::vector<std::string> FNames;
    int FSelected = -1;
    TNode FProjectTree;
    TNode FTemplateTree;
};

} // namespace kvld
