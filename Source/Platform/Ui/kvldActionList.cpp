#include "Platform/Ui/kvldActionList.h"

#include <QAction>
#include <QString>
#include <QVariant>

#include <algorithm>

namespace kvld {

namespace {
constexpr const char* kCategoryProperty = "category";

QString Text(std::string_view Value) { return QString::fromUtf8(Value.data(), static_cast<qsizetype>(Value.size())); }
} // namespace

QAction* TActionList::Add(const TActionDef& Def)
{
    auto* action = new QAction(Text(Def.Caption), FParent);
    action->setObjectName(Text(Def.Name));
    action->setToolTip(Text(Def.Hint.empty() ? Def.Caption : Def.Hint));
    action->setProperty(kCategoryProperty, Text(Def.Category));
    FActions.push_back(action);
    return action;
}

QAction* TActionList::Find(std::string_view Name) const
{
    const QString name = Text(Name);
    const auto found =
        std::find_if(FActions.begin(), FActions.end(), [&](const QAction* Action) { return Action->objectName() == name; });
    return found == FActions.end() ? nullptr : *found;
}

bool TActionList::SetVisible(std::string_view Name, bool Visible) const
{
    QAction* action = Find(Name);
    if (action)
        action->setVisible(Visible);
    return action != nullptr;
}

bool TActionList::SetChecked(std::string_view Name, bool Checked) const
{
    QAction* action = Find(Name);
    if (action) {
        action->setCheckable(true);
        action->setChecked(Checked);
    }
    return action != nullptr;
}

void TActionList::SetAllVisible(bool Visible) const
{
    for (QAction* action : FActions)
        action->setVisible(Visible);
}

std::string TActionList::NameOf(const QAction& Action) { return Action.objectName().toStdString(); }

std::string TActionList::CategoryOf(const QAction& Action)
{
    return Action.property(kCategoryProperty).toString().toStdString();
}

} // namespace kvld
