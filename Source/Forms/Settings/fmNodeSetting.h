#pragma once
// "节点设置": the project's reinforcement nodes of one component kind, chosen
// with the toolbar's radio buttons; a node's construction is picked from the
// drawings of its variants ("选择节点构造图") through the picture cell's ellipsis.
#include "Forms/Navigator/kvldSettingPage.h"
#include "Forms/Settings/fmSteelSettingFrame.h"
#include "Forms/Settings/kvldNodeSettingPage.h"

#include <QWidget>

#include <array>

class QAction;
class QRadioButton;
class QToolButton;

class TFrmNodeSettingFrame : private TSteelPageHolder<kvld::TNodeSettingPage>,
                             public TSteelSettingFrame,
                             private kvld::INodePictureChooser {
public:
    explicit TFrmNodeSettingFrame(QWidget* Parent);
    kvld::TNodeSettingPage& Logic() { return FLogic; }

    void BindList(const std::filesystem::path& File, TCaNodeSettingList* List) { FLogic.BindList(File, List); }
    void RefreshGrid() { FLogic.RefreshGrid(); }
    void ClearView() { FLogic.ClearView(); }
    // The kind of row Index of the kind table chosen.
    void SelectKind(std::size_t Index);

    std::array<QRadioButton*, 9> rbKinds;
    std::array<QAction*, 9> actKinds;
    QAction* actRestore;
    QToolButton* btnAcUpdateSysPre;

private:
    bool Choose(const kvld::TNodeVariants& Variants, int Number, kvld::TChosenNode& Chosen) override;
};

class TFrmNodeSetting : public QWidget, public kvld::ISettingPage {
public:
    explicit TFrmNodeSetting(QWidget* Parent = nullptr);

    TFrmNodeSettingFrame& FrmNodeSettingFrame() const { return *FFrame; }
    void BindList(const std::filesystem::path& File, TCaNodeSettingList* List) { FFrame->BindList(File, List); }
    void RefreshGrid() { FFrame->RefreshGrid(); }

    // kvld::ISettingPage
    void BindList(TObject* List, TObject* SecondList, const std::filesystem::path& File) override;
    void UnbindList() override { FFrame->ClearView(); }

private:
    TFrmNodeSettingFrame* FFrame;
};
