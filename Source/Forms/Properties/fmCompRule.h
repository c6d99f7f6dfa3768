#pragma once
// The bill and quota rule dialogs of one component, "构件清单计算规则维护"
// (TfrmCompQDRule) and "构件定额计算规则维护" (TfrmCompDERule): the
// component's rule tree in a grid, "恢复默认", "应用", "确定" and "取消".
#include <QDialog>

#include <memory>

class QPushButton;
class TCaBaseComponent;
class TThunderDataProvider;
class TThunderGrid;

namespace kvld {
class TCompRuleDialog;
struct TCompRuleTwin;
} // namespace kvld

class TfrmCompRule : public QDialog {
public:
    TfrmCompRule(QWidget* Parent, const kvld::TCompRuleTwin& Twin);
    ~TfrmCompRule() override;

    kvld::TCompRuleDialog& Logic() const { return *FLogic; }
    TThunderGrid& tgRule() const { return *FGrid; }
    QPushButton* btnDefault = nullptr;
    QPushButton* btnApply = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    void SetComponent(TCaBaseComponent* Component);
    void LoadRules();
    // "确定": also what a hosting frame calls for an embedded page.
    void btnOKClick();
    bool Changed() const;

private:
    void WireGrid();
    void Rebind();

    std::unique_ptr<kvld::TCompRuleDialog> FLogic;
    std::unique_ptr<TThunderDataProvider> FProvider;
    TThunderGrid* FGrid;
};

class TfrmCompQDRule : public TfrmCompRule {
public:
    explicit TfrmCompQDRule(QWidget* Parent = nullptr);
};

class TfrmCompDERule : public TfrmCompRule {
public:
    explicit TfrmCompDERule(QWidget* Parent = nullptr);
};
