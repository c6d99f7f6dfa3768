#pragma once
// The recently opened projects of the application menu's pane "最近打开": one
// item per recent main file, shown by the name of its project folder, that
// opens the project when clicked. The pane itself belongs to the menu; this
// class fills its items and answers their clicks.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TCaWorkDirReader;

class TCaHistoryPrj {
public:
    struct TItem {
        std::string FText;         // the main file's full path
        std::string FDisplayText;  // the name of the folder that holds it
    };
    // Opens the project of that folder (ending with its separator) and name.
    using TOpenRoutine = std::function<void(const std::string& Folder, const std::string& Name)>;

    // The recent list of Reader (nullptr: the program's store).
    explicit TCaHistoryPrj(TCaWorkDirReader* Reader = nullptr);

    // Keeps the open routine; the menu calls Rebuild when it pops up and
    // ItemClick for a chosen item.
    void Bind(TOpenRoutine Open) { FOpen = std::move(Open); }
    // The items anew from the recent list; none while the list is not shown.
    void Rebuild();
    // Opens the item's project; an item whose file is gone leaves the recent
    // list with "该文件不存在!" and the pane is rebuilt. Nothing for no item.
    void ItemClick(int Index);

    const std::vector<TItem>& GetItems() const { return FItems; }
    bool GetShowList() const { return FShowList; }
    void SetShowList(bool Value) { FShowList = Value; }

private:
    TCaWorkDirReader& FReader;
    TOpenRoutine FOpen;
    std::vector<TItem> FItems;
    bool FShowList = true;
};

// The program's one recent-projects pane, made on first use.
TCaHistoryPrj& GetHistoryPrj();

namespace kvld {

// The folder of a main file up to and including its last separator ("/" or "\").
std::string ProjectFolderOf(std::string_view MainFile);
// The last element of that folder: the project's name.
std::string ProjectNameOf(std::string_view MainFile);

} // namespace kvld
