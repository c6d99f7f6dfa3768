/*
 * Finds the shared libraries in PluginFolder, loads them through QPluginLoader and turns the
 * commands they offer into buttons on Panel1. One press of the load button makes two passes: the
 * first loads each new file and adds its buttons, the second hands the store to the tools just
 * loaded and unloads those without the tool interface. FPlugins and the rows of clbPlugins keep
 * the same order, so a row number indexes both. Setup has to run before loading if the tools are
 * to get a store other than the system one.
 */
#include "Forms/ComponentSet/fmComponentStorePlugin.h"

#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "Forms/Common/kvldPlainTables.h"
#include "Forms/ComponentSet/kvldCompStoreTool.h"
#include "Platform/Core/kvldAppFolders.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLibrary>
#include <QListWidget>
#include <QPluginLoader>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

TfrmComponentStorePlugin::TfrmComponentStorePlugin(QWidget* Parent)
    : QDialog(Parent), PluginFolder(kvld::ProgramFolder() / "CompStoreTool")
{
    setObjectName("frmComponentStorePlugin");
    setWindowTitle(QString::fromUtf8("系统构件库插件功能"));
    auto* layout = new QVBoxLayout(this);
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    // Panel1 has no layout, so its height must be reserved by hand: 25 + 8 = 33, which leaves 4
    // pixels above and below a button.
    Panel1->setMinimumHeight(kButtonHeight + 8);
    layout->addWidget(Panel1);

    auto* middle = new QHBoxLayout;
    auto* plugins = new QGroupBox(QString::fromUtf8("插件列表"), this);
    clbPlugins = new QListWidget(plugins);
    clbPlugins->setObjectName("clbPlugins");
    (new QVBoxLayout(plugins))->addWidget(clbPlugins);
    middle->addWidget(plugins);
    auto* info = new QGroupBox(QString::fromUtf8("插件信息"), this);
    auto* infoLayout = new QVBoxLayout(info);
    infoLayout->addWidget(new QLabel(QString::fromUtf8("作者： "), info));
    labAuthor = new QLabel(info);
    labAuthor->setObjectName("labAuthor");
    infoLayout->addWidget(labAuthor);
    infoLayout->addWidget(new QLabel(QString::fromUtf8("功能描述："), info));
    labDescription = new QLabel(info);
    labDescription->setObjectName("labDescription");
    labDescription->setWordWrap(true);
    infoLayout->addWidget(labDescription, 1);
    middle->addWidget(info);
    layout->addLayout(middle, 1);

    auto* status = new QGroupBox(QString::fromUtf8("插件加载状态"), this);
    lbStatus = new QListWidget(status);
    lbStatus->setObjectName("lbStatus");
    (new QVBoxLayout(status))->addWidget(lbStatus);
    layout->addWidget(status, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnLoadPlugIn = kvld::NewHintButton("btnLoadPlugIn", "加载插件", "", this);
    btnExit = kvld::NewHintButton("btnExit", "关闭", "", this);
    buttons->addWidget(btnLoadPlugIn);
    buttons->addWidget(btnExit);
    layout->addLayout(buttons);
    connect(btnLoadPlugIn, &QPushButton::clicked, this, [this] { btnLoadPlugInClick(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExitClick(); });
    // Clearing the list can also fire this with row -1, which clbPluginsClick ignores.
    connect(clbPlugins, &QListWidget::currentRowChanged, this, [this](int) { clbPluginsClick(); });
}

// Defined here because FPlugins owns QPluginLoader objects and the header only forward-declares
// that class. Destroying a loader does not unload its library.
TfrmComponentStorePlugin::~TfrmComponentStorePlugin() = default;

// The pointer is kept but not owned, so the store must outlive its use here. Null selects the
// system store. Tools loaded earlier keep the store they were given.
void TfrmComponentStorePlugin::Setup(TCaComponentStore* Store) { FStore = Store; }

void TfrmComponentStorePlugin::FillPluginList()
{
    clbPlugins->clear();
    for (const TPlugin& plugin : FPlugins)
        clbPlugins->addItem(plugin.Name);
}

void TfrmComponentStorePlugin::AddCommand(const TCompStoreToolCommand& Command)
{
    // Buttons are placed by hand, left to right. With FCommandCount at 2, the third button starts
    // at 4 + 2 * 75 = 154 and the panel then needs 4 + 3 * 75 + 4 = 233. The count is not reset,
    // so a later load continues to the right.
    lbStatus->addItem(QString::fromUtf8("添加功能： ") + Command.Caption);
    auto* button = new QToolButton(Panel1);
    button->setObjectName(QString("btnCommand%1").arg(FCommandCount));
    button->setGeometry(4 + FCommandCount * kButtonWidth, 4, kButtonWidth, kButtonHeight);
    button->setText(Command.Caption);
    button->setToolTip(Command.Hint);
    if (!Command.Bitmap.isNull())
        button->setIcon(QIcon(Command.Bitmap));
    // A child created after its parent is already visible stays hidden until shown.
    button->show();
    // The handler is copied into the lambda, so the button does not depend on Command, which is
    // only a reference. An empty handler makes the press do nothing.
    connect(button, &QToolButton::clicked, this, [Handler = Command.OnClick] {
        if (Handler)
            Handler();
    });
    ++FCommandCount;
    Panel1->setMinimumWidth(4 + FCommandCount * kButtonWidth + 4);
    adjustSize();
}

void TfrmComponentStorePlugin::btnLoadPlugInClick()
{
    // With the error_code overloads a missing or unreadable folder ends the search quietly instead
    // of throwing.
    std::error_code ec;
    if (!fs::is_directory(PluginFolder, ec))
        return;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(PluginFolder, ec), end; !ec && it != end; it.increment(ec))
        if (QLibrary::isLibrary(QString::fromStdString(it->path().filename().string())))
            files.push_back(it->path());
    // Directory iteration has no fixed order; sorting makes the list and the buttons come out the
    // same way each time.
    std::sort(files.begin(), files.end());
    // Marks where this press's plug-ins begin: with 3 already held, first is 3 and the second pass
    // starts at index 3, leaving the older ones alone.
    const std::size_t first = FPlugins.size();
    for (const fs::path& file : files) {
        const QString path = QString::fromStdString(file.string());
        // A tool already loaded is not loaded again, nor are its commands.
        if (std::any_of(FPlugins.begin(), FPlugins.end(),
                        [&](const TPlugin& Plugin) { return Plugin.Loader->fileName() == path; }))
            continue;
        const QString name = QString::fromStdString(file.filename().string());
        lbStatus->addItem(QString::fromUtf8("正在加载插件： ") + name);
        auto loader = std::make_unique<QPluginLoader>(path);
        const bool loaded = loader->load();
        if (loaded) {
            // "MetaData" is the key under which Qt keeps the plug-in's own JSON. Without a "Name"
            // there the file name stands in, while author and description stay empty.
            const QJsonObject meta = loader->metaData().value("MetaData").toObject();
            TPlugin plugin{std::move(loader), meta.value("Name").toString(name), meta.value("Author").toString(),
                           meta.value("Description").toString()};
            FPlugins.push_back(std::move(plugin));
        }
        FillPluginList();
        lbStatus->addItem(QString::fromUtf8("完成加载插件： ") + name);
        // A library that is no plug-in at all is named by its file.
        if (!loaded)
            ReportUnloaded(name);
        // True only if this very file was just added. After a failed load back() is an earlier
        // plug-in, or does not exist, and its commands must not be added twice.
        if (FPlugins.size() > first && FPlugins.back().Loader->fileName() == path)
            if (auto* tool = qobject_cast<ICompStoreTool*>(FPlugins.back().Loader->instance()))
                for (const TCompStoreToolCommand& command : tool->Commands())
                    AddCommand(command);
    }
    TCaComponentStore* store = FStore ? FStore : &kvld::SystemComponentStore();
    // Runs once all files are loaded. A plug-in that fails the cast got no buttons in the first
    // pass, since the same cast guards them.
    for (std::size_t i = first; i < FPlugins.size(); ++i) {
        TPlugin& plugin = FPlugins[i];
        if (auto* tool = qobject_cast<ICompStoreTool*>(plugin.Loader->instance())) {
            tool->SetComponentStore(store);
        } else {
            ReportUnloaded(plugin.Description);
            // The entry stays in FPlugins, so indices still match the list rows and the next press
            // skips this file by its path.
            plugin.Loader->unload();
        }
    }
}

void TfrmComponentStorePlugin::ReportUnloaded(const QString& Description)
{
    lbStatus->addItem(QString::fromUtf8("警告：插件< ") + Description + QString::fromUtf8(">未实现相关接口，已被卸载!"));
}

void TfrmComponentStorePlugin::clbPluginsClick()
{
    const int row = clbPlugins->currentRow();
    if (row < 0 || row >= static_cast<int>(FPlugins.size()))
        return;
    labAuthor->setText(FPlugins[static_cast<std::size_t>(row)].Author);
    labDescription->setText(FPlugins[static_cast<std::size_t>(row)].Description);
}

// Uses the same fallback as loading, so the store saved is the one the tools were given, provided
// Setup was not called in between. It is saved even if no tool was loaded.
void TfrmComponentStorePlugin::btnExitClick()
{
    (FStore ? *FStore : kvld::SystemComponentStore()).Save();
    accept();
}
