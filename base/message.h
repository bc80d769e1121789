#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What went wrong, as a kind and its arguments (file and template names,
// numbers, the reason behind it) rather than as a finished sentence.  The
// console programs print each kind's English text, which message_text.cpp
// holds for every kind and which never changes (scripts read it); a window
// shows the kind in its user's language with the same arguments filled in.
// "%1" in a text stands for the first argument, "%2" for the second, ...
enum class MESSAGE_KIND : int {
    none,          // no message (no problem)
    plain,         // "%1": a text made elsewhere (the preview tool's, or one a window
                   // already wrote in its own language); shown as it is
    system_error,  // the system's reason for the errno value %1

    // Why a file cannot be read or written.
    is_folder,              // "is a folder, not a regular file"
    is_named_pipe,          // "is a named pipe, not a regular file"
    is_socket,              // "is a socket, not a regular file"
    is_character_device,    // "is a character device, not a regular file"
    is_block_device,        // "is a block device, not a regular file"
    is_special_file,        // "is a special file, not a regular file"
    file_read_only,         // "the file is read-only"
    link_target_read_only,  // the file a link leads to (%1) is read-only
    folder_not_writable,    // the folder %1 refuses the new file
    nothing_written,        // a file put in place before anything was written to it

    // The fixed texts of the template language's error kinds, in ERROR_KIND order.
    stack_underflow,
    type_mismatch,
    undefined_function,
    integer_expected,
    double_expected,
    path_begin_unexpected,
    path_end_unexpected,
    three_nums_unexpected,
    number_out_of_range,
    path_without_extent,
    path_too_long,
    unknown_error,  // an error kind without a text of its own
    // The fuller texts some raisers give.
    undefined_function_called,  // %1: the word
    no_output_path,             // a drawing word without a target
    close_without_open,         // ")" without "("
    paths_too_large,            // %1 elements held, the limit %2
    slot_name_beyond_limit,     // %1: the name, %2: the most slots
    tick_count_out_of_range,    // %1: the most ticks
    ticks_without_length,
    polydraw_too_long,        // %1: the most elements
    polytrans_without_width,  // POLYTRANS
    index_without_slots,      // %1: the word, %2: what (an index_* kind), %3: the number given
    index_out_of_range,       // the same, and %4: the highest allowed
    index_slot,               // what an index stands for: "slot",
    index_link_to,            // "link to slot",
    index_link_from,          // "link from slot",
    index_kind,               // "kind"
    font_not_found,  // %1: the face; the text word draws nothing (the rest of the shape draws)

    // template.set and strlng.ini.
    cannot_load_template_file,  // %1: why
    template_file_not_text,     // %1: the first line holding a zero byte
    template_file_empty,
    no_template_found,
    too_many_templates,         // %1: the template, %2: the most templates
    too_many_template_slots,    // %1: the template, %2: its slots, %3: all slots, %4: the most
    template_without_name,      // a TEMPLATE line with no name in template.set
    bad_slot_counts,            // %1: the template, %2: the counts as written, %3: the most slots
    error_in_slot_definitions,  // %1: the template, %2: the error kind, %3: the error
    error_in_template_code,     // the same
    cannot_load_string_file,    // %1: why

    // The outline guard: outlines too costly to draw.
    outline_too_many_points,  // %1: the points, %2: the most
    outline_edges_overlap,    // %1: the most pairs
    outline_stacked_edges,    // %1: the edges, %2: the most
    shape_draws_nothing,      // %1: why

