#pragma once
// "系统构件库插件功能": loads the component store tools of the folder
// "CompStoreTool", hands each the system store and shows their commands as
// buttons side by side; "关闭" saves the store, so that what the tools
// changed is written.
#include <QDialog>

#include <filesystem>
#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QPluginLoader;
class QPushButton;
class QWidget;
class TCaComponentStore;
struct TCompStoreToolCommand;

class TfrmComponentStorePlugin : public QDialog {
    Q_OBJECT

public:
    static constexpr int kButtonWidth = 75;
    static constexpr int kButtonHeight = 25;

    explicit TfrmComponentStorePlugin(QWidget* Parent = nullptr);
    ~TfrmComponentStorePlugin() override;

    // The store the tools work on; the program's system store unless given.
    void Setup(TCaComponentStore* Store = nullptr);
    // The program's folder followed by "CompStoreTool", set at creation.
    std::filesystem::path PluginFolder;

    void btnLoadPlugInClick();
    void clbPluginsClick();
    void btnExitClick();

    QListWidget* clbPlugins = nullptr;
    QLabel* labAuthor = nullptr;
    QLabel* labDescription = nullptr;
    QListWidget* lbStatus = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* btnLoadPlugIn = nullptr;
    QPushButton* btnExit = nullptr;

private:
    struct TPlugin {
        std::unique_ptr<QPluginLoader> Loader;
        QString Name;
        QString Author;
        QString Description;
    };
    void AddCommand(const TCompStoreToolCommand& Command);
    void FillPluginList();
    void ReportUnloaded(const QString& Description);

    TCaComponentStore* FStore = nullptr;
    std::vector<TPlugin> FPlugins;
    int FCommandCount = 0;
};
