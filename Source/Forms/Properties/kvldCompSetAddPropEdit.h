#pragma once
// What the quick-add form's parameter editor does around the parameter grid:
// a definition bound with the project's grades for its untouched grade
// parameters, and every accepted value pushed through the definition, its
// placed components and the open project.
#include <functional>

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
    // recalculated before and after the drawings are refreshed.
    void ApplyChanges(bool ForceOverwrite);

    // The project's recalculation; DoCalculate unless a test counts it.
    std::function<void(TCaProject& Project)> Recalculate;

private:
    TCaComponentSet* FDefinition = nullptr;
};

} // namespace kvld
