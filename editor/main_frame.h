#pragma once

#include <QMainWindow>
#include <QString>
#include <map>

#include "base/report.h"

class CChildView;
class QAction;
class QLabel;
class QMenu;
class QToolBar;
class TimelineDock;

// The top-level window: menu bar, accelerators, tool bar, status bar and the
// editing view filling the rest.  Every command goes to the view first, then
// to the frame, then to the application.
class CMainFrame : public QMainWindow {
    Q_OBJECT

  public:
    // With a batch file the view renders it while the window is built and the
    // window asks to close; batch_status() then tells how it went.
    // template.set and strlng.ini are read from data_folder (empty: the
    // current folder).
    explicit CMainFrame(const QString& batch_file = QString(), REPORT* messages = nullptr,
                        const QString& data_folder = QString());

    CChildView* view() const { return view_; }
    QToolBar* tool_bar() const { return tool_bar_; }
    TimelineDock* timeline() const { return timeline_; }
    // The action that carries the command id, null when there is none.
    QAction* action(int id) const;
    int batch_status() const { return batch_status_; }
    // The template set in use, as an absolute path.
    const QString& template_path() const { return template_path_; }
    QMenu* recent_menu() const { return recent_menu_; }
    // Opens a sequence from File > Recent sequences: a file that has gone is
    // taken off the list, and the author told.
    void open_recent(const QString& path);
    // What a file dropped on the window does: a .kfs file is loaded after
    // settling unsaved work, anything else is tried as the background.
    void open_dropped(const QString& path);

    // Sends the command along the route; false when nothing handles it.
    bool route_command(int id);
    // Undo and Redo name their steps and are enabled only with one to take;
    // the title marks unsaved work.
    void update_history_actions();

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // A sequence file dropped on the window is loaded; a picture becomes the
    // background.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void create_actions();
    void create_menus();
    void create_tool_bar();
    void create_status_bar();
    void create_timeline();
    bool on_command(int id);
    // The title names the current file, if any, before the editor's name.
    void update_title(const QString& file);
    void fill_recent_menu(const QStringList& files);

    QString template_path_;
    CChildView* view_;
    QMenu* recent_menu_ = nullptr;
    QToolBar* tool_bar_ = nullptr;
    TimelineDock* timeline_ = nullptr;
    std::map<int, QAction*> actions_;
    QString paint_problems_;
    int batch_status_ = -1;
};
