#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "animation/frame_animator.h"
#include "animation/sequence_document.h"
#include "animation/sequence_file.h"
#include "base/image.h"
#include "editor/logic/history.h"
#include "editor/logic/key_editor.h"
#include "editor/logic/onion_skin.h"
#include "editor/logic/view_host.h"
#include "editor/logic/view_zoom.h"
#include "shapes/evaluation_errors.h"

// The editing view's document and rules, without any window: what a press,
// a move, a release, a parameter bar and each command do to the document,
// and which repaints and bar changes they ask of the host.
class VIEW_MODEL {
  public:
    // (drag_anchor_x, drag_anchor_y) at this pair means no whole-shape drag.
    static constexpr int kNoAnchor = 0xFFFF;
    // A press within this distance of a control point grabs it; it is also the
    // radius of the handle drawn on the point.
    static constexpr double kGrabRadius = 8.0;
    // Points read from a sequence file can lie anywhere; one this far away
    // or farther is out of every reach, and its handle is drawn here, since
    // its own coordinates would overflow a pixel's int.
    static constexpr double kFarAway = 1e9;
    // Parameter bars run over 0 ... kParamScale for values 0 ... 1.
    static constexpr int kParamScale = 1000;

    SEQUENCE_DOCUMENT doc;
    // The editing session: the selected shape (-1: none), the frame edits
    // are stored at, and the playback's own animator.
    int selected = 0;
    int current_frame = 0;
    int saved_selected = 0;
    REPORT* report;  // where the session's file and template problems go
    int drag_point = -1;
    // A whole-shape drag's last mouse position, in canvas coordinates.
    double drag_anchor_x = kNoAnchor;
    double drag_anchor_y = kNoAnchor;
    int bars_shape = -1;
    int bar_count = 0;  // parameter bars the host shows now
    std::unique_ptr<IMAGE> background;
    KEY_EDITOR key_editor;
    HISTORY history;
    // How the view shows the canvas; the host keeps its view size current.
    VIEW_ZOOM zoom;
    // Whether the view shows the selected shape at its keyframes before and
    // after the current frame.
    bool onion_skin = false;

    // Reads the template and string files (reports go to report).
    VIEW_MODEL(VIEW_HOST& host, REPORT& report, const std::string& template_path = "template.set",
               const std::string& strings_path = "strlng.ini");

    bool playing() const { return playing_; }
    // The selected shape, or null when none is (no shapes, or playback runs).
    FSHAPE* selected_shape();
    const FSHAPE* selected_shape() const;

    // Mouse editing, in screen pixels of the view: a press grabs a control
    // point within kGrabRadius on screen, and positions become canvas
    // coordinates through the zoom.
    void press(int x, int y);
    void move(int x, int y);
    void release();
    bool dragging() const {
        return drag_point >= 0 || drag_anchor_x != kNoAnchor || drag_anchor_y != kNoAnchor;
    }
    // Parameter bar j was moved or released at position (0 ... kParamScale).
    // A move between param_press and param_release belongs to one step; one
    // on its own (a click on an arrow) is a step of its own.
    void param_scroll(int j, int position);
    void param_press();
    void param_release(int j, int position);

    // Undo and redo: each puts the document back as it was before / after the
    // step, and the selection and current frame of that moment.  They end a
    // running playback first.  False when there was no step to take.
    bool undo();
    bool redo();
    // The names of the steps undo and redo would take; empty when none.
    std::string undo_name() const;
    std::string redo_name() const;

    // Stores the selected shape into its keyframe at the current frame, when
    // it has one there.
    void commit_key();
    // Brings the parameter bars and the keyframe editor in line with the
    // selection and the current frame.
    void sync_view();

    // Shape commands; the dialogs have been answered.  add_form, delete_form
    // and copy_form end a running playback first.
    void add_form(const std::string& template_name);
    // Deletes the selected shape with its keyframes when confirmed.
    void delete_form(bool confirmed);
    void copy_form();
    // The clipboard: copy_text is the selected shape as sequence-file text
    // (its TEMPLATE line and its keyframes as shape 0; one keyframe at frame
    // 0 holding its state when it has none), empty with no shape selected.
    // cut removes the selected shape without asking (one step; the caller
    // took its text first).  paste_text appends the shapes of sequence-file
    // text with their keyframes, selects the first and poses them at the
    // current frame; text that holds no shape, or names a template the set
    // lacks, changes nothing, and the answer says why.
    std::string copy_text() const;
    bool cut();
    struct PASTED {
        enum class PROBLEM { none, no_sequence, missing_template } problem = PROBLEM::none;
        std::string template_name;  // the missing one
    };
    PASTED paste_text(const std::string& text);
    // ID_SHAPE_NEXT: selects the next shape, wrapping around.
    void shape_next();
    void set_width(int width);
    void set_colour(int colour);
    void set_alpha(double alpha);

