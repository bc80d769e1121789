/*
 * Builds the editor's main window around a CChildView. The constructor creates actions from the
 * command table and accelerators, then the menus, tool bar, status bar and timeline dock, all of
 * which reach the view. Every action triggers route_command, which offers the id to the view first
 * and only then to the window's own on_command, which handles exit, About and the bar toggles. The
 * undo and redo texts, the title's modified mark and the recent-files menu are refreshed from the
 * view's signals. Closing, drops and the status-tip pane consult the view. A batch run
 * (batch_status_ >= 0) queues a close and skips the unsaved-work question.
 */
#include "editor/main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>

#include "editor/child_view.h"
#include "editor/command_table.h"
#include "editor/dialogs/about_dlg.h"
#include "editor/dialogs/edit_dlg.h"
#include "editor/keyboard_indicators.h"
#include "editor/logic/command_ids.h"
#include "editor/recent_files.h"
#include "editor/string_table.h"
#include "editor/timeline_dock.h"
#include "editor/view_scroller.h"
#include "editor/view_status.h"

namespace {

QString data_file(const QString& folder, const QString& name) {
    // An empty folder leaves the bare name, which then resolves against the current directory.
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

}  // namespace

CMainFrame::CMainFrame(const QString& batch_file, REPORT* messages, const QString& data_folder)
    : template_path_(QFileInfo(data_file(data_folder, "template.set")).absoluteFilePath()),
      view_(new CChildView(this, messages, data_file(data_folder, "template.set"),
                           data_file(data_folder, "strlng.ini"), !batch_file.isEmpty())) {
    // An empty file name gives the plain title with the [*] placeholder for the modified mark.
    update_title(QString());
    setAcceptDrops(true);
    setWindowIcon(QIcon(":/icons/app.png"));
    setCentralWidget(new ViewScroller(view_, this));
    // Must run before the menus, tool bar, status bar and timeline, because those look their
    // actions up by id through action().
    create_actions();
    create_menus();
    create_tool_bar();
    create_status_bar();
    create_timeline();
    setFocusProxy(view_);  // the accelerators act on the view
    view_->setFocus();
    // Leaves 520 pixels of height for the canvas, plus the timeline's preferred height.
    resize(800, 520 + timeline_->sizeHint().height());  // the canvas whole above the timeline
    connect(view_, &CChildView::history_changed, this, &CMainFrame::update_history_actions);
    // A changed file renews the title and adds the file to the recent list, then rebuilds the menu
    // from the list remember_recent_file returns. It also refreshes the history actions, which
    // carry the modified mark.
    connect(view_, &CChildView::current_file_changed, this, [this](const QString& file) {
        update_title(file);
        if (!file.isEmpty()) fill_recent_menu(remember_recent_file(file));
        update_history_actions();
    });
    update_history_actions();
    // on_create returns a negative status for an interactive session. Otherwise the close is
    // queued rather than called, so it does not run inside the constructor, and closeEvent then
    // skips the unsaved-work question.
    batch_status_ = view_->on_create(batch_file);
    if (batch_status_ >= 0) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

namespace {

// A menu text as a tool tip shows it: without the key label after the tab
// and without the mnemonic marks ("&&" stays one "&").
QString menu_label(const QString& text) {
    // Example: "Save &as...\tCtrl+Shift+S" becomes "Save as...", and "A&&B" becomes "A&B". A
    // trailing "&" is kept, since no character follows it.
    const QString label = text.section('\t', 0, 0);
    QString out;
    for (qsizetype i = 0; i < label.size(); ++i) {
        if (label[i] == '&' && i + 1 < label.size()) ++i;
        out += label[i];
    }
    return out;
}

}  // namespace

QAction* CMainFrame::action(int id) const {
    auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : found->second;
}

void CMainFrame::create_actions() {
    // Several accelerators may share an id, and all of them become shortcuts of the one action.
    std::map<int, QList<QKeySequence>> keys;
    for (const ACCELERATOR& a : accelerators()) keys[a.id].append(QKeySequence(a.key));
    for (const COMMAND_ENTRY& entry : command_entries()) {
        auto* action = new QAction(this);
        action->setData(entry.id);
        if (entry.text) action->setText(tr(entry.text));
        // The first line of the string is the status-bar prompt and the last line, when there are
        // two or more, is the tool tip. An empty string still splits into one part, so the tool
        // tip falls back to the menu text.
        const QString prompt = load_string(entry.id);
        const QStringList parts = prompt.split('\n');
        if (!prompt.isEmpty()) action->setStatusTip(parts.front());
        if (parts.size() > 1) {
            action->setToolTip(parts.back());
        } else if (entry.text) {
            // Qt's own tool tip would repeat the key label after the tab.
            action->setToolTip(menu_label(action->text()));
        }
        if (entry.icon) action->setIcon(QIcon(QString(":/icons/%1.png").arg(entry.icon)));
        // operator[] yields an empty list for a command without accelerators, which leaves the
        // action without a shortcut.
        action->setShortcuts(keys[entry.id]);
        action->setShortcutContext(Qt::WindowShortcut);
        // Commands marked inert start disabled.
        action->setEnabled(!entry.inert);
        addAction(action);  // its keys work without a menu item or button too
        const int id = entry.id;
        connect(action, &QAction::triggered, this, [this, id] { route_command(id); });
        actions_[id] = action;
    }
    action(ID_VIEW_TOOLBAR)->setCheckable(true);
    action(ID_VIEW_STATUS_BAR)->setCheckable(true);
    // Checked (the button pressed) exactly while the keyframe editor shows,
    // also when the command found nothing to do or the dialog was closed.
    QAction* key_editor = action(ID_VIEW_DIALOG_EDITOR);
    key_editor->setCheckable(true);
    // Connected after the route_command slot from the loop, so it runs after the command. The
    // check mark therefore shows the editor's visibility as the command left it.
    connect(key_editor, &QAction::triggered, this,
            [this, key_editor] { key_editor->setChecked(view_->key_editor()->isVisible()); });
    connect(view_, &CChildView::key_editor_shown, key_editor, &QAction::setChecked);
    QAction* onion_skin = action(ID_VIEW_ONION_SKIN);
    onion_skin->setCheckable(true);
    connect(onion_skin, &QAction::triggered, this,
            [this, onion_skin] { onion_skin->setChecked(view_->model().onion_skin); });
}

void CMainFrame::create_menus() {
    for (const MENU_ENTRY& entry : menu_entries()) {
        QMenu* menu = menuBar()->addMenu(tr(entry.title));
        for (int id : entry.ids) {
            // The id ID_FILE_RECENT_MENU stands for a submenu, and 0 stands for a separator.
            if (id == ID_FILE_RECENT_MENU) {
                recent_menu_ = menu->addMenu(tr("&Recent sequences"));
                // fill_recent_menu does nothing while recent_menu_ is null, so the list is only
                // filled once the submenu exists.
                fill_recent_menu(load_recent_files());
            } else if (id == 0) {
                menu->addSeparator();
            } else {
                menu->addAction(action(id));
            }
        }
    }
}

void CMainFrame::create_tool_bar() {
    tool_bar_ = new QToolBar(this);
    tool_bar_->setObjectName("tool_bar");
    tool_bar_->setIconSize(QSize(16, 15));
    tool_bar_->setMovable(true);
    tool_bar_->setFloatable(true);
    tool_bar_->setAllowedAreas(Qt::AllToolBarAreas);
    tool_bar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (int id : tool_bar_ids()) {
        if (id == 0) {
            tool_bar_->addSeparator();
        } else {
            tool_bar_->addAction(action(id));
        }
    }
    addToolBar(Qt::TopToolBarArea, tool_bar_);
    // The menu item's check mark follows the bar, also when it is closed
    // while floating.
    connect(tool_bar_, &QToolBar::visibilityChanged, this,
            [this] { action(ID_VIEW_TOOLBAR)->setChecked(!tool_bar_->isHidden()); });
    // The bar starts shown, so its menu item starts checked.
    action(ID_VIEW_TOOLBAR)->setChecked(true);
}

void CMainFrame::create_timeline() {
    timeline_ = new TimelineDock(*view_, this);
    addDockWidget(Qt::BottomDockWidgetArea, timeline_);
    // The menu item's check mark follows the dock, also when it is closed
    // while floating.
    QAction* shown = action(ID_VIEW_TIMELINE);
    shown->setCheckable(true);
    shown->setChecked(true);
    // Tied to the action, not the window: the dock still reports being hidden
    // while the window is destroyed, when the window is no longer a CMainFrame.
    QDockWidget* dock = timeline_;
    // With the action as context, the connection ends when the action is destroyed.
    connect(dock, &QDockWidget::visibilityChanged, shown,
            [dock, shown] { shown->setChecked(!dock->isHidden()); });
}

void CMainFrame::create_status_bar() {
    // Said once: which set the shapes come from, when several could.
    statusBar()->showMessage(tr("Templates: %1").arg(QDir::toNativeSeparators(template_path_)));
    for (QLabel* pane : make_keyboard_indicators(this)) statusBar()->addPermanentWidget(pane);
    add_view_status_panes(*statusBar(), *view_);
    action(ID_VIEW_STATUS_BAR)->setChecked(true);
    connect(view_, &CChildView::status_message, this,
            [this](const QString& text) { statusBar()->showMessage(text); });
    connect(view_, &CChildView::paint_problems, this, [this](const QString& text) {
        // The problems are kept so that event() can show them again when a menu prompt ends.
        paint_problems_ = text;
        statusBar()->showMessage(text.isEmpty() ? load_string(IDS_IDLE_MESSAGE) : text);
    });
}

namespace {

// The names of the author's steps as the model records them, listed here for
// the translations.
[[maybe_unused]] const char* const kStepNames[] = {
    QT_TRANSLATE_NOOP("UndoStep", "Move point"),
    QT_TRANSLATE_NOOP("UndoStep", "Move shape"),
    QT_TRANSLATE_NOOP("UndoStep", "Set parameter"),
    QT_TRANSLATE_NOOP("UndoStep", "Add form"),
    QT_TRANSLATE_NOOP("UndoStep", "Delete form"),
    QT_TRANSLATE_NOOP("UndoStep", "Copy form"),
    QT_TRANSLATE_NOOP("UndoStep", "Set width"),
    QT_TRANSLATE_NOOP("UndoStep", "Set colour"),
    QT_TRANSLATE_NOOP("UndoStep", "Set alpha"),
    QT_TRANSLATE_NOOP("UndoStep", "Add keyframe"),
    QT_TRANSLATE_NOOP("UndoStep", "Delete keyframe"),
    QT_TRANSLATE_NOOP("UndoStep", "Move keyframe"),
    QT_TRANSLATE_NOOP("UndoStep", "Paste"),
    QT_TRANSLATE_NOOP("UndoStep", "Cut"),
};

QString step_name(const std::string& name) {
    // Uses the same "UndoStep" context as kStepNames. Qt returns a name that has no translation
    // unchanged.
    return QCoreApplication::translate("UndoStep", name.c_str());
}

}  // namespace

void CMainFrame::update_history_actions() {
    VIEW_MODEL& model = view_->model();
    QAction* undo = action(ID_EDIT_UNDO);
    QAction* redo = action(ID_EDIT_REDO);
    const std::string undo_name = model.undo_name();
    const std::string redo_name = model.redo_name();
    // An empty name means there is nothing to undo or redo, so the action is disabled.
    undo->setEnabled(!undo_name.empty());
    redo->setEnabled(!redo_name.empty());
    undo->setText(undo_name.empty() ? tr("&Undo\tCtrl+Z")
                                    : tr("&Undo %1\tCtrl+Z").arg(step_name(undo_name)));
    redo->setText(redo_name.empty() ? tr("&Redo\tCtrl+Y")
                                    : tr("&Redo %1\tCtrl+Y").arg(step_name(redo_name)));
    // Drives the [*] placeholder in the title.
    setWindowModified(view_->has_unsaved_changes());
}

bool CMainFrame::route_command(int id) {
    // Short-circuits: the window handles an id only when the view declined it.
    return view_->on_command(id) || on_command(id);
}

bool CMainFrame::on_command(int id) {
    switch (id) {
        case ID_APP_EXIT:
            close();
            return true;
        case ID_APP_ABOUT:  // the application's command
            CAboutDlg(this, template_path_).exec();
            return true;
        case ID_VIEW_TOOLBAR:
            // Toggles the bar and sets the check mark directly from the new state.
            tool_bar_->setHidden(!tool_bar_->isHidden());
            action(ID_VIEW_TOOLBAR)->setChecked(!tool_bar_->isHidden());
            return true;
        case ID_VIEW_TIMELINE:
            timeline_->setHidden(!timeline_->isHidden());
            action(ID_VIEW_TIMELINE)->setChecked(!timeline_->isHidden());
            return true;
        case ID_VIEW_STATUS_BAR:
            statusBar()->setHidden(!statusBar()->isHidden());
            action(ID_VIEW_STATUS_BAR)->setChecked(!statusBar()->isHidden());
            return true;
        default:
            return false;
    }
}

bool CMainFrame::event(QEvent* event) {
    // With no prompt to show, the message pane says "Ready" (or what went
    // wrong in the last paint).
    if (event->type() == QEvent::StatusTip) {
        // An empty tip arrives when the pointer leaves an item that has a prompt. Returning true
        // keeps QMainWindow from handling the event itself.
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (tip.isEmpty()) {
            statusBar()->showMessage(paint_problems_.isEmpty() ? load_string(IDS_IDLE_MESSAGE)
                                                               : paint_problems_);
        } else {
            statusBar()->showMessage(tip);
        }
        return true;
    }
    return QMainWindow::event(event);
}

// Work not yet saved is not lost on a stray click: the author is asked
// first.  A batch run never asks.
void CMainFrame::closeEvent(QCloseEvent* event) {
    // In an interactive session a pending render must end first, and settle_unsaved_work is asked
    // only when it did. If either refuses, the window stays open.
    if (batch_status_ < 0 && (!view_->end_render_to_close() || !view_->settle_unsaved_work())) {
        event->ignore();
        return;
    }
    // The keyframe editor is hidden before the window closes.
    view_->key_editor()->hide();
    QMainWindow::closeEvent(event);
}

void CMainFrame::focusInEvent(QFocusEvent* event) {
    QMainWindow::focusInEvent(event);
    // Focus given to the window is passed on to the view.
    view_->setFocus();
}

void CMainFrame::update_title(const QString& file) {
    // Example: "/maps/a.kfs" gives "a.kfs[*] - " followed by the trimmed title.
    setWindowFilePath(file);
    // An own title wins over the file path, so the name is put in by hand.
    const QString title = load_string(IDS_MAIN_TITLE);
    setWindowTitle(file.isEmpty()
                       ? title + QStringLiteral("[*]")
                       : QFileInfo(file).fileName() + QStringLiteral("[*] - ") + title.trimmed());
}

void CMainFrame::fill_recent_menu(const QStringList& files) {
    if (!recent_menu_) return;
    recent_menu_->clear();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        // "&&" keeps an "&" in a name from becoming a mnemonic.
        QString label = QDir::toNativeSeparators(path);
        label.replace('&', QStringLiteral("&&"));
        // Entries are numbered from 1, and that digit becomes the item's mnemonic.
        QAction* item = recent_menu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(label));
        connect(item, &QAction::triggered, this, [this, path] { open_recent(path); });
    }
    // An empty list leaves the submenu disabled.
    recent_menu_->setEnabled(!files.isEmpty());
}

