#pragma once
// The option dialog "选项": one choice of a few options in a radio group.
// Callers set the captions and options, show it and read the chosen index
// when it answers 6 ("确定"); "取消" and Esc answer 7.
#include <QDialog>

#include <string>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QVBoxLayout;

class TfrmRadio : public QDialog {
    Q_OBJECT

public:
    explicit TfrmRadio(QWidget* Parent = nullptr);

    void SetGroupCaption(const std::string& Caption);
    // Replaces the options; none is chosen until SetItemIndex.
    void SetItems(const std::vector<std::string>& Items);
    int ItemCount() const;
    void SetItemIndex(int Index);
    // -1 when none is chosen.
    int ItemIndex() const;

    // Esc and "取消" close with 7.
    void reject() override;

    QGroupBox* rgItems;
    QPushButton* btnYes;
    QPushButton* btnNo;

private:
    QButtonGroup* FGroup;
    QVBoxLayout* FItemsLayout;
};
