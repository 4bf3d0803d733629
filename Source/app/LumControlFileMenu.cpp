// The controller's File menu group: opening, loading and saving texts, the recent documents,
// the e-book, drill text, story and bookmark choosers, the clipboard, documents handed over by
// the desktop or dropped on the reading window, the preferences window and Close.
#include "app/LumControl.h"

#include "app/MenuLayout.h"
#include "core/files/ObjUtils.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/records/MiscRec.h"
#include "core/settings/GlobalOptions.h"
#include "core/settings/PrefKeys.h"
#include "core/ui/files/ObjUtilsQt.h"
#include "platform/files/FileSystem.h"
#include "reading/stores/RecentDocuments.h"
#include "reading/text/FileMenuPresenter.h"
#include "reading/ui/frame/LumWindow.h"
#include "reading/ui/text/LoadEBooksPanel.h"
#include "reading/ui/text/LumWindowText.h"
#include "reading/ui/text/TextLoadProgressDialog.h"
#include "training/comptests/TestFiles.h"
#include "training/drilltexts/DrillFiles.h"
#include "training/ui/pickers/LoadCompTestStory.h"
#include "training/ui/pickers/LoadDrillTextPanel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace {

// The files of a drag that the reading window takes: local files only.
QStringList localFiles(const QMimeData* data)
{
    // Skipped URLs, such as web links, leave no gap. The order of the drag is kept, and callers
    // read an empty list as a drag that isn't theirs.
    QStringList files;
    // Drag data may be null or carry only text, and both cases end in an empty list.
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files << QFileInfo(url.toLocalFile()).absoluteFilePath();
    return files;
}

} // namespace

void LumControl::connectFileMenu()
{
    // The order matters here: the presenter is built from *mWindowText, so the window text has to
    // exist first. The two functions passed along let the presenter look up a test story for a
    // path and tell a drill text.
    mWindowText = std::make_unique<LumWindowText>(*mWindow);
    mFileMenu = std::make_unique<FileMenuPresenter>(
        *mWindowText, RecentDocuments::instance(),
        [](const std::string& path) { return TestFiles::getStoryFileFromURL(path, false, false); },
        &DrillFiles::holdsDrillText);
    // The dialog stays owned by this controller, and the presenter gets only a bare pointer to it.
    // It must therefore outlive any load that the presenter reports to it.
    mTextLoadProgress = std::make_unique<TextLoadProgressDialog>(mWindow);
    mFileMenu->setProgressView(mTextLoadProgress.get());
    // This sets the file dialog as the chooser and replaces whatever was there, so a call to
    // setOpenPathChooser has an effect only when it comes after this method.
    mOpenPathChooser = [this] {
        return QFileDialog::getOpenFileName(
            mWindow, tr("Open"), QString(), tr("Texts and PDF documents (*.txt *.TXT *.pdf *.PDF)"));
    };

    // Connects an item of the File menu by its tag. An item that an edition has removed is not
    // found and is passed over, so the remaining commands still get connected.
    auto on = [this](int tag, auto slot) {
        if (QAction* a = item({100}, tag))
            connect(a, &QAction::triggered, this, slot);
    };
    on(103, &LumControl::openFile);
    on(105, &LumControl::loadEBook);
    on(106, &LumControl::loaddrillText);
    on(107, &LumControl::loadComprehensionTestStory);
    on(112, &LumControl::saveAs);
    on(113, &LumControl::closeMenu);
    if (QAction* paste = item({200}, 204)) {
        connect(paste, &QAction::triggered, this, &LumControl::paste);
        // Offered only while the clipboard holds text, for the key as for the menu.
        const auto offer = [this, paste] { paste->setEnabled(validateMenuItem(paste)); };
        // The paste action is the context of the connection, so the lambda can't run once that
        // action has been deleted.
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, paste, offer);
        // The clipboard signals only changes, so the state at start-up has to be asked for once by
        // hand.
        offer();
    }
    // The recent documents are the user's and change with every load: listed afresh each time.
    if (QAction* recent = item({100}, 104); recent && recent->menu()) {
        QMenu* menu = recent->menu();
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillRecentMenu(menu); });
        // Filled once now as well, so the submenu has its contents and the state of its clear item
        // before it is first opened.
        fillRecentMenu(menu);
    }

    // Files dropped on the reading window are loaded like those the desktop hands over.
    mWindow->setAcceptDrops(true);
    // From here on the window's events pass through eventFilter first, which is where the drops
    // are handled.
    mWindow->installEventFilter(this);
}

