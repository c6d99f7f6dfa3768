#pragma once
// What the bill and the quota rule dialogs of a component decide, without
// widgets: the component's own rule list (a copy of the project's on first
// use), its display tree and the rows the grid shows, which cells are edited
// and how, and the apply, OK and restore steps. The two dialogs differ only in
// the table TCompRuleTwin.
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <memory>
#include <string>
#include <vector>

class TCaBaseComponent;
class TCaProject;
class TCaResvLenRuleListBase;
class TCaResvRuleRoot;
class TCompDataView;
class TObject;

namespace kvld {

struct TCompRuleTwin {
    const char* FCaption;
    // The component's own list and the project's (the defaults); nullptr when
    // there is none.
    TCaResvLenRuleListBase* (*FComponentRules)(TCaBaseComponent&);
    TCaResvLenRuleListBase* (*FProjectRules)(TCaProject&);
    // The tree of the list for the component.
    void (*FBuild)(TCaResvRuleRoot&, TCaResvLenRuleListBase*, TCaBaseComponent*);
    int FChangeKind;
    const char* FSaved;
    const char* FFailed;
    int FNameWidth;
    int FValueWidth;
};

// "构件清单计算规则维护" and "构件定额计算规则维护".
extern const TCompRuleTwin kCompQDRuleTwin;
extern const TCompRuleTwin kCompDERuleTwin;

class TCompRuleDialog {
public:
    explicit TCompRuleDialog(const TCompRuleTwin& Twin);
    ~TCompRuleDialog();
    TCompRuleDialog(const TCompRuleDialog&) = delete;
    TCompRuleDialog& operator=(const TCompRuleDialog&) = delete;

    const TCompRuleTwin& Twin() const { return FTwin; }
    TCompDataView& View() const { return *FView; }
    TCaResvRuleRoot& Root() const { return *FRoot; }
    TCaBaseComponent* Component() const { return FComponent; }
    TCaResvLenRuleListBase* Rules() const { return FRules; }

    void SetComponent(TCaBaseComponent* Component) { FComponent = Component; }
    // The component's own rules, or a copy of the project's when it has none;
    // then the tree and the rows.
    void LoadRules();

    // Whether the node is a row: never the root; the frame-beam, wall and
    // construct-pillar rules only for components of their kind.
    bool ShowsNode(TObject* Node) const;
    // Only leaves below a rule can be edited.
    bool CanEdit(TObject* Node) const;
    TThunderButtonStyle ButtonStyle(TObject* Node) const;
    // The choices of the wall-thickness and pillar-height rules; empty otherwise.
    static std::vector<std::string> Choices(TObject* Node);

    // A stored value goes into the rule list at once, and the component hears of it.
    void ValueStored();
    // "应用": nothing unless a value changed since loading or the last apply.
    void Apply();
    // "确定".
    void Ok();
    // "恢复默认", after the user agrees: the project's rules again.
    void RestoreDefault();

    bool Modified() const { return FModified; }
    bool Default() const { return FDefault; }
    bool Changed() const { return FChanged; }

private:
    // The tree of the list as it is now: built again after every replacement
    // of the list's rules, so that no node outlives the branch it shows.
    void Rebuild();
    bool HasRows() const;
    TCaResvLenRuleListBase* ProjectRules() const;

    const TCompRuleTwin& FTwin;
    std::unique_ptr<TCaResvRuleRoot> FRoot;
    std::unique_ptr<TCompDataView> FView;
    TCaBaseComponent* FComponent = nullptr;
    TCaResvLenRuleListBase* FRules = nullptr;
    bool FModified = false;
    bool FDefault = false;
    bool FChanged = false;
};

} // namespace kvld
