#pragma once
// A ribbon over Qt Widgets: tabs of captioned groups, each group a tool bar
// of buttons bound to actions, with a quick-access tool bar and an
// application menu in the corner. Tabs and groups are found by their names;
// a tab's caption may change while its name stays.
#include <QTabWidget>

#include <string>
#include <string_view>

class QAction;
class QMenu;
class QToolBar;

namespace kvld {

// One group of a ribbon tab: its buttons above, its caption below. A button
// shows its icon beside its caption, no higher than a line of text.
class TRibbonGroup : public QWidget {
    Q_OBJECT

public:
    TRibbonGroup(QWidget* Parent, std::string_view Name, std::string_view Caption);

    // A large button bound to Action: it follows the action's caption,
    // image, enabling and visibility.
    void AddAction(QAction* Action);
    std::string Caption() const;
    QToolBar* ToolBar() const { return FToolBar; }
    // Whether any button of the group is bound to a visible action.
    bool HasVisibleAction() const;

private:
    QToolBar* FToolBar;
};

class TRibbonBar : public QTabWidget {
    Q_OBJECT

public:
    explicit TRibbonBar(QWidget* Parent = nullptr);

    // A tab at the end; its page is named Name.
    QWidget* AddTab(std::string_view Name, std::string_view Caption);
    // A group at the end of the tab Tab; nullptr when there is no such tab.
    TRibbonGroup* AddGroup(std::string_view Tab, std::string_view Name, std::string_view Caption);
    TRibbonGroup* FindGroup(std::string_view Name) const;
    // -1 for a name the ribbon does not hold.
    int TabIndex(std::string_view Name) const;

    // False for a name the ribbon does not hold (nothing changes then).
    bool SetTabShown(std::string_view Name, bool Shown);
    bool TabShown(std::string_view Name) const;
    bool SetTabCaption(std::string_view Name, std::string_view Caption);
    std::string TabCaption(std::string_view Name) const;
    // Shows the tab and makes it the current one.
    bool ActivateTab(std::string_view Name);
    std::string CurrentTabName() const;

    QToolBar* QuickAccessBar() const { return FQuickAccessBar; }
    QMenu* ApplicationMenu() const { return FApplicationMenu; }

    // The current tab's buttons show their icons beside their captions when
    // all of them fit the ribbon's width with their icons, their captions
    // alone otherwise: no button goes behind a tool bar's overflow for its
    // icon. Done again, soon, whenever the width, the tab or its buttons change.
    void FitButtonsToWidth();

protected:
    // A new font sizes the icons again to its line height.
    void changeEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FitSoon();

    QToolBar* FQuickAccessBar;
    QMenu* FApplicationMenu;
    bool FFitPending = false;
};

} // namespace kvld
