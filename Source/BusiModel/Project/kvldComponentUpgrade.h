#pragma once
// What the component upgrade ("升级工程构件") does without its widgets: the
// tree of the project's component sets by category and sub-class, and the
// re-application of the system library's definitions to the ticked sets'
// templates and components, keeping the parameter values the project had.
#include <string>
#include <string_view>
#include <vector>

class TCaBaseComponent;
class TCaComponentSet;
class TCaProject;
class TCaSysComponent;
class TCaSysComponentSet;

namespace kvld {

// One node of the upgrade tree: the root (the discipline), a category, a
// sub-class or a set (which carries it).
struct TUpgradeTreeNode {
    std::string Text;
    TCaComponentSet* Set = nullptr;
    std::vector<TUpgradeTreeNode> Children;
};

// The root node of the project's discipline with its sets below category and
// sub-class nodes, each found by text in any ASCII case anywhere in the tree.
TUpgradeTreeNode BuildUpgradeTree(TCaProject& Project);

class TComponentUpgrade {
public:
    // The system sets searched, in order (not owned).
    explicit TComponentUpgrade(std::vector<TCaSysComponentSet*> SysSets);

    // The first system component, depth first over each set's components,
    // whose GUID is GUID; nullptr when none.
    TCaSysComponent* FindSysComponent(std::string_view GUID) const;
    // Each parameter of Old is taken over whole by New's parameter of its
    // code; then each sub-component of Old restores the first sub-component
    // below New of its template GUID.
    static void RestoreParamValues(TCaBaseComponent& Old, TCaBaseComponent& New);
    // Depth first below Parent; nullptr when none.
    static TCaBaseComponent* FindChildByTemplateGUID(TCaBaseComponent& Parent, std::string_view GUID);
    // Refills the template or component from its system component, keeping
    // its values; false (nothing changes) when it was made from none.
    bool UpgradeComponent(TCaBaseComponent& Item);
    // Templates, then instances of each set in order. False with "请选择构件集"
    // when no set is given.
    bool UpgradeChecked(const std::vector<TCaComponentSet*>& Sets);

    // "升级构件<name>完成" per upgraded project component.
    const std::vector<std::string>& GetLog() const { return FLog; }
    void ClearLog() { FLog.clear(); }

private:
    std::vector<TCaSysComponentSet*> FSysSets;
    std::vector<std::string> FLog;
};

} // namespace kvld
