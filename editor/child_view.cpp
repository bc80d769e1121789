#include "editor/child_view.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cstdio>

#include "editor/background_loader.h"
#include "editor/canvas_painter.h"
#include "editor/logic/command_ids.h"
#include "editor/logic/template_trial.h"
#include "editor/logic/view_paint.h"
#include "editor/message_box_report.h"
#include "editor/message_translation.h"
#include "render/batch.h"
#include "render/console_progress.h"

// QT_LOGGING_RULES="tamlor.commands.debug=true" shows every command the view
// receives, whichever menu, button or key sent it.
Q_LOGGING_CATEGORY(commands_log, "tamlor.commands", QtWarningMsg)

namespace {

constexpr int kParamBarWidth = 200;
constexpr int kParamBarHeight = 14;
const char kParamProperty[] = "param";           // the parameter a bar edits
const char kControlIdProperty[] = "control_id";  // its control identifier

}  // namespace

CChildView::CChildView(QWidget* parent, REPORT* messages, const QString& template_path,
                       const QString& strings_path, bool batch)
    : QWidget(parent),
      own_messages_(messages ? nullptr : std::make_unique<MessageBoxReport>(this)),
      messages_(messages ? *messages : *own_messages_),
      template_path_(template_path),
      model_(*this, startup_reports_, QFile::encodeName(template_path).toStdString(),
             QFile::encodeName(strings_path).toStdString()) {
    // Paint covers every pixel, so nothing is erased first (no flicker).
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
    setMouseTracking(true);  // the status bar follows the mouse over the canvas
    register_commands();
    register_view_commands();
    create_key_editor();
    show_startup_reports(batch);
    model_.report = &messages_;
}

CChildView::~CChildView() = default;

void CChildView::show_startup_reports(bool batch) {
    if (!batch) {
        for (REPORT_ITEM& item :
             template_trial_problems(model_.doc.templates, template_path_.toStdString()))
            startup_reports_.items.push_back(std::move(item));
    }
    messages_.report_all(startup_reports_.items);
    startup_reports_.items.clear();
}

bool CChildView::on_command(int id) {
    qCDebug(commands_log) << "command" << id;
    auto handler = handlers_.find(id);
    if (handler == handlers_.end()) return false;
    handler->second();
    Q_EMIT history_changed();
    return true;
}

int CChildView::on_create(const QString& batch_file) {
    if (batch_file.isEmpty()) return -1;
    std::setvbuf(stdout, nullptr, _IONBF, 0);  // every progress text shows at once
    // Shown together at the end: a batch of many bad lines is one box.
    COLLECTING_REPORT problems;
    const BATCH_STATUS status =
        run_batch(model_.doc, batch_file.toStdString(), problems, CONSOLE_PROGRESS(stdout));
    messages_.report_all(problems.items);
    return static_cast<int>(status);
}

void CChildView::on_load_background() {
    const QString path = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                      tr("Bitmap files (*.bmp);;All files (*)"));
    if (path.isEmpty()) return;  // cancelled: the old background stays
    load_background(path);
}

void CChildView::load_background(const QString& path) {
    QString why;
    std::unique_ptr<IMAGE> picture = read_background(path, why);
    if (!picture) {  // the background shown so far stays
        messages_.report(path.toStdString(), 0, why.toStdString());
        return;
    }
    model_.set_background(std::move(picture));
    Q_EMIT zoom_changed();  // the canvas grows with a larger map
}

void CChildView::redraw() {
    repaint();
    Q_EMIT view_changed();
}

void CChildView::invalidate() {
    update();
    Q_EMIT view_changed();
}

void CChildView::build_param_bars(const std::vector<int>& positions) {
    remove_param_bars();
    const int right = width();
    for (int j = 0; j < static_cast<int>(positions.size()); ++j) {
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setGeometry(right - kParamBarWidth, kParamBarHeight * j, kParamBarWidth,
                         kParamBarHeight);
        bar->setProperty(kParamProperty, j);
        bar->setProperty(kControlIdProperty, kFirstParamBarId + j);
        bar->setFocusPolicy(Qt::NoFocus);  // keys stay with the view
        bar->setRange(0, VIEW_MODEL::kParamScale);
        bar->setSingleStep(1);
        bar->setPageStep(0);  // a click in the trough does not move the thumb
        bar->setValue(positions[j]);
        // Every step, page click, thumb move and release sets the parameter;
        // a drag of the thumb, from press to release, is one step.
        connect(bar, &QScrollBar::actionTriggered, this, [this, bar] { on_param_bar(bar); });
        connect(bar, &QScrollBar::sliderPressed, this, [this] { model_.param_press(); });
        connect(bar, &QScrollBar::sliderReleased, this, [this, bar] {
            model_.param_release(bar->property(kParamProperty).toInt(), bar->sliderPosition());
            Q_EMIT history_changed();
        });
        bar->show();
        param_bars_.push_back(bar);
    }
}