    // Sequence files.
    cannot_open_sequence,         // %1: why
    cannot_read_sequence,         // %1: why
    not_a_sequence_line,          // neither a TEMPLATE line nor a keyframe line
    shape_without_template_name,  // a TEMPLATE line with no name in a sequence
    template_not_in_set,          // %1: the template
    keyframe_shape_undeclared,    // %1: the shape, %2: the shapes declared
    keyframe_frame_out_of_range,  // %1: the frame, %2: the last allowed
    keyframe_value_not_finite,    // %1: the shape, %2: the frame, %3: the value (a value_* kind)
    value_alpha,                  // "alpha"
    value_x_of_slot,              // %1: the slot
    value_y_of_slot,              // %1: the slot
    keyframe_line_cut_short,      // %1: the shape, %2: the frame, %3: numbers held, %4: needed
    line_after_blank_unread,      // %1: the line
    lines_after_blank_unread,     // %1: how many, from line %2 to line %3
    more_line_problems,           // %1: lines not listed, %2: lines listed
    sequence_slots_too_many,      // %1: the slots, %2: the most
    animation_too_large,          // %1: its size (an animation_size_* kind), %2: values, %3: most
    animation_size_even,          // %1 frames, %2 shapes, %3 slots each
    animation_size_mixed,         // %1 frames, %2 shapes, %3 slots in all
    sequence_not_loaded,          // %1: why
    cannot_save_sequence,         // %1: why

    // Rendering and batch runs.
    rendering_cancelled,
    nothing_rendered,  // %1: why
    no_frames_to_render,
    template_error_while_rendering,  // %1: the template, %2: the error
    folder_in_use,                   // another program writes into the output folder
    cannot_write_briefing,           // %1: why the folder cannot be locked
    cannot_create_file,              // %1: why
    cannot_write_file,               // %1: why
    part_too_large,                  // %1: the part, %2: the most bytes, %3: the frame
    cannot_create_folder,            // %1: why
    cannot_create_parent_folder,     // %1: the parent that failed, %2: why
    cannot_open_batch_file,          // %1: the batch file, %2: why
    bad_batch_line,                  // %1: the line, leading blanks removed
    cannot_read_batch_file,          // %1: why

    // The editor's trial of every template at start-up.
    template_error_when_drawn,  // %1: the template, %2: the error

    count  // not a kind: how many there are
};

class MESSAGE;

// One argument of a message: a text (a file or template name, a word, a line
// as written, a number already written out), a whole number, or another
// message (the reason behind it).
class MESSAGE_ARG {
  public:
    MESSAGE_ARG(std::string text) : text_(std::move(text)) {}
    MESSAGE_ARG(std::string_view text) : text_(text) {}
    MESSAGE_ARG(const char* text) : text_(text) {}
    template <std::integral T>
    MESSAGE_ARG(T number) : number_(static_cast<long long>(number)), is_number_(true) {}
    MESSAGE_ARG(MESSAGE message);

    bool is_number() const { return is_number_; }
    bool is_message() const { return message_ != nullptr; }
    const std::string& text() const { return text_; }
    long long number() const { return number_; }
    const MESSAGE& message() const { return *message_; }  // only when is_message()

  private:
    std::string text_;
    long long number_ = 0;
    bool is_number_ = false;
    std::shared_ptr<const MESSAGE> message_;
};

class MESSAGE {
  public:
    MESSAGE() = default;
    MESSAGE(MESSAGE_KIND kind, std::vector<MESSAGE_ARG> args = {})
        : kind_(kind), args_(std::move(args)) {}

    MESSAGE_KIND kind() const { return kind_; }
    const std::vector<MESSAGE_ARG>& args() const { return args_; }
    bool empty() const { return kind_ == MESSAGE_KIND::none; }

    // The English text, exactly as the console programs print it.
    std::string text() const;

  private:
    MESSAGE_KIND kind_ = MESSAGE_KIND::none;
    std::vector<MESSAGE_ARG> args_;
};

inline MESSAGE_ARG::MESSAGE_ARG(MESSAGE message)
    : message_(std::make_shared<const MESSAGE>(std::move(message))) {}

// The system's reason for errno_value, as a message.
inline MESSAGE errno_message(int errno_value) {
    return MESSAGE(MESSAGE_KIND::system_error, {errno_value});
}

// The English text of a kind with its "%1"... left in; null for none and
// system_error, which have none.
const char* english_format(MESSAGE_KIND kind);
