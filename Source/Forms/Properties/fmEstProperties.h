#pragma once
// The modal dialog "构件属性" of one placed component: the list of the whole
// component, its segments and groups on the left, the component property
// frame on the right, "记住上次页签", "应用到本图纸其他楼层", "确定" and "取消".
// What it decides lives in kvld::TEstProperties.
#include "Forms/Properties/kvldEstProperties.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string_view>

class IImageForm;
class QCheckBox;
class QPushButton;
class TCaComponent;
class TThunderGrid;
class TfrmCompProperties;

class TfrmEstProperties : public QDialog {
public:
    explicit TfrmEstProperties(QWidget* Parent = nullptr);
    ~TfrmEstProperties() override;

    kvld::TEstProperties& Logic() { return FLogic; }
    TfrmCompProperties& frmCompProperties() const { return *FFrame; }
    TThunderGrid& tdgEstimating() const { return *FList; }
    QCheckBox* RememberTag = nullptr;
    QCheckBox* rzchckbxSynParam = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    bool LoadComponent(TCaComponent& Component, std::string_view IndexText);
    void SetLocator(std::weak_ptr<IImageForm> Locator);
    void btnOkClick();

protected:
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void done(int Result) override;

private:
    kvld::TEstProperties FLogic;
    TThunderGrid* FList = nullptr;
    TfrmCompProperties* FFrame = nullptr;
    bool FClosed = false;
};

namespace kvld {
// Opens "构件属性" modally over Parent for Component: true after 确定.
bool ShowEstProperties(QWidget* Parent, TCaComponent& Component, std::string_view IndexText,
                       std::weak_ptr<IImageForm> Locator);
} // namespace kvld
