#pragma once
// The modal dialog "构件类属性" of a component definition: the tree of its
// template, sub-templates and groups on the left (shown only when there are
// any), the template frame on the right, "强制覆盖修改", "记住上次页签",
// "确定" and "取消". What it decides lives in kvld::TEdtCompSetProp.
#include <QDialog>

#include <memory>

class QCheckBox;
class QPushButton;
class QSplitter;
class TCaComponentSet;
class TThunderDataProvider;
class TThunderGrid;
class TfrmTemplateCompProperties;

namespace kvld {
class TEdtCompSetProp;
}

class TfrmEdtCompSetProp : public QDialog {
public:
    explicit TfrmEdtCompSetProp(QWidget* Parent = nullptr);
    ~TfrmEdtCompSetProp() override;

    kvld::TEdtCompSetProp& Logic() { return *FLogic; }
    TfrmTemplateCompProperties& frmTemplateCompProperties() const { return *FFrame; }
    TThunderGrid& thgTemplateComp() const { return *FList; }
    QCheckBox* chkForce = nullptr;
    QCheckBox* RememberTag = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    bool Setup(TCaComponentSet& Definition);
    void btnOkClick();

protected:
    void showEvent(QShowEvent* Event) override;
    void done(int Result) override;

private:
    void ApplyWidth();

    TfrmTemplateCompProperties* FFrame = nullptr;
    std::unique_ptr<kvld::TEdtCompSetProp> FLogic;
    std::unique_ptr<TThunderDataProvider> FProvider;
    TThunderGrid* FList = nullptr;
    QSplitter* FSplit = nullptr;
};

namespace kvld {
// Opens "构件类属性" modally over Parent: true after 确定.
bool ShowEdtCompSetProp(QWidget* Parent, TCaComponentSet& Definition);
} // namespace kvld
