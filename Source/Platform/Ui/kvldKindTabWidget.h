#pragma once
// A tab control whose pages each carry a kind: it shows the tabs of one kind
// at a time, so one container serves several sets of pages. The pages are
// parented, not owned: they can be detached before their owner frees them.
#include <string>

#include <QTabWidget>

namespace kvld {

class TKindTabWidget : public QTabWidget {
public:
    explicit TKindTabWidget(QWidget* Parent = nullptr);

    // Nothing for a nil page; else a new sheet with the caption and the kind
    // holding the page, which fills it and is shown. Answers the tab index
    // (-1 for a nil page).
    int AddPage(QWidget* Page, const std::string& Caption, int Kind);
    int TabKind(int Index) const;
    // Shows exactly the tabs of Kind; the first of them becomes active. A kind
    // no tab has hides every tab and keeps the active page.
    void ShowKind(int Kind);
    // Every sheet taken off the control, last to first, the pages unparented
    // and kept.
    void DetachPages();
};

} // namespace kvld