    // Keyframe commands, with the frame numbers the dialogs gave.  False when
    // the frame is taken (add, move's target) or holds no keyframe (delete,
    // move's source): the author is told.
    bool add_keyframe(int number);
    bool delete_keyframe(int number);
    bool move_keyframe(int from_frame, int to_frame);
    void next_keyframe();
    void previous_keyframe();
    // Whether the selected shape's keyframes can be edited now: no playback,
    // and the shape has keyframes.
    bool can_edit_keys() const;

    // Playback: animate builds the animator and starts the timer; each tick
    // poses the next frame, and the tick after the last frame ends playback.
    void animate();
    void tick();
    // Ends a running playback where it stands.
    void stop();

    // The keyframe editor's controls.  typed_frame: the author typed text
    // into the frame box; a number there moves the editor to that frame.
    void typed_frame(const std::string& text);
    void slider_page(bool towards_end);
    void slider_dragged(int position);
    void slider_move_finished(int position);

    // The timeline.  select_shape selects shape i as Tab does; go_to stands
    // the editor at a frame as the keyframe editor's slider does, every shape
    // posed there; move_shape_keyframe moves shape i's keyframe standing on
    // it, by the rules of Edit keyframe (false: refused, the author is told),
    // then stands at its new frame.  Each ends a running playback first.
    void select_shape(int i);
    void go_to(int frame);
    bool move_shape_keyframe(int i, int from_frame, int to_frame);

    // Sequence files.  Both tell `report` of problems (a load's together); load
    // ends a running playback first and replaces the document even when the
    // file breaks off (what was read stays).
    bool save_sequence(const std::string& path);
    bool load_sequence(const std::string& path);
    // How the last load_sequence went (refused: nothing changed).
    SEQUENCE_READ last_read = SEQUENCE_READ::read;
    // Empties the shapes and keyframes (templates, strings and background
    // stay) and starts a new history.
    void new_sequence();
    // Whether the keyframes differ from those last saved or loaded (what a
    // save would write has changed).
    bool unsaved_changes();
    // Replaces the background (null: none), which may grow the canvas, and
    // repaints.
    void set_background(std::unique_ptr<IMAGE> picture);

    // Paints the part of the canvas a view of the given size shows at the
    // zoom (zoom.visible_part(), at the canvas' resolution): the background,
    // the onion skin's ghosts, then every shape.  Template errors do not
    // stop it; they are returned.
    std::vector<EVAL_ERROR> paint(IMAGE& picture, int width, int height);
    // What the onion skin shows now: nothing while it is off, while
    // playback runs or with no shape selected.
    std::vector<GHOST> ghosts() const;

  private:
    // What one step changes of a shape, noted while the step is taken.
    enum class CHANGE_KIND { change, removal, addition };
    struct PENDING_STEP {
        STEP step;
        std::vector<CHANGE_KIND> kinds;
    };

    VIEW_HOST& host_;
    bool playing_ = false;
    std::unique_ptr<FRAME_ANIMATOR> animator_;  // built when playback starts
    std::optional<PENDING_STEP> pending_;       // the step being taken (a drag)

    // Recording the author's steps: begin_step notes where the author
    // stands; note_change and note_removal keep shape i before the edit,
    // note_addition marks shape i as added by it; end_step records what the
    // shapes became and keeps the step unless it changed nothing.
    void begin_step(std::string name);
    void note_change(int i);
    void note_removal(int i);
    void note_addition(int i);
    void end_step();
    VIEW_STATE view_state() const;
    // Removes the selected shape as one step; the next shape is selected.
    void remove_selected(const char* step_name);
    // Sets an attribute of the selected shape as one step, stored into its
    // keyframe at the current frame.
    void set_attribute(const char* step_name, const std::function<void(FSHAPE&)>& set);
    // Moves to the selected shape's next (forward) or previous keyframe.
    void step_to_keyframe(bool forward);
    // Goes where the author stood at a step's side, showing the shapes of
    // the step as that side has them.
    void show_step_side(const STEP& step, bool after);

    void end_playback();
    void sync_param_bars();
    void sync_key_editor();
    // Writes key_editor.frame into the frame box; a changed text is shown
    // with show_frame_text.
    void write_frame_field();
    void show_frame_text(const std::string& text);
    // Stands the editor at frame: every shape posed there, the bars and the
    // keyframe editor following; text is what the frame box shows.
    void go_to_frame(int frame, const std::string& text);
    std::vector<int> param_positions(const FSHAPE& shape) const;
};

// Parameter j of a shape as its bar shows it: value x 1000, truncated.
int param_bar_position(const FSHAPE& shape, int j);
