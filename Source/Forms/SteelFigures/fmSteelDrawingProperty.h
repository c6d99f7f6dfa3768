#pragma once
// The element property panel "图元属性" of the bar figure editor: the default
// parameters of new elements, or those of the selected element, by group,
// with their values edited in place.
#include "BusiModel/Commands/SteelFigures/unCaSteelImageMediator.h"
#include "Forms/SteelFigures/kvldSteelDrawingProperty.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QColorDialog;
class QTreeWidget;
class QTreeWidgetItem;
class TCaSteelPropertyParamList;

class TFrmSteelDrawingProperty : public QWidget, public IDrawingPropertyForm, public ICaFrmObserver {
    Q_OBJECT

public:
    explicit TFrmSteelDrawingProperty(QWidget* Parent = nullptr);
    ~TFrmSteelDrawingProperty() override;

    const std::string& GetParamGroup() const { return FParamGroup; }
    void SetParamGroup(std::string_view Group) { FParamGroup = Group; }
    TCaSteelPropertyParamList* GetCurShapeParamList() const { return FCurShapeParamList; }
    // The own defaults of new elements.
    TCaSteelPropertyParamList* GetSteelPropertyParamList() const { return FDefaults.get(); }
    // The own list takes the values of List; then shown.
    void SetSteelPropertyParamList(TCaSteelPropertyParamList* List);
    void SetObserver(ICaFrmObserver* Observer) { FObserver = Observer; }

    void ShowParamList(TCaSteelPropertyParamList* List) override;
    void ShowDefaults() override;
    void UpdateView() override;

    const TCaSteelPropertyParamView& View() const { return FView; }
    // The row texts as shown: a group row by its name, a parameter as
    // "code=shown value".
    std::vector<std::string> RowTexts() const;
    // The edit of a value cell of a view row, checked; false when refused.
    bool SetValueText(int Row, std::string_view Text);
    // The pick list of a view row's value (fonts, end types); empty for none.
    std::vector<std::string> PickList(int Row) const;
    // A colour row's ellipsis button; the dialog's run can be replaced (tests).
    void EditButtonClick(int Row);
    std::function<bool(std::uint32_t& Colour)> RunColorDialog;

    QTreeWidget* thgDrawingProperty;

private:
    void Rebuild();

    std::string FParamGroup = "全部";
    TCaSteelPropertyParamList* FCurShapeParamList = nullptr;
    std::unique_ptr<TCaSteelPropertyParamList> FDefaults;
    TCaSteelPropertyParamView FView;
    ICaFrmObserver* FObserver = nullptr;
};
