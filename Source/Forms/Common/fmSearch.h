#pragma once
// The modal dialog that asks for a text to find in a tree grid, with the
// direction, the starting point and whether folded rows are searched too; the
// search itself is the caller's.
#include <QDialog>

#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QRadioButton;

class TfrmSearch : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSearch(QWidget* Parent = nullptr);

    void Setup(std::string_view Caption, std::string_view Prompt, std::string_view Text);
    // The text without leading and trailing blanks.
    std::string SearchText() const;
    // True when the second choice of its group is taken ("向上", "全部", "包含折叠").
    bool SearchUp() const;
    void SetSearchUp(bool Value);
    bool SearchAll() const;
    void SetSearchAll(bool Value);
    bool IncludeFolded() const;
    void SetIncludeFolded(bool Value);

    QLabel* lblPrompt;
    QLineEdit* edtText;

private:
    struct TChoice {
        QRadioButton* FFirst;
        QRadioButton* FSecond;
    };
    TChoice AddGroup(class QVBoxLayout* Layout, const char* Caption, const char* First, const char* Second);
    static void Choose(const TChoice& Choice, bool Second);

    TChoice rgDirection;
    TChoice rgOrigin;
    TChoice rgArea;
};
