#pragma once
// A form's list of named actions over Qt actions: each action is found by its
// component name, carries its category, caption and hint, and is shown,
// hidden and checked by code (no action updates itself).
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QObject;

namespace kvld {

// One action as a form declares it; an empty hint means the caption.
struct TActionDef {
    std::string_view Name;
    std::string_view Category;
    std::string_view Caption;
    std::string_view Hint;
};

class TActionList {
public:
    // The actions are children of Parent and live as long as it.
    explicit TActionList(QObject* Parent) : FParent(Parent) {}

    QAction* Add(const TActionDef& Def);
    // nullptr for a name the list does not hold.
    QAction* Find(std::string_view Name) const;
    int Count() const { return static_cast<int>(FActions.size()); }
    const std::vector<QAction*>& Actions() const { return FActions; }
    // False for a name the list does not hold.
    bool SetVisible(std::string_view Name, bool Visible) const;
    // Checking makes the action checkable.
    bool SetChecked(std::string_view Name, bool Checked) const;
    void SetAllVisible(bool Visible) const;
    static std::string NameOf(const QAction& Action);
    static std::string CategoryOf(const QAction& Action);

private:
    QObject* FParent;
    std::vector<QAction*> FActions;
};

} // namespace kvld
