#pragma once
// "选择便签构件": one component of the note library picked from a small tree
// of the chosen specialty's categories; a category opens at its expander box.
#include <QDialog>

#include <memory>

class QListWidget;
class QPushButton;
class QRadioButton;
class TCaNoteComponentStore;
class TCaNotePartsBaseViewItem;
class TCaNotePartsTreeView;
class TCaSysNoteComponent;
class TObject;

class TfrmSelNoteComp : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSelNoteComp(QWidget* Parent = nullptr);
    ~TfrmSelNoteComp() override;

    // The process-wide note library, every category collapsed, "确定" off.
    void LoadStore();
    void LoadStore(TCaNoteComponentStore* Store);
    // Owned by the library; nullptr until a component row is clicked.
    TCaSysNoteComponent* SelectedComponent() const { return FSelected; }
    TCaNotePartsTreeView& View() const { return *FView; }
    // The row drawn at a list index; nullptr for none.
    TCaNotePartsBaseViewItem* RowAt(int Index) const;
    // The left edge of a row's expander box.
    static int ExpanderLeft(int Level) { return 8 * Level; }

    QRadioButton* rbBuilding = nullptr;
    QRadioButton* rbDecoration = nullptr;
    QListWidget* lst1 = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FillList(bool Rebuild);
    void HandleClick(int Index, int X);
    bool FilterRow(TObject* Row) const;

    TCaNoteComponentStore* FStore = nullptr;
    std::unique_ptr<TCaNotePartsTreeView> FView;
    TCaSysNoteComponent* FSelected = nullptr;
    // A press not yet released.
    bool FPressed = false;
};
