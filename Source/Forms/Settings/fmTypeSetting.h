#pragma once
// The dialog "专业类别设置": the project's disciplines, categories and
// sub-classes as a tree, with adding and deleting; and the add dialog
// "增加新项" that asks for one name. The caller refreshes the component summary
// panel when Changed() is set after the dialog closed.
#include "Forms/Settings/kvldTypeSetting.h"

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TfrmAddItem : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAddItem(QWidget* Parent = nullptr);

    void Setup(std::vector<std::string> Suggestions, std::string_view KindText, std::vector<std::string> Existing,
               std::string_view Caption);
    // The trimmed text of the name box.
    std::string Name() const;

    QGroupBox* grpName;
    QComboBox* cbbName;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    kvld::TAddItem FLogic;
};

class TfrmTypeSetting : public QDialog {
    Q_OBJECT

public:
    // Asks for the name of a new kind; nothing when cancelled.
    using TAskName = std::function<std::optional<std::string>(const kvld::TTypeSetting::TAddRequest&)>;

    explicit TfrmTypeSetting(QWidget* Parent = nullptr, TAskName AskName = {});

    kvld::TTypeSetting& Logic() { return FLogic; }
    // False (and nothing to show) for no project.
    bool SetProject(TCaProject* Project);
    bool Changed() const { return FLogic.GetChanged(); }

    void actAddItemExecute();
    void actAddChildExecute();
    void actDeleteExecute();

    QTreeWidget* tvTypes;
    QPushButton* btnAddItem;
    QPushButton* btnAddChild;
    QPushButton* btnDelete;
    QPushButton* btnEdit;
    QPushButton* btnClose;

private:
    const kvld::TTypeNode* CurrentNode() const;
    void Add(bool AsChild);
    // Shows the nodes anew, keeping the current node's place by its names.
    void Refresh();
    void UpdateActions();

    kvld::TTypeSetting FLogic;
    TAskName FAskName;
};
