#pragma once
// What the parameters of a parameterized section or body shape ask of the
// shape that owns their lists: whether it serves a component category, its
// result list, rebuilding its stepped outline and hearing of a changed
// parameter. The shapes implement these interfaces.
#include <string_view>

class TCaParameterizeShapeParamList;
struct TMessage;

// The shape-category question, looked for up the owner chain.
class ICaShapeCategory {
public:
    // Whether the shape may be used by components of that category and sub-class.
    virtual bool MatchesCategory(std::string_view Category, std::string_view SubClass) = 0;

protected:
    ~ICaShapeCategory() = default;
};

class ICaParameterizeShape {
public:
    // The result list ("FShapeResultList"); nullptr when none.
    virtual TCaParameterizeShapeParamList* GetShapeResultList() = 0;
    // Rebuilds the stepped outline for that many steps.
    virtual void BuildStepOutline(int StepCount) = 0;
    // A shape, steel or digitizer-shape parameter changed.
    virtual void OnSteelParamChanged(TMessage& Message) = 0;
    // A user-defined shape: its parameters always display values.
    virtual bool IsCustomShape() { return false; }

protected:
    ~ICaParameterizeShape() = default;
};
