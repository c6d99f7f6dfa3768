#pragma once
// What "构件类属性" decides: the view items of the edited template, its
// sub-templates and groups, the window widths, the checks of 确定 and the
// cancel. The template itself is edited in place by the template frame.
#include <functional>
#include <memory>
#include <string>

class TCaCompSetEditView;
class TCaCompViewItem;
class TCaComponentSet;
class TCaTemplateComponent;
class TObject;

namespace kvld {

class TTemplateCompPropertiesFrame;

// "记住上次页签", shared by every dialog of the run.
bool& ClassDialogRememberPage();

class TEdtCompSetProp {
public:
    explicit TEdtCompSetProp(TTemplateCompPropertiesFrame& Frame);
    ~TEdtCompSetProp();
    TEdtCompSetProp(const TEdtCompSetProp&) = delete;
    TEdtCompSetProp& operator=(const TEdtCompSetProp&) = delete;

    TCaCompSetEditView& EditView() { return *FView; }
    TCaCompViewItem& RootItem() { return *FRoot; }
    TCaComponentSet* GetDefinition() const { return FDefinition; }
    TCaTemplateComponent* GetTemplate() const { return FTemplate; }
    bool HasSubTemplates() const;
    bool HasGroups() const;
    bool ShowsList() const { return HasSubTemplates() || HasGroups(); }

    // Binds the definition's current template and loads it into the frame
    // with its saved state; always true.
    bool Setup(TCaComponentSet& Definition);
    // The width for the active page.
    int ClientWidth(bool MapPage) const;
    // A row of the left grid picked: the frame loads it.
    void RowClicked(int Row);
    // 确定's checks and steps; false leaves the dialog open. MapPage: "参数图"
    // is active; ForceOverwrite ("强制覆盖修改") is cleared when the user says No.
    bool Confirm(bool MapPage, bool& ForceOverwrite);
    // The dialog closes: the template back when not accepted; the frame's data released.
    void Closed(bool Accepted);

    // Warning and question boxes; the notifier's unless a test sets them.
    std::function<void(const std::string& Text)> OnWarning;
    std::function<bool(const std::string& Text)> OnConfirm;

private:
    void AddSubTemplates(TCaTemplateComponent& Template);

    TTemplateCompPropertiesFrame& FFrame;
    std::unique_ptr<TCaCompSetEditView> FView;
    std::unique_ptr<TCaCompViewItem> FRoot;
    TCaComponentSet* FDefinition = nullptr;
    TCaTemplateComponent* FTemplate = nullptr;
    bool FClosed = false;
};

} // namespace kvld