// Takes drags and drops of local files on the reading window. Returning true ends the handling of
// the event. Other events, and drags without a local file, go on to the base class and so to the
// window itself.
bool LumControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mWindow) {
        // Moves are accepted as well as the entry, since Qt asks again while the drag is over the
        // window. Both event classes derive from QDropEvent, so one cast serves the two.
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDropEvent*>(event);
            if (!localFiles(drag->mimeData()).isEmpty()) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            const QStringList files = localFiles(drop->mimeData());
            if (!files.isEmpty()) {
                drop->acceptProposedAction();
                // One text is shown at a time: of several dropped files only the first is loaded.
                // With a.txt and b.pdf dropped in that order, a.txt is opened and b.pdf is
                // ignored.
                applicationOpenFile(files.front().toStdString());
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

// Rebuilds the submenu around its fixed clear item: the old entries go, and the current paths are
// put in front of it in list order. Two paths give first, second, separator, "Clear Menu"; no
// paths leave "Clear Menu" alone and disabled.
void LumControl::fillRecentMenu(QMenu* menu)
{
    const QList<QAction*> old = menu->actions();
    QAction* clear = nullptr;
    for (QAction* a : old) {
        // Tag 1040 is the clear item from the menu tree. Entries and separators added below carry
        // no tag, so they read as 0 and are swept out by the next fill.
        if (MenuLayout::tagOf(a) == 1040) {
            clear = a;
            continue;
        }
        menu->removeAction(a);
        // Deletion waits for the event loop, so an action that is still delivering its signal
        // isn't destroyed under it.
        a->deleteLater();
    }
    const std::vector<std::string> paths = RecentDocuments::instance().recentDocuments();
    // When the clear item is absent this is null, and insertAction then appends at the end.
    QAction* before = clear;
    for (const std::string& path : paths) {
        auto* a = new QAction(QString::fromStdString(platform::fs::lastComponent(path)), menu);
        a->setToolTip(QString::fromStdString(path));
        a->setStatusTip(QString::fromStdString(path));
        // The path is captured by value, because the list it comes from is gone when the user
        // chooses the entry.
        connect(a, &QAction::triggered, this, [this, path] { openRecentDocument(path); });
        menu->insertAction(before, a);
    }
    if (clear) {
        if (!paths.empty())
            menu->insertSeparator(clear);
        clear->setEnabled(!paths.empty());
        // The clear item survives each fill, so its earlier connection is dropped first. Without
        // this, three fills would make one click clear the list three times.
        disconnect(clear, nullptr, this, nullptr);
        connect(clear, &QAction::triggered, this, &LumControl::clearRecentDocuments);
    }
}

void LumControl::setOpenPathChooser(std::function<QString()> chooser)
{
    mOpenPathChooser = std::move(chooser);
}

void LumControl::setDocumentsToOpen(std::vector<std::string> paths)
{
    // The paths are only kept here; nothing is opened by this call.
    mDocumentsToOpen = std::move(paths);
}

void LumControl::openFile()
{
    // With no chooser set the result is empty, which counts the same as a cancelled dialog.
    const QString chosen = mOpenPathChooser ? mOpenPathChooser() : QString();
    if (chosen.isEmpty())
        return;
    // The path is made absolute so that it doesn't depend on the working directory. Reading starts
    // at position 0, and the last argument marks the text as a recent document.
    mFileMenu->loadDocument(QFileInfo(chosen).absoluteFilePath().toStdString(), 0, true);
}

void LumControl::openRecentDocument(const std::string& path)
{
    mFileMenu->loadDocument(path, 0, true);
}

void LumControl::clearRecentDocuments()
{
    (void)RecentDocuments::instance().clearRecentDocuments(); // a failed save is told by the list
}

void LumControl::closeMenu()
{
    // Close acts on whichever window of the application is active, which may be a panel and not
    // the reading window. With none active it does nothing.
    if (QWidget* key = QApplication::activeWindow())
        key->close();
}

void LumControl::saveAs()
{
    // The argument is the suggested file name. An empty answer means that nothing is saved.
    const QString path = mSavePathChooser(QStringLiteral("Untitled.txt"));
    if (path.isEmpty())
        return;
    mFileMenu->saveAs(path.toStdString());
}

LoadEBooksPanel* LumControl::loadEBooksPanel()
{
    // The panel is made at first use and then kept, so later calls return the same one. The drill
    // text and story panels below work the same way.
    if (mLoadEBooksPanel == nullptr)
        mLoadEBooksPanel = new LoadEBooksPanel(mWindow);
    return mLoadEBooksPanel;
}

LoadDrillTextPanel* LumControl::loadDrillTextPanel()
{
    if (mLoadDrillTextPanel == nullptr)
        mLoadDrillTextPanel = new LoadDrillTextPanel(mWindow);
    return mLoadDrillTextPanel;
}

LoadCompTestStory* LumControl::loadCompTestStoryPanel()
{
    if (mLoadCompTestStory == nullptr)
        mLoadCompTestStory = new LoadCompTestStory(mWindow);
    return mLoadCompTestStory;
}

void LumControl::loadEBook()
{
    LoadEBooksPanel* panel = loadEBooksPanel();
    panel->initialize();
    panel->exec();
    panel->hide();
    // Starts as true, so a text is loaded only if filePath says outright that a choice was made.
    bool canceled = true;
    const std::string path = panel->filePath(canceled);
    if (!canceled)
        mFileMenu->loadPlainText(path);
}

void LumControl::loaddrillText()
{
    LoadDrillTextPanel* panel = loadDrillTextPanel();
    panel->initializeWithSetPref(PrefKeys::kLastDrillTextSetForLoading, PrefKeys::kLastDrillTextForLoading);
    panel->exec();
    const bool chosen = panel->result();
    panel->hide();
    if (chosen)
        mFileMenu->loadPlainText(panel->drillTextFileName());
}

void LumControl::loadComprehensionTestStory()
{
    MiscRec site;
    GlobalOptions::instance().getMiscValues(site);
    // The site's lockout is tested before the panel is fetched, so a locked-out user gets the
    // message and no panel is made. The record is read on each call.
    if (site.lockoutCompStories != 0) {
        LumAlert::errorMessage(ErrorKeys::kMiscFeature, 0, 1);
        return;
    }
    LoadCompTestStory* panel = loadCompTestStoryPanel();
    panel->initializeWithSetPref(PrefKeys::kLastCompTestSetForLoading, PrefKeys::kLastCompTestForLoading);
    panel->exec();
    const bool chosen = panel->result();
    panel->hide();
    if (chosen)
        mFileMenu->loadStory(panel->testStoryFileName());
}

void LumControl::paste()
{
    // Asked again although the menu item follows the clipboard, so a call that comes by another
    // way also stops here when there is nothing to paste.
    if (!ObjUtilsQt::validPasteBoardData())
        return;
    mFileMenu->paste(ObjUtilsQt::clipboardString());
}

bool LumControl::loadMaterialFromFileName(const std::string& path, std::int64_t position, bool isStory, bool isPDF)
{
    return mFileMenu->loadMaterialFromFileName(path, position, isStory, isPDF);
}

void LumControl::loadMaterialFromText(const std::string& text)
{
    mFileMenu->loadMaterialFromText(text);
}

bool LumControl::applicationOpenFile(const std::string& path)
{
    // Drops on the window come through here too, so both ways start at position 0 and enter the
    // recent documents. The result of the load goes back to the caller.
    return mFileMenu->loadDocument(path, 0, true);
}
