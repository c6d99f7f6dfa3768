#pragma once
// What the quick-add form's parameter editor does around the parameter grid:
// a definition bound with the project's grades for its untouched grade
// parameters, and every accepted value pushed through the definition, its
// placed components and the open project.
#include <functional>
#include <string_view>

class TCaCompParam;
class TCaComponentSet;
class TCaProject;

namespace kvld {

class TCompSetAddPropEdit {
public:
    // The untouched "砼强度等级", "砖强度等级" and "砂浆强度等级" of the
    // definition's current template take the project's grade for its kind and
    // floor; the others keep theirs. False for none.
    bool LoadSet(TCaComponentSet* Definition);
    TCaComponentSet* GetDefinition() const { return FDefinition; }
    void SetDefinition(TCaComponentSet* Definition) { FDefinition = Definition; }
    // The bound definition's values to its placed components, the project
    // recalculated before and after the drawings are refreshed. ForceOverwrite
    // ("强制覆盖修改") stays with the definition: a section shape given to it
    // later re-initialises its templates. Limbs is the grid's last chosen
    // limbs text, taken by every template (none for an empty text).
    void ApplyChanges(bool ForceOverwrite, std::string_view Limbs);
    // Before a value goes into Param inside the open step: what it reaches
    // outside the undo pages, Param's list and the project components of the
    // bound definition's placed components, is kept by the step.
    void KeepForUndo(TCaCompParam* Param);

    // The project's recalculation; DoCalculate unless a test counts it.
    std::function<void(TCaProject& Project)> Recalculate;

private:
    TCaComponentSet* FDefinition = nullptr;
};

} // namespace kvld
