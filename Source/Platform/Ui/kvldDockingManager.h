#pragma once
// The docking manager of a main window: its panes over Qt's dock widgets,
// each known by a fixed key, and the arrangement of the panes saved to and
// loaded from a layout file that names the panes by those keys.
//
// Layout file (UTF-8 text of our own, one record a line, fields separated by
// tabs):
//   KVLDDocking<TAB>1
//   Site<TAB><site key>
//   Pane<TAB><key><TAB><visible 0|1><TAB><floating 0|1><TAB><area><TAB><x>,<y>,<w>,<h>
//   State<TAB><the window's own state, base64>
// The pane records come first and are applied one by one: a floating pane
// takes the rectangle, a docked pane shown takes its width (left and right
// areas) or height (top and bottom); the state record, which a file may lack,
// then restores splits and tabs where the window recognises it. Keys the
// window does not hold are passed over, panes the file does not name keep
// their place.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class QDockWidget;
class QMainWindow;

namespace kvld {

// What the layout manager needs of a docking manager; tests stand in for it.
class IDockingArrangement {
public:
    virtual ~IDockingArrangement() = default;
    // False when the file cannot be written; the old file then stays.
    virtual bool SaveToFile(const std::filesystem::path& File) = 0;
    // False when the file cannot be read or is not a layout file.
    virtual bool LoadFromFile(const std::filesystem::path& File) = 0;
};

class TDockingManager : public IDockingArrangement {
public:
    TDockingManager(QMainWindow* Window, std::string SiteKey);

    QMainWindow* Window() const { return FWindow; }
    const std::string& SiteKey() const { return FSiteKey; }

    // Registers a pane of the window under its key.
    void AddPane(QDockWidget* Pane, std::string Key);
    QDockWidget* FindPane(std::string_view Key) const;
    std::string KeyOf(const QDockWidget* Pane) const;
    std::vector<QDockWidget*> Panes() const;

    bool SaveToFile(const std::filesystem::path& File) override;
    bool LoadFromFile(const std::filesystem::path& File) override;

    // The arrangement as the layout file holds it, and back.
    std::string SaveToText() const;
    bool LoadFromText(std::string_view Text);

    // Docks Pane on the bottom side of Target (the window's first area when
    // Target is nullptr or not docked).
    void DockBelow(QDockWidget* Pane, QDockWidget* Target);

private:
    struct TPane {
        QDockWidget* Pane;
        std::string Key;
    };
    QMainWindow* FWindow;
    std::string FSiteKey;
    std::vector<TPane> FPanes;
};

} // namespace kvld
