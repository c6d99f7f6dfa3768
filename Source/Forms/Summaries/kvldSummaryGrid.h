#pragma once
// What the summary windows' grids share: their columns laid out from a table,
// each reading the row property of its field, and quantities that could not
// be computed ("错误") drawn in red.
#include "Forms/Common/kvldGridColumns.h"

#include <QColor>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QWidget;
class TBaseDataView;
class TThunderDataProvider;
class TThunderGrid;

namespace kvld {

// Read-only columns (without a button of their own, none) and a provider
// field per entry.
void AddSummaryColumns(TThunderGrid& Grid, TThunderDataProvider& Provider, std::span<const TGridColumn> Columns);
// The provider answers "Index" with the row's number from 1 and, when
// BlankField is given, that field (a button column's) with an empty text.
void NumberSummaryRows(TThunderDataProvider& Provider, std::string_view BlankField = {});
// The dynamic columns from position First on, in the wanted order, the
// others from there hidden (but for the last one when KeepLast); a column the
// grid lacks is added read-only and right-aligned.
void ShowDynamicColumns(TThunderGrid& Grid, int First, bool KeepLast, const std::vector<std::string>& Wanted);
// The grid shows the view through the provider.
void BindSummaryGrid(TThunderGrid& Grid, TThunderDataProvider& Provider, TBaseDataView& View);
// The grid's cell colours; a data cell whose text holds "错误" in red.
void MarkErrorCells(TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName, TThunderFont& AFont,
                    QColor& Background);

// The locate cells of Field show the locate image on the data rows for which
// HasTarget (data row from 0) holds, as a sign that a click finds the object.
void ShowLocateImages(TThunderGrid& Grid, std::string_view Field, std::function<bool(int DataRow)> HasTarget);

// The grids' layouts in a window's layout file: under the element, "VER" and
// one Base64 text per grid name. A file whose version is older than Version is
// not applied; errors leave the layouts as they are.
using TGridLayoutEntry = std::pair<const char*, TThunderGrid*>;
void SaveGridLayouts(const std::filesystem::path& File, const char* Element, const std::string& Version,
                     std::initializer_list<TGridLayoutEntry> Grids);
void LoadGridLayouts(const std::filesystem::path& File, const char* Element, const std::string& Version,
                     std::initializer_list<TGridLayoutEntry> Grids);

// Whether a summary window shows: visible, and when docked its pane and the
// pane's site visible too.
bool IsShownWithPane(const QWidget& Window);

} // namespace kvld
