// The view's command handlers: each asks what it needs through its dialog and
// hands the answer to the editing rules.
#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <algorithm>
#include <utility>

#include "animation/sequence_file.h"
#include "editor/child_view.h"
#include "editor/dialogs/edit_dlg.h"
#include "editor/dialogs/keyframe_dialogs.h"
#include "editor/dialogs/keyframe_slider.h"
#include "editor/dialogs/render_dlg.h"
#include "editor/dialogs/shape_dialogs.h"
#include "editor/logic/command_ids.h"
#include "editor/render_lock.h"
#include "render/batch.h"
#include "render/briefing.h"

namespace {

// create_key_editor sets this as the playback timer's interval, and each timeout then calls the
// model's tick once.
constexpr int kPlaybackInterval = 33;  // milliseconds: about 30 frames per second

// Shapes on the clipboard, as sequence-file text; the same text goes as plain
// text for other programs.
const QString kSequenceMimeType = QStringLiteral("application/x-tamlor-sequence");

// Turns a Qt path into the local 8-bit encoding that QFile uses for file names. current_file and
// ask_save_name undo it with QFile::decodeName, so std::string paths passed to the file and the
// renderer round-trip unchanged.
std::string file_path(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Colours are held as red + 256 green + 65536 blue.
QColor to_qcolor(int colour) {
    return QColor(colour & 255, (colour >> 8) & 255, (colour >> 16) & 255);
}

// This is the inverse of to_qcolor, and QColor components stay within 0..255, so the three bytes
// never overlap. Red 0x56, green 0x34 and blue 0x12 give back 0x123456. The dialog colour's alpha
// is not kept.
int from_qcolor(const QColor& colour) {
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

}  // namespace

// Fills handlers_ so that each command id maps to a lambda that calls the matching action on this
// view or its model. The lambdas capture this, so the table must not outlive the view.
void CChildView::register_commands() {
    handlers_[ID_FILE_NEW_SEQUENCE] = [this] { new_sequence(); };
    handlers_[ID_FILE_SAVE_SEQUENCE] = [this] { save_sequence(); };
    handlers_[ID_FILE_SAVE_SEQUENCE_AS] = [this] { save_sequence(true); };
    handlers_[ID_FILE_LOAD_SEQUENCE] = [this] { on_load_sequence(); };
    handlers_[ID_FILE_LOAD_BACKGROUND] = [this] { on_load_background(); };
    handlers_[ID_EDIT_UNDO] = [this] { model_.undo(); };
    handlers_[ID_EDIT_REDO] = [this] { model_.redo(); };
    // The model cuts only after the copy succeeded. When copy_text is empty, the clipboard and the
    // document are both left as they were.
    handlers_[ID_EDIT_CUT] = [this] {
        if (copy_to_clipboard()) model_.cut();
    };
    handlers_[ID_EDIT_COPY] = [this] { copy_to_clipboard(); };
    handlers_[ID_EDIT_PASTE] = [this] { on_paste(); };
    handlers_[ID_EDIT_ADD_FORM] = [this] { on_add_form(); };
    handlers_[ID_EDIT_DELETE_FORM] = [this] { on_delete_form(); };
    handlers_[ID_EDIT_COPY_FORM] = [this] { model_.copy_form(); };
    handlers_[ID_SHAPE_NEXT] = [this] { model_.shape_next(); };
    handlers_[ID_SHAPE_WIDTH] = [this] { on_width(); };
    handlers_[ID_SHAPE_COLOUR] = [this] { on_colour(); };
    handlers_[ID_SHAPE_ALPHA] = [this] { on_alpha(); };
    handlers_[ID_ANIMATION_ADD_KEYFRAME] = [this] { on_add_keyframe(); };
    handlers_[ID_ANIMATION_DELETE_KEYFRAME] = [this] { on_delete_keyframe(); };
    handlers_[ID_ANIMATION_EDIT_KEYFRAME] = [this] { on_move_keyframe(); };
    handlers_[ID_ANIMATION_NEXT_KEYFRAME] = [this] { model_.next_keyframe(); };
    handlers_[ID_ANIMATION_PREVIOUS_KEYFRAME] = [this] { model_.previous_keyframe(); };
    handlers_[ID_VIEW_DIALOG_EDITOR] = [this] { on_dialog_editor(); };
    handlers_[ID_ANIMATION_ANIMATE] = [this] { model_.animate(); };
    handlers_[ID_ANIMATION_STOP] = [this] { model_.stop(); };
    handlers_[ID_ANIMATION_CREATE_BRIEFING] = [this] { on_create_briefing(); };
}

// Wires the playback timer, the key editor and the briefing dialog. on_dialog_editor and
// on_create_briefing dereference key_editor_ and briefing_dialog_ without a check, so this must
// run first. show_key_editor tolerates key_editor_ still being null.
void CChildView::create_key_editor() {
    playback_timer_.setInterval(kPlaybackInterval);
    playback_timer_.setTimerType(Qt::PreciseTimer);  // a coarse one drifts up to 5 % early
    // Playback only ticks between start_playback_timer and stop_playback_timer.
    connect(&playback_timer_, &QTimer::timeout, this, [this] { model_.tick(); });

    key_editor_ = new EditDlg(this);
    // Buttons in the key editor send command ids, which take the same on_command path as other
    // commands.
    connect(key_editor_, &EditDlg::command, this, [this](int id) { on_command(id); });
    connect(key_editor_, &EditDlg::frame_typed, this,
            [this](const QString& text) { model_.typed_frame(text.toStdString()); });
    connect(key_editor_, &EditDlg::shown_changed, this, &CChildView::key_editor_shown);
    KeyframeSlider* slider = key_editor_->slider();
    // The slider's direction reaches the model as a bool: false for left and true for right.
    connect(slider, &KeyframeSlider::page_left, this, [this] { model_.slider_page(false); });
    connect(slider, &KeyframeSlider::page_right, this, [this] { model_.slider_page(true); });
    connect(slider, &KeyframeSlider::thumb_dragged, this,
            [this](int position) { model_.slider_dragged(position); });
    // thumb_dragged reports every position during a drag, while move_finished reads the slider's
    // value once, when the move ends.
    connect(slider, &KeyframeSlider::move_finished, this,
            [this, slider] { model_.slider_move_finished(slider->value()); });

    // Created once with the document's frames and then run again for each briefing in
    // on_create_briefing.
    briefing_dialog_ = new RenderDlg(model_.doc.frames, this);
}

// The dialog is updated only if it exists, but view_changed is emitted every time.
void CChildView::show_key_editor(const KEY_EDITOR& editor) {
    if (key_editor_) key_editor_->show_state(editor);
    Q_EMIT view_changed();
}

void CChildView::start_playback_timer() {
    playback_timer_.start();
}

void CChildView::stop_playback_timer() {
    playback_timer_.stop();
}

// This is the modal notice shown when the model refuses to add, delete or move a keyframe.
void CChildView::show_trouble() {
    TrblDlg(this).exec();
}

// Puts the model's copy text on the clipboard under the private MIME type and as plain text. It
// returns false and leaves the clipboard untouched when there is nothing to copy. The clipboard
// takes ownership of the QMimeData.
bool CChildView::copy_to_clipboard() {
    const std::string text = model_.copy_text();
    if (text.empty()) return false;
    auto* data = new QMimeData;
    data->setData(kSequenceMimeType, QByteArray::fromStdString(text));
    data->setText(QString::fromStdString(text));
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

void CChildView::on_paste() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return;
    // The private format is preferred when present. Otherwise plain text is tried, so sequence
    // text copied from another program can still be pasted.
    const std::string text = data->hasFormat(kSequenceMimeType)
                                 ? data->data(kSequenceMimeType).toStdString()
                                 : data->text().toStdString();
    // paste_text makes the decision. Only its two problems are turned into a status message, and
    // any other outcome is silent here.
    const VIEW_MODEL::PASTED pasted = model_.paste_text(text);
    using PROBLEM = VIEW_MODEL::PASTED::PROBLEM;
    if (pasted.problem == PROBLEM::no_sequence) {
        Q_EMIT status_message(
            tr("The clipboard holds no shapes of a sequence; nothing was pasted"));
    } else if (pasted.problem == PROBLEM::missing_template) {
        Q_EMIT status_message(
            tr("The template \"%1\" of the pasted shapes is not in template.set; nothing was "
               "pasted")
                .arg(QString::fromStdString(pasted.template_name)));
    }
}

void CChildView::on_add_form() {
    model_.stop();  // the dialog and the new shape meet a still picture
    AddShpDlg dialog(this);
    model_.doc.templates.list_names(dialog.names);
    // An accepted dialog with chosen below 0 means no template name was picked, so nothing is
    // added.
    if (dialog.exec() == QDialog::Rejected || dialog.chosen < 0) return;
    model_.add_form(dialog.names[dialog.chosen]);
}

void CChildView::on_delete_form() {
    // With no shapes there is nothing to delete, so no question is asked.
    if (model_.doc.shape_count() == 0) return;
    model_.stop();  // the question is about the selected shape
    DelShpDlg dialog(this);
    // Any answer other than Rejected goes to the model as true, and the model decides what to do
    // with either value.
    model_.delete_form(dialog.exec() != QDialog::Rejected);
}

// The width, colour and alpha handlers share one pattern. Each needs a selected shape, opens its
// dialog on that shape's current value and sends the new value only on Accepted.
void CChildView::on_width() {
    const FSHAPE* shape = model_.selected_shape();
    if (!shape) return;
    WidthDlg dialog(shape->get_width(), this);
    if (dialog.exec() == QDialog::Accepted) model_.set_width(dialog.width);
}

void CChildView::on_colour() {
    const FSHAPE* shape = model_.selected_shape();
    if (!shape) return;
    QColorDialog dialog(to_qcolor(shape->get_colour()), this);
    // The colour is converted at both ends: packed int to QColor for the dialog, and back for the
    // model.
    if (dialog.exec() == QDialog::Accepted) model_.set_colour(from_qcolor(dialog.selectedColor()));
}

void CChildView::on_alpha() {
    const FSHAPE* shape = model_.selected_shape();
    if (!shape) return;
    AlphaDlg dialog(shape->get_alpha(), this);
    if (dialog.exec() == QDialog::Accepted) model_.set_alpha(dialog.alpha);
}

// The dialog starts at the current frame. A false result from the model means the keyframe was not
// added, and the trouble notice appears.
void CChildView::on_add_keyframe() {
    if (!model_.selected_shape()) return;
    AddDial dialog(this);
    dialog.number = model_.current_frame;
    if (dialog.exec() == QDialog::Rejected) return;
    if (!model_.add_keyframe(dialog.number)) show_trouble();
}

void CChildView::on_delete_keyframe() {
    // Deleting a keyframe needs only some shape to exist, whereas adding and moving need a
    // selected shape.
    if (model_.doc.shape_count() == 0) return;
    CDelDlg dialog(this);
    dialog.number = model_.current_frame;
    if (dialog.exec() == QDialog::Rejected) return;
    if (!model_.delete_keyframe(dialog.number)) show_trouble();
}

void CChildView::on_move_keyframe() {
    if (!model_.selected_shape()) return;
    MoveDlg dialog(this);
    // Both frames start at the current frame, so accepting the dialog unchanged asks the model to
    // move a keyframe onto its own frame.
    dialog.from_frame = dialog.to_frame = model_.current_frame;
    if (dialog.exec() == QDialog::Rejected) return;
    if (!model_.move_keyframe(dialog.from_frame, dialog.to_frame)) show_trouble();
}

void CChildView::on_dialog_editor() {
    // The key editor is toggled only when the model allows key editing. The model is then asked to
    // sync the view after the change.
    if (!model_.can_edit_keys()) return;
    key_editor_->setVisible(!key_editor_->isVisible());
    model_.sync_view();
}

QString CChildView::sequence_filter() {
    // The label comes from the strings table under FILETYPE_ID, followed by " (*.kfs)".
    return QString::fromStdString(model_.doc.strings.lookup("FILETYPE_ID")) + " (*.kfs)";
}

// Returns the callback that current_file_ calls when it needs a file name. preset is the name to
// offer, and an empty preset offers none. The callback gives nullopt when the dialog is cancelled
// or yields no file. It captures this, so it must not outlive the view.
ASK_SAVE_NAME CChildView::ask_save_name() {
    return [this](const std::string& preset) -> std::optional<std::string> {
        QFileDialog dialog(this, QString(), QString(), sequence_filter());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix("kfs");  // asks before replacing an existing file
        // preset is in the local 8-bit encoding produced by file_path, so it is decoded the same
        // way before the dialog shows it.
        if (!preset.empty()) dialog.selectFile(QFile::decodeName(preset.c_str()));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return file_path(dialog.selectedFiles().constFirst());
    };
}

// current_file_ receives the name callback and decides for itself whether to ask. The file name is
// announced only after a successful save.
bool CChildView::save_sequence(bool save_as) {
    const bool saved = current_file_.save(save_as, ask_save_name());
    if (saved) Q_EMIT current_file_changed(current_file());
    return saved;
}

QString CChildView::current_file() const {
    return QFile::decodeName(current_file_.path().c_str());
}

// Returns false when the author cancels, and each caller then abandons its new, load or open. In
// ask_unsaved, any result other than Save or Discard, such as closing the box, counts as cancel.
bool CChildView::settle_unsaved_work() {
    model_.stop();  // the question is about a still picture
    const auto ask_unsaved = [this] {
        QMessageBox question(QMessageBox::Question, window()->windowTitle(),
                             tr("The animation has changes that are not saved. Save them?"),
                             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
        question.setDefaultButton(QMessageBox::Save);
        switch (question.exec()) {
            case QMessageBox::Save:
                return UNSAVED_ANSWER::save;
            case QMessageBox::Discard:
                return UNSAVED_ANSWER::discard;
            default:
                return UNSAVED_ANSWER::cancel;
        }
    };
    // The state is taken before settling, so current_file_changed is emitted only when this call
    // turned unsaved work into saved or discarded work.
    const bool had_unsaved_work = has_unsaved_changes();
    const bool go_on = current_file_.settle(ask_unsaved, ask_save_name());
    if (had_unsaved_work && !has_unsaved_changes()) Q_EMIT current_file_changed(current_file());
    return go_on;
}

void CChildView::new_sequence() {
    if (!settle_unsaved_work()) return;
    // The document is cleared only after unsaved work was settled, and an empty QString announces
    // that no file is open.
    current_file_.clear();
    Q_EMIT current_file_changed(QString());
}

void CChildView::take_sequence(const QString& path) {
    current_file_.load(file_path(path));
    // A read the model refused leaves the previous file name unannounced.
    if (model_.last_read != SEQUENCE_READ::refused) Q_EMIT current_file_changed(current_file());
}

void CChildView::on_load_sequence() {
    model_.stop();
    if (!settle_unsaved_work()) return;
    // The filter also offers All Files, so sequences with another extension can be opened.
    QFileDialog dialog(this, QString(), QString(),
                       sequence_filter() + ";;" + tr("All Files") + " (*)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("kfs");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    take_sequence(dialog.selectedFiles().constFirst());
}

void CChildView::open_sequence(const QString& path) {
    model_.stop();
    if (!settle_unsaved_work()) return;
    take_sequence(path);
}

void CChildView::on_create_briefing() {
    // No briefing is made while playing or when the document has no frames.
    if (model_.playing() || model_.doc.frames.size() == 0) return;
    if (briefing_dialog_->exec() == QDialog::Rejected) return;
    const RenderDlg& d = *briefing_dialog_;
    render_briefing_files(d.path, static_cast<int>(d.part1), static_cast<int>(d.part2),
                          static_cast<int>(d.part3));
}

// Renders with a progress window that keeps the editor painted and can cancel
// the run; the outcome goes to the status bar, file errors to message boxes.
void CChildView::render_briefing_files(const QString& folder, int p1, int p2, int p3) {
    // The folder is trimmed first. An empty path writes into the current directory and makes no
    // folders. make_folders reports its failures through messages_, and a failure ends the run
    // before any window appears.
    const std::string path = file_path(folder.trimmed());
    if (!path.empty() && !make_folders(path, messages_)) return;
    // A range of 0 to 0 shows a busy bar until the renderer reports a total. With auto close and
    // auto reset off, reaching the maximum neither hides nor resets the window, so wasCanceled can
    // still be read afterwards.
    QProgressDialog progress(tr("Precalculating animation ..."), tr("Cancel"), 0, 0, this);
    progress.setWindowTitle(tr("Create briefing"));
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.show();
    RenderLock lock(progress);
    // Set for the length of the run so that end_render_to_close can tell a render is going and
    // cancel it. It is cleared before any close is queued.
    render_progress_ = &progress;
    COLLECTING_REPORT problems;
    int frames = 0;
    const bool written = render_briefing(
        model_.doc, path, p1, p2, p3, problems, [&progress, &frames](int done, int total) {
            // A total of kFramesNotKnown leaves the bar busy. Otherwise the total is kept for the
            // status message, and the maximum is held at 1 or more so that a total of 0 does not
            // return the bar to busy mode. processEvents keeps the editor painted and the Cancel
            // button live, and returning false asks the renderer to stop.
            if (total != kFramesNotKnown) {
                frames = total;
                progress.setMaximum(std::max(total, 1));
                progress.setValue(done);
                progress.setLabelText(tr("Frame %1 of %2").arg(done).arg(total));
            }
            QCoreApplication::processEvents();
            return !progress.wasCanceled();
        });
    render_progress_ = nullptr;
    // The author asked to close while it ran: the window goes once this returns.
    if (std::exchange(close_after_render_, false))
        QMetaObject::invokeMethod(window(), &QWidget::close, Qt::QueuedConnection);
    // Read while the window is still open, so that only a cancel made during the run counts.
    const bool cancelled = progress.wasCanceled();
    progress.close();

    if (written) {
        // A written run names the folder: the current directory when the path is empty, otherwise
        // the typed folder made absolute with native separators. frames stays 0 if the renderer
        // never reported a total.
        const QString where = QDir::toNativeSeparators(
            QFileInfo(path.empty() ? QDir::currentPath() : folder.trimmed()).absoluteFilePath());
        // Two counts, each in its own plural form: "60 frames", "in 1 part".
        const int parts = briefing_part_count(p1, p2, p3, frames);
        Q_EMIT status_message(
            tr("Briefing written to %1: %2 %3")
                .arg(where, tr("%n frames", nullptr, frames), tr("in %n parts", nullptr, parts)));
    } else if (cancelled) {
        Q_EMIT status_message(tr("Briefing cancelled; its files were removed"));
        return;
    }
    // Problems are reported after a success or after a failure that was not a cancel. A cancelled
    // run returns above, so its collected problems are not shown.
    messages_.report_all(problems.items);
}

// Returns true only when no render is running, so the close can go ahead. Otherwise it always
// refuses the close for now. On Yes it cancels the render and sets close_after_render_, and
// render_briefing_files then queues the close once the render has unwound.
bool CChildView::end_render_to_close() {
    if (!render_progress_) return true;
    QMessageBox question(QMessageBox::Question, window()->windowTitle(),
                         tr("A briefing is being created. Cancel it and close?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() == QMessageBox::Yes && render_progress_) {
        close_after_render_ = true;
        render_progress_->cancel();
    }
    return false;
}