void CChildView::place_param_bars() {
    for (size_t j = 0; j < param_bars_.size(); ++j)
        param_bars_[j]->move(width() - kParamBarWidth, kParamBarHeight * static_cast<int>(j));
}

void CChildView::set_param_bar_positions(const std::vector<int>& positions) {
    for (size_t j = 0; j < param_bars_.size() && j < positions.size(); ++j)
        param_bars_[j]->setValue(positions[j]);
}

void CChildView::remove_param_bars() {
    for (QScrollBar* bar : param_bars_) delete bar;
    param_bars_.clear();
}

void CChildView::on_param_bar(QScrollBar* bar) {
    // The bar has already moved its thumb to where the action took it.
    model_.param_scroll(bar->property(kParamProperty).toInt(), bar->sliderPosition());
    Q_EMIT history_changed();
}

QAction* CChildView::accelerator_action(const QKeyEvent& key) const {
    const QKeyCombination pressed = key.keyCombination();
    const QKeyCombination plain(pressed.keyboardModifiers() & ~Qt::KeypadModifier, pressed.key());
    for (QAction* action : window()->findChildren<QAction*>()) {
        if (!action->isEnabled()) continue;
        for (const QKeySequence& sequence : action->shortcuts()) {
            if (sequence.count() == 1 && (sequence[0] == pressed || sequence[0] == plain))
                return action;
        }
    }
    return nullptr;
}

bool CChildView::event(QEvent* event) {
    // The accelerators act on the view first, also for keys the toolkit keeps
    // for itself (Tab moves the focus, Alt+letter opens a menu).
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (QAction* action = accelerator_action(*key)) {
            if (event->type() == QEvent::KeyPress) action->trigger();
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void CChildView::paintEvent(QPaintEvent*) {
    IMAGE picture;
    report_paint_errors(model_.paint(picture, width(), height()));
    QPainter painter(this);
    draw_canvas(painter, picture, model_.zoom, size());
    paint_handles(painter);
}

void CChildView::paint_handles(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    for (const HANDLE_MARK& h : handle_marks(model_.doc, model_.selected, model_.zoom)) {
        // A one-pixel outline adds a pixel to the right and below the rectangle
        // given, so this fills exactly left .. right - 1 and top .. bottom - 1.
        painter.drawEllipse(QRect(h.left, h.top, h.right - h.left - 1, h.bottom - h.top - 1));
        painter.drawLine(h.left, h.y, h.right - 1, h.y);
        painter.drawLine(h.x, h.top, h.x, h.bottom - 1);
    }
}

void CChildView::report_paint_errors(const std::vector<EVAL_ERROR>& errors) {
    QString text;
    for (const EVAL_ERROR& e : errors) {
        if (!text.isEmpty()) text += "; ";
        text += tr("Template %1: %2")
                    .arg(QString::fromStdString(e.template_name), translated_message(e.message));
    }
    if (text == paint_problems_) return;
    paint_problems_ = text;
    Q_EMIT paint_problems(text);
}

void CChildView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        pan_from_ = event->position().toPoint();
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    // The toolkit keeps sending moves and the release here until the button
    // is let go, also outside the view, so a drag always ends.
    model_.press(event->position().toPoint().x(), event->position().toPoint().y());
}

void CChildView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (pan_from_) {
        const QPoint way = at - *pan_from_;
        pan_from_ = at;
        scroll_view_to(model_.zoom.scroll_x() - way.x(), model_.zoom.scroll_y() - way.y());
    } else {
        model_.move(at.x(), at.y());
    }
    const PNT canvas = model_.zoom.to_canvas(at.x(), at.y());
    Q_EMIT cursor_moved(canvas.x, canvas.y);
}

void CChildView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        pan_from_.reset();
        setCursor(Qt::ArrowCursor);
        return;
    }
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    model_.release();
    Q_EMIT history_changed();
}
