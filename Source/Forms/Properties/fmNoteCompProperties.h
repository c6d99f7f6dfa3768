#pragma once
// The note parameter frame: a two-row toolbar of parameter commands, the
// note's parameters in a tree grid and the four kind boxes. What it decides
// lives in kvld::TNoteCompPropertiesFrame.
#include "Forms/Properties/kvldNoteCompProperties.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QPushButton;
class TThunderGrid;

class TfrmNoteCompProperties : public QWidget {
public:
    explicit TfrmNoteCompProperties(QWidget* Parent = nullptr,
                                    const kvld::TNoteFrameVariant& Variant = kvld::kNoteComponentVariant);
    ~TfrmNoteCompProperties() override;

    kvld::TNoteCompPropertiesFrame& Logic() { return FLogic; }
    TThunderGrid& thgProperties() const { return *FGrid; }

    bool BindComponent(TCaComponent* Component, bool SaveMemento, std::uint8_t HighlightMode, bool ShowKinds);
    void Clear();
    // The kind boxes, the grid and the buttons show what the logic bound.
    void ShowBound();
    void RestoreComponent() { FLogic.RestoreComponent(); }
    void ReleaseAll() { FLogic.ReleaseAll(); }
    // The button states after a bind, a selection change or a command.
    void UpdateButtons();
    // The component variant's idle step: the ten commands are enabled exactly
    // while a component is bound, and the buttons follow only when that
    // changes; the states UpdateButtons set stay otherwise.
    void UpdateIdleActions();

    QPushButton* btnNew = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnInsert = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnExpr = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* btnPaste = nullptr;
    QPushButton* btnUp = nullptr;
    QPushButton* btnDown = nullptr;
    QPushButton* btnQDDE = nullptr;
    // No command of its own: a host may give it one.
    QPushButton* btnSelAtlas = nullptr;
    QGroupBox* gbKinds = nullptr;
    QComboBox* cbbFloor = nullptr;
    QComboBox* cbbSpec = nullptr;
    QComboBox* cbbCategory = nullptr;
    QComboBox* cbbSubClass = nullptr;

private:
    void BuildGrid();
    void WireCommands();
    void FillKinds();
    void ShowBillsAndQuotas();

    kvld::TNoteCompPropertiesFrame FLogic;
    TThunderGrid* FGrid = nullptr;
    bool FFilling = false;
    // The commands' last idle state; they start enabled.
    bool FActionsEnabled = true;
};

// The template variant: the same frame over the template of a note definition.
class TfrmNoteTempProperties : public TfrmNoteCompProperties {
public:
    explicit TfrmNoteTempProperties(QWidget* Parent = nullptr)
        : TfrmNoteCompProperties(Parent, kvld::kNoteTemplateVariant)
    {
        btnSelAtlas->setVisible(false);
    }
    bool BindComponent(TCaTemplateComponent* Template, bool SaveMemento, std::uint8_t HighlightMode, bool ShowKinds);
};
