// The board form's actions and popup menus: the actions are made from the
// board's table, run through the board when triggered, and the popup menu
// shows them in its fixed layout with the states the board computes.
#include "Forms/DrawingBoard/fmImage.h"

#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Project/unCaCompLabelKeyBoardList.h"
#include "BusiModel/Project/unCaProject.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace {

// A string_view need not end in a zero byte, so the length is passed along with the data.
QString Text(std::string_view Value) { return QString::fromUtf8(Value.data(), static_cast<qsizetype>(Value.size())); }

} // namespace

// The actions must exist before the menu is built, because the layout finds them by name.
// ApplyActionStates also relies on both FActions and FPopupSubMenus being filled here.
void TfrmImage::CreateActions()
{
    FActions = std::make_unique<kvld::TActionList>(ActionList);
    for (const kvld::TActionDef& def : kvld::BoardActionDefs()) {
        QAction* action = FActions->Add(def);
        const std::string name(def.Name);
        connect(action, &QAction::triggered, this, [this, name] {
            if (!FBoard->ExecuteAction(name) && OnActionNotHandled)
                OnActionNotHandled(name);
        });
    }

    // A stack of open menus whose last element receives the next entry. SubMenu pushes and
    // EndSubMenu pops, so the layout must keep them balanced and leave the root menu in place.
    std::vector<QMenu*> menus{popMenuImage};
    for (const kvld::TPopupEntry& entry : kvld::BoardPopupLayout()) {
        QMenu* menu = menus.back();
        switch (entry.Kind) {
        case kvld::TPopupEntry::TKind::Separator:
            menu->addSeparator();
            break;
        case kvld::TPopupEntry::TKind::SubMenu: {
            QMenu* sub = menu->addMenu(Text(entry.Caption));
            // Kept by caption because the updaters address submenus that way; the layout's caption
            // must equal constants such as kLayerMenu exactly.
            FPopupSubMenus.emplace_back(std::string(entry.Caption), sub);
            menus.push_back(sub);
            break;
        }
        case kvld::TPopupEntry::TKind::EndSubMenu:
            menus.pop_back();
            break;
        case kvld::TPopupEntry::TKind::Action: {
            QAction* action = FActions->Find(entry.Name);
            if (!action)
                break;
            if (entry.Caption.empty()) {
                menu->addAction(action);
                break;
            }
            // An item of its own caption stands for the action: it runs it
            // and follows its shown and checked states.
            QAction* item = menu->addAction(Text(entry.Caption));
            item->setObjectName(action->objectName());
            connect(item, &QAction::triggered, action, &QAction::trigger);
            // Checkable is copied before checked, since a check mark shows only on a checkable
            // item. Using the item as context ends the connection when the item is destroyed.
            connect(action, &QAction::changed, item, [item, action] {
                item->setVisible(action->isVisible());
                item->setCheckable(action->isCheckable());
                item->setChecked(action->isChecked());
            });
            break;
        }
        }
    }
    // The hook on aboutToShow lets the contents be brought up to date just before each menu
    // appears.
    connect(popMenuImage, &QMenu::aboutToShow, this, [this] { popMenuImagePopup(); });
    connect(pmShowCompLabel, &QMenu::aboutToShow, this, [this] { pmShowCompLabelPopup(); });
}

QMenu* TfrmImage::PopupSubMenu(std::string_view Caption) const
{
    const auto found = std::find_if(FPopupSubMenus.begin(), FPopupSubMenus.end(),
                                    [&](const auto& Entry) { return Entry.first == Caption; });
    return found == FPopupSubMenus.end() ? nullptr : found->second;
}

void TfrmImage::UpdatePopupItems()
{
    kvld::TBoardActionStates states;
    FBoard->UpdatePopupItems(states);
    ApplyActionStates(states);
}

// Each name is tried as a submenu caption first and as an action otherwise. Visible is applied
// even if only SetChecked was called, and it defaults to false, so an updater that sets a check
// must also set visibility or the action is hidden.
void TfrmImage::ApplyActionStates(const kvld::TBoardActionStates& States)
{
    for (const auto& [name, state] : States.States()) {
        if (QMenu* sub = PopupSubMenu(name)) {
            // A submenu's entry is hidden through its menuAction; setVisible on the QMenu itself
            // would open or close the popup.
            sub->menuAction()->setVisible(state.Visible);
            continue;
        }
        FActions->SetVisible(name, state.Visible);
        if (state.CheckedSet)
            FActions->SetChecked(name, state.Checked);
    }
}

// Rebuilds the menu from nothing, and leaves it empty when there is no project or no key list.
void TfrmImage::BuildCompLabelMenu()
{
    pmShowCompLabel->clear();
    TCaProject* project = kvld::TImageBoard::CurrentProject();
    TCaCompLabelKeyBoardList* keys = project ? project->GetCompLabelKeyBoardList() : nullptr;
    for (int i = 0; keys && i < keys->GetCount(); ++i) {
        const TCaCompLabelKeyBoardItem& key = *keys->GetItem(i);
        // A zero key would become a null character in the caption, so it gives an empty string:
        // key A reads "(SHIFT + A)", no key "(SHIFT + )".
        const QString shortcut = key.Key ? QString(QChar(key.Key)) : QString();
        QAction* item = pmShowCompLabel->addAction(QString::fromStdString(key.DisName) + "(SHIFT + " + shortcut + ")");
        item->setObjectName(QString::fromStdString(key.DisName));
        item->setCheckable(true);
        item->setChecked(key.Shown);
        // The name is captured, not the list item, so ToggleCompLabelKey looks the key up afresh
        // and does nothing if it is gone.
        const std::string name = key.DisName;
        connect(item, &QAction::triggered, this, [this, name] { ToggleCompLabelKey(name); });
    }
}

void TfrmImage::ToggleCompLabelKey(const std::string& Name)
{
    TCaProject* project = kvld::TImageBoard::CurrentProject();
    TCaCompLabelKeyBoardList* keys = project ? project->GetCompLabelKeyBoardList() : nullptr;
    if (TCaCompLabelKeyBoardItem* key = keys ? keys->FindByDisName(Name) : nullptr) {
        key->Shown = !key->Shown;
        RefreshView();
    }
}