void CMainFrame::open_recent(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        fill_recent_menu(forget_recent_file(path));
        view_->messages().report(
            QFile::encodeName(path).toStdString(), 0,
            tr("The file no longer exists; it was taken off the recent sequences.").toStdString());
        return;
    }
    view_->open_sequence(path);
}

namespace {

// The first local file a drag carries, empty when none.
QString dragged_file(const QMimeData* data) {
    // Null mime data or a drag without URLs carries no file.
    if (!data || !data->hasUrls()) return QString();
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return QString();
}

bool is_sequence_file(const QString& path) {
    // The suffix after the last dot is compared without regard to case, so "A.KFS" counts as a
    // sequence.
    return QFileInfo(path).suffix().compare(QStringLiteral("kfs"), Qt::CaseInsensitive) == 0;
}

}  // namespace

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Drags are refused in a batch run and while rendering. Without this acceptance no drop is
    // delivered.
    if (batch_status_ < 0 && !view_->rendering() && !dragged_file(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QString path = dragged_file(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    open_dropped(path);
}

void CMainFrame::open_dropped(const QString& path) {
    // Any file that is not a .kfs is tried as a background picture.
    if (is_sequence_file(path)) {
        view_->open_sequence(path);
    } else {
        view_->load_background(path);
    }
    // Loading may change the undo history and the modified mark, so the actions are refreshed.
    update_history_actions();
}
