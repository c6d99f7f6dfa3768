#pragma once
// "批量替换": finds a text in the cells of a grid and replaces it in the
// items behind the grid's data provider, one cell at a time or all at once.
// One dialog serves the program; each caller configures it, binds it to its
// grid and shows it modally.
#include <QDialog>

#include <string>

class QComboBox;
class QPushButton;
class TThunderDataProvider;
class TThunderGrid;

class TfrmReplaceAll : public QDialog {
    Q_OBJECT

public:
    explicit TfrmReplaceAll(QWidget* Parent = nullptr);

    void SetFirstGridColumn(int Value) { FFirstGridColumn = Value; }
    void SetFirstGridRow(int Value) { FFirstGridRow = Value; }
    void SetFirstField(int Value) { FFirstField = Value; }
    void SetFirstRow(int Value) { FFirstRow = Value; }
    void SetColumnOffset(int Value) { FColumnOffset = Value; }
    // False when either is missing; otherwise starts the search afresh.
    bool Bind(TThunderDataProvider* Provider, TThunderGrid* Grid);

    void FindNext();
    void Replace();
    void ReplaceAll();
    void SetFindText(const std::string& Text);
    void SetReplaceText(const std::string& Text);

    QComboBox* cbbFind;
    QComboBox* cbbReplace;
    QPushButton* btnReplace;
    QPushButton* btnReplaceAll;
    QPushButton* btnFindNext;
    QPushButton* btnClose;

private:
    void EndSearch();
    void ResetPosition();
    void UpdateActions();
    std::string FindText() const;
    std::string ReplaceText() const;
    // Replaces in the cell of the provider row and field; true when it changed.
    bool ReplaceInCell(int Row, int Field);
    bool eventFilter(QObject* Watched, QEvent* Event) override;

    int FFirstGridColumn = 1;
    int FFirstGridRow = 1;
    int FFirstField = 0;
    int FFirstRow = 0;
    int FColumnOffset = 0;
    TThunderDataProvider* FProvider = nullptr;
    TThunderGrid* FGrid = nullptr;
    int FRow = 1;
    int FField = 1;
    int FFound = 0;
};

namespace kvld {
// The program's replace dialog, made on first use and freed with the application.
TfrmReplaceAll& ReplaceAllForm();
// Replaces every occurrence of Find (case counts); Find must not be empty.
std::string ReplaceEvery(std::string Text, const std::string& Find, const std::string& With);
} // namespace kvld
