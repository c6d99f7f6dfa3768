#pragma once
// The embeddable parameter grid frame: the parameters of a definition, a
// placed component or several selected components in the two columns "属性"
// and "属性值". What it decides lives in kvld::TPropEditorFrame; the widget
// shows it and passes the grid's questions on.
#include "Forms/Properties/kvldPropEditor.h"

#include <QStringList>
#include <QWidget>

#include <memory>
#include <string>

class TThunderGrid;

class TfrmPropEditor : public QWidget {
    Q_OBJECT

public:
    explicit TfrmPropEditor(QWidget* Parent = nullptr);
    ~TfrmPropEditor() override;

    kvld::TPropEditorFrame& Logic() { return FLogic; }
    TThunderGrid& thgParamList() { return *FGrid; }
    void SetReadOnly(bool Value) { FLogic.SetReadOnly(Value); }
    // The dialogs the "..." buttons open; the program's own unless a host
    // (or a test) puts others in their place. Not owned.
    void SetDialogs(kvld::IPropEditorDialogs* Dialogs);

    // The grid handlers of the frame, for hosts that call them from their own.
    void thgParamListGetCellButtonStyle(TThunderGrid* Sender, int ACol, int ARow, const std::string& FieldName,
                                        TThunderButtonStyle& Style);
    void thgParamListPickListGetOption(TThunderGrid* Sender, int ACol, int ARow, const std::string& FieldName,
                                       QStringList& PickList, unsigned& DropDownRows);
    void thgParamListEditButtonClick(TThunderGrid* Sender, int ACol, int ARow, const std::string& FieldName,
                                     std::string& Value, bool& SetDataChanged);

private:
    void ApplyEditing(bool ReadOnly);

    kvld::TPropEditorFrame FLogic;
    TThunderGrid* FGrid;
    std::unique_ptr<kvld::IPropEditorDialogs> FOwnDialogs;
};
