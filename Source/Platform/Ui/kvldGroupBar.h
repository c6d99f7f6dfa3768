#pragma once
// A bar of stacked groups of which exactly one is open: every group shows its
// header, the open one also its content (a list of items or a form of its own)
// and takes the free height. Opening a group first asks its can-open event,
// then closes the open one (its close event) and opens the new one (its open
// event).
#include <functional>
#include <string>
#include <vector>

#include <QWidget>

class QIcon;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace kvld {

class TGroupBar : public QWidget {
public:
    explicit TGroupBar(QWidget* Parent = nullptr);

    struct TGroupEvents {
        // Asked before the group opens; false keeps the open group.
        std::function<bool()> OnCanOpen;
        std::function<void()> OnOpen;
        std::function<void()> OnClose;
        // An item of the group was clicked (or selected and fired).
        std::function<void(int Item)> OnItemClick;
    };

    // Appends a group with its item captions; answers its index. The first
    // group added is the open one.
    int AddGroup(const std::string& Caption, const std::vector<std::string>& Items = {});
    int GroupCount() const { return static_cast<int>(FGroups.size()); }
    TGroupEvents& Events(int Group) { return FGroups.at(Group).FEvents; }
    std::string GroupCaption(int Group) const;
    QPushButton* GroupHeader(int Group) const { return FGroups.at(Group).FHeader; }
    // Icons beside the captions, leaving nothing taller: a header's as high
    // as a line of its caption, an item's inside the height of its caption's
    // row. A null icon takes the icon away.
    void SetGroupIcon(int Group, const QIcon& Icon);
    void SetItemIcon(int Group, int Item, const QIcon& Icon);

    int OpenGroupIndex() const { return FOpen; }
    // Opens the group as a click on its header does; false when it was open
    // already or its can-open event refused.
    bool OpenGroup(int Group);

    // The group's content: its item list, or Form when one was given (parented
    // into the group and filling it); nullptr hands the content back to the
    // list.
    void SetGroupForm(int Group, QWidget* Form);
    QWidget* GroupForm(int Group) const { return FGroups.at(Group).FForm; }

    int ItemCount(int Group) const;
    std::string ItemCaption(int Group, int Item) const;
    void SetItemCaption(int Group, int Item, const std::string& Caption);
    // -1 when no item is selected.
    int SelectedItem(int Group) const;
    void SelectItem(int Group, int Item);
    // Selects the item and fires its click event.
    void ClickItem(int Group, int Item);
    void SetItemsEnabled(int Group, bool Enabled);
    bool ItemEnabled(int Group, int Item) const;
    QListWidget* ItemList(int Group) const { return FGroups.at(Group).FItems; }
    // Whether the group marks its selected item; the selection itself stays.
    void SetShowItemSelection(int Group, bool Show);
    bool ShowsItemSelection(int Group) const { return FGroups.at(Group).FShowSelection; }

private:
    struct TGroup {
        QPushButton* FHeader = nullptr;
        QWidget* FBody = nullptr;
        QListWidget* FItems = nullptr;
        QWidget* FForm = nullptr;
        bool FShowSelection = true;
        TGroupEvents FEvents;
    };
    void ShowOpenGroup();

    std::vector<TGroup> FGroups;
    QVBoxLayout* FLayout = nullptr;
    int FOpen = -1;
};

} // namespace kvld
