#include "Forms/Summaries/kvldSummaryGrid.h"

#include "Forms/Common/kvldGridCellColors.h"
#include "Library/DataView/unBaseDataView.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Library/Text/kvldBase64.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QDockWidget>

#include <exception>

namespace kvld {

void NumberSummaryRows(TThunderDataProvider& Provider, std::string_view BlankField)
{
    Provider.OnGetProviderText = [Blank = std::string(BlankField)](TThunderDataProvider*, int ARow,
                                                                   const std::string& FieldName, std::string& Value,
                                                                   int& HRValue) {
        if (FieldName == "Index") {
            Value = std::to_string(ARow + 1);
            HRValue = 0;
        } else if (!Blank.empty() && FieldName == Blank) {
            Value.clear();
            HRValue = 0;
        }
    };
}

void BindSummaryGrid(TThunderGrid& Grid, TThunderDataProvider& Provider, TBaseDataView& View)
{
    Provider.SetDataView(&View);
    View.SetDataProvider(&Provider);
    Grid.SetDataProvider(&Provider);
    Provider.SetComponentView(&Grid);
}

void AddSummaryColumns(TThunderGrid& Grid, TThunderDataProvider& Provider, std::span<const TSummaryGridColumn> Columns)
{
    for (const TSummaryGridColumn& c : Columns) {
        TThunderColumn* column = Grid.Columns().Add();
        column->SetFieldName(c.FField);
        column->Title().SetCaption(c.FTitle);
        column->SetWidth(c.FWidth);
        column->SetVisible(c.FShown);
        column->SetButtonStyle(c.FButton);
        column->SetReadOnly(true);
        TThunderProvField* field = Provider.AddField();
        field->SetFieldName(c.FField);
        field->SetPropName(c.FField);
    }
}

void MarkErrorCells(TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName, TThunderFont& AFont,
                    QColor& Background)
{
    GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
    if (ARow >= Grid->TitleRows() && Grid->GetCellText(ACol, ARow).find("错误") != std::string::npos)
        AFont.Color = Qt::red;
}

void SaveGridLayouts(const std::filesystem::path& File, const char* Element, const std::string& Version,
                     std::initializer_list<TGridLayoutEntry> Grids)
{
    if (File.empty())
        return;
    try {
        std::filesystem::create_directories(File.parent_path());
        TXmlDocument document;
        TXmlNode form = document.CreateRoot("root").AddChild(Element);
        TXmlNode version = form.AddChild("VER");
        for (const auto& [name, grid] : Grids)
            form.AddChild(name).SetText(Base64Encode(Utf8ToGbk(grid->GetLayoutText())));
        version.SetText(Version);
        document.SaveToFile(File);
    } catch (const std::exception&) {
        // A layout that cannot be kept costs only the arrangement.
    }
}

void LoadGridLayouts(const std::filesystem::path& File, const char* Element, const std::string& Version,
                     std::initializer_list<TGridLayoutEntry> Grids)
{
    std::error_code error;
    if (File.empty() || !std::filesystem::exists(File, error))
        return;
    try {
        TXmlDocument document;
        if (!document.LoadFromFile(File))
            return;
        const auto child = [](const TXmlNode& Parent, std::string_view Name) {
            for (const TXmlNode& node : Parent.Children())
                if (node.Name() == Name)
                    return node;
            return TXmlNode();
        };
        const TXmlNode form = child(document.Root(), Element);
        const TXmlNode version = child(form, "VER");
        if (!version || version.Text() < Version)
            return;
        for (const auto& [name, grid] : Grids)
            if (const std::optional<std::string> text = Base64Decode(child(form, name).Text()))
                grid->LoadLayoutFromText(GbkToUtf8(*text));
    } catch (const std::exception&) {
        // A layout that does not read leaves the designed one.
    }
}

bool IsShownWithPane(const QWidget& Window)
{
    if (!Window.isVisible())
        return false;
    for (QWidget* parent = Window.parentWidget(); parent; parent = parent->parentWidget())
        if (auto* pane = qobject_cast<QDockWidget*>(parent)) {
            if (!pane->isVisible())
                return false;
            if (QWidget* site = pane->parentWidget(); site && !site->isVisible())
                return false;
        }
    return true;
}

} // namespace kvld
