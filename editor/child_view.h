#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/report.h"
#include "editor/logic/current_file.h"
#include "editor/logic/view_host.h"
#include "editor/logic/view_model.h"

class EditDlg;
class QScrollBar;
class RenderDlg;

// The editing view: owns the document (through its VIEW_MODEL), turns paint,
// mouse, parameter-bar and command events into the model's calls and paints
// what the model draws.  Commands reach on_command first.
class CChildView : public QWidget, public VIEW_HOST {
    Q_OBJECT

  public:
    // Reads the template and string files (by default template.set and
    // strlng.ini in the current folder); problems go to messages (message
    // boxes when null), the start-up ones once the document is built.  With
    // batch true (the editor renders a batch file and ends), templates are
    // not tried at start-up: the render reports what it meets.
    explicit CChildView(QWidget* parent = nullptr, REPORT* messages = nullptr,
                        const QString& template_path = QStringLiteral("template.set"),
                        const QString& strings_path = QStringLiteral("strlng.ini"),
                        bool batch = false);
    ~CChildView() override;

    VIEW_MODEL& model() { return model_; }
    const VIEW_MODEL& model() const { return model_; }
    REPORT& messages() { return messages_; }
    SEQUENCE_DOCUMENT& document() { return model_.doc; }

    // Runs after the window is built: with a batch file, renders every
    // sequence it names (progress on standard output, messages to the
    // message sink) and returns the batch's status; -1 when there is none.
    int on_create(const QString& batch_file);

    // The view's command handlers; false when it has none for the id.
    bool on_command(int id);
    bool handles(int id) const { return handlers_.count(id) > 0; }

    // Loads a bitmap as the background (any format the image reader knows).
    // A file that is refused (see read_background) is reported and leaves
    // the background as it was.
    void load_background(const QString& path);

    const std::vector<QScrollBar*>& param_bars() const { return param_bars_; }
    EditDlg* key_editor() const { return key_editor_; }
    RenderDlg* briefing_dialog() const { return briefing_dialog_; }
    const QTimer& playback_timer() const { return playback_timer_; }

    // Scrolls so that the zoomed canvas' screen pixel (x, y) lies at the
    // view's top-left corner, as far as the canvas reaches.
    void scroll_view_to(int x, int y);
    // Zooms to a step of kZoomPercents about the view's middle.
    void set_zoom_step(int step);
    // The room the view has without scroll bars: the window holding it.
    QSize window_area() const;

    // Saves the sequence: into the current file without a dialog once there
    // is one, otherwise (and always with save_as) asking for a name; false
    // when cancelled or the file could not be written.
    bool save_sequence(bool save_as = false);
    // The sequence file loaded or last saved; empty when none.
    QString current_file() const;
    // Whether the keyframes changed since the last save or load.
    bool has_unsaved_changes() { return model_.unsaved_changes(); }
    // Before the document is replaced or the editor closes: with unsaved
    // changes, asks whether to save them.  True when the caller may go on
    // (saved, discarded, or nothing to lose); false when the author
    // cancelled or the save failed.
    bool settle_unsaved_work();
    // Loads a sequence file after settling unsaved work; problems in one box.
    void open_sequence(const QString& path);
    // Empties the shapes and keyframes after settling unsaved work.
    void new_sequence();
    // Closing while a briefing renders: asks whether to cancel it.  True when
    // no render runs; false otherwise (on yes the render is cancelled and
    // the window closes once it has stopped).
    bool end_render_to_close();
    bool rendering() const { return render_progress_ != nullptr; }

    // VIEW_HOST
    void redraw() override;
    void invalidate() override;
    void build_param_bars(const std::vector<int>& positions) override;
    void set_param_bar_positions(const std::vector<int>& positions) override;
    void remove_param_bars() override;
    void show_key_editor(const KEY_EDITOR& editor) override;
    void start_playback_timer() override;
    void stop_playback_timer() override;

  Q_SIGNALS:
    // The template errors of the last paint, as one status-bar text (empty: none).
    void paint_problems(const QString& text);
    // A command's outcome for the status bar.
    void status_message(const QString& text);
    void key_editor_shown(bool visible);
    // What the view shows may have changed: a repaint was asked for, or the
    // keyframe editor was given the selection and the current frame.
    void view_changed();
    // A command, a drag or a bar may have taken a step: what Undo and Redo
    // offer and the unsaved mark may have changed.
    void history_changed();
    // The current file changed (empty: none): loaded, saved or new.
    void current_file_changed(const QString& path);
    // The zoom, the scroll or the canvas' size changed.
    void zoom_changed();
    // The mouse points at this canvas position; cursor_left: it left the view.
    void cursor_moved(double x, double y);
    void cursor_left();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void register_commands();
    // Zoom and onion skin.
    void register_view_commands();
    // After a zoom or scroll command: repaints and tells when it changed.
    void zoom_moved(bool changed);
    void create_key_editor();
    void on_load_background();
    // Puts the selected shape on the system clipboard; false with none.
    bool copy_to_clipboard();
    void on_paste();
    void on_add_form();
    void on_delete_form();
    void on_width();
    void on_colour();
    void on_alpha();
    void on_add_keyframe();
    void on_delete_keyframe();
    void on_move_keyframe();
    void on_dialog_editor();
    void on_load_sequence();
    // Loads path in place of the document; the current file follows.
    void take_sequence(const QString& path);
    // The save dialog, offering the given name.
    ASK_SAVE_NAME ask_save_name();
    void on_create_briefing();
    void render_briefing_files(const QString& folder, int p1, int p2, int p3);
    void show_trouble();
    QString sequence_filter();
    void on_param_bar(QScrollBar* bar);
    // Keeps the parameter bars at the view's top-right corner, where scroll
    // bars coming and going move it.
    void place_param_bars();
    void paint_handles(class QPainter& painter);
    void show_startup_reports(bool batch);
    class QAction* accelerator_action(const class QKeyEvent& key) const;
    void report_paint_errors(const std::vector<EVAL_ERROR>& errors);

    std::unique_ptr<REPORT> own_messages_;
    REPORT& messages_;
    COLLECTING_REPORT startup_reports_;  // gathered while the document is built
    QString template_path_;
    VIEW_MODEL model_;
    CURRENT_FILE current_file_{model_};
    std::map<int, std::function<void()>> handlers_;
    std::vector<QScrollBar*> param_bars_;
    QString paint_problems_;
    EditDlg* key_editor_ = nullptr;
    RenderDlg* briefing_dialog_ = nullptr;
    QTimer playback_timer_;
    class QProgressDialog* render_progress_ = nullptr;  // while a briefing renders
    bool close_after_render_ = false;
    std::optional<QPoint> pan_from_;  // while the middle button drags the canvas
    int wheel_turn_ = 0;  // Ctrl+wheel turned towards the next zoom step, in 1/8 degrees
};
