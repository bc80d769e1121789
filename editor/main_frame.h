#pragma once

#include <QMainWindow>
#include <QString>
#include <map>

#include "base/report.h"

class CChildView;
class QAction;
class QLabel;
class QToolBar;

// The top-level window: menu bar, accelerators, tool bar, status bar and the
// editing view filling the rest.  Every command goes to the view first, then
// to the frame, then to the application.
class CMainFrame : public QMainWindow {
    Q_OBJECT

  public:
    // With a batch file the view renders it while the window is built and the
    // window asks to close; batch_status() then tells how it went.
    explicit CMainFrame(const QString& batch_file = QString(), REPORT* messages = nullptr);

    CChildView* view() const { return view_; }
    QToolBar* tool_bar() const { return tool_bar_; }
    // The action that carries the command id, null when there is none.
    QAction* action(int id) const;
    int batch_status() const { return batch_status_; }

    // Sends the command along the route; false when nothing handles it.
    bool route_command(int id);
    // Undo and Redo name their steps and are enabled only with one to take;
    // the title marks unsaved work.
    void update_history_actions();

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    void create_actions();
    void create_menus();
    void create_tool_bar();
    void create_status_bar();
    bool on_command(int id);

    CChildView* view_;
    QToolBar* tool_bar_ = nullptr;
    std::map<int, QAction*> actions_;
    QString paint_problems_;
    int batch_status_ = -1;
};
