// Every message's English text, in one table: what the console programs
// print.  Scripts read these texts, so a change here changes what they see.
#include <cstddef>

#include "base/message.h"
#include "base/text.h"

namespace {

// One row per kind: the English format with %1 to %9 placeholders, and optionally a singular
// variant.
struct ENGLISH {
    MESSAGE_KIND kind;
    const char* text;
    // The text for a count of exactly 1 where English says it otherwise,
    // and which argument counts.
    const char* one = nullptr;
    // The argument position, counted from 1, that decides the singular. For
    // keyframe_shape_undeclared it is 2, so the arguments (5, 1) read "only 1 shape is declared".
    int counted = 0;
};

using enum MESSAGE_KIND;

// In the order of MESSAGE_KIND.
// clang-format off
constexpr ENGLISH kEnglish[] = {
    {none, nullptr},
    {plain, "%1"},
    {system_error, nullptr},

    {is_folder, "is a folder, not a regular file"},
    {is_named_pipe, "is a named pipe, not a regular file"},
    {is_socket, "is a socket, not a regular file"},
    {is_character_device, "is a character device, not a regular file"},
    {is_block_device, "is a block device, not a regular file"},
    {is_special_file, "is a special file, not a regular file"},
    {file_read_only, "the file is read-only"},
    {link_target_read_only, "the file it links to, %1, is read-only"},
    {folder_not_writable, "the folder %1 is not writable"},
    {nothing_written, "nothing was written"},

    {stack_underflow, "Stack underflow"},
    {type_mismatch, "Type mismatch"},
    {undefined_function, "Undefined function"},
    {integer_expected, "Integer expected"},
    {double_expected, "Double expected"},
    {path_begin_unexpected, "Path begin unexpected"},
    {path_end_unexpected, "Path end unexpected"},
    {three_nums_unexpected, "Three nums unexpected"},
    {number_out_of_range, "Number out of range"},
    {path_without_extent, "Path without extent"},
    {path_too_long, "Path too long"},
    {unknown_error, "Unknown error"},
    {undefined_function_called, "Undefined function called: %1"},
    {no_output_path, "No output path to draw on"},
    {close_without_open, "\")\" without a matching \"(\""},
    {paths_too_large, "the paths of one evaluation would hold %1 elements; the limit is %2"},
    {slot_name_beyond_limit, "%1: a template has at most %2 slots"},
    {tick_count_out_of_range, "TICKSCNUM: the tick count must be 1..%1"},
    {ticks_without_length, "TICKSCNUM: the path has no length to put ticks on"},
    {polydraw_too_long, "POLYDRAW: the path would grow beyond %1 elements"},
    {polytrans_without_width, "POLYTRANS: the path has no width to map onto the segment"},
    {index_without_slots, "%1: %2 %3 given, but there are no control points to rewrite"},
    {index_out_of_range, "%1: %2 %3 is outside 0..%4"},
    {index_slot, "slot"},
    {index_link_to, "link to slot"},
    {index_link_from, "link from slot"},
    {index_kind, "kind"},
    {font_not_found, "no font found for the face \"%1\"; its text is not drawn"},

    {cannot_load_template_file, "Error loading template file: %1"},
    {template_file_not_text, "not a text file (line %1 holds a zero byte): no template read"},
    {template_file_empty, "the file is empty: no template found"},
    {no_template_found, "no template found (a template begins with a line \"TEMPLATE name\")"},
    {too_many_templates,
     "template \"%1\": the file holds more than %2 templates, the most one template file may "
     "have; this one and the rest of the file are not read"},
    {too_many_template_slots,
     "template \"%1\": its %2 slots bring the templates to %3 slots together, more than the %4 "
     "one template file may have; this one and the rest of the file are not read"},
    {template_without_name, "TEMPLATE line without a name; template skipped"},
    {bad_slot_counts,
     "template \"%1\": bad slot counts %2 (need 0 <= points <= slots <= %3); template skipped"},
    {error_in_slot_definitions, "template \"%1\": error %2 in its slot definitions: %3"},
    {error_in_template_code, "template \"%1\": error %2 in its code: %3"},
    {cannot_load_string_file, "Error loading string file: %1"},

    {outline_too_many_points,
     "the outline flattens to some %1 points, more than the %2 a shape may have"},
    {outline_edges_overlap, "the outline's edges overlap in more than %1 pairs"},
    {outline_stacked_edges,
     "the outline has %1 edges lying on one another, more than the %2 a shape may have"},
    {shape_draws_nothing, "%1; the shape draws nothing"},

    {cannot_open_sequence, "cannot open sequence file: %1"},
    {cannot_read_sequence, "cannot read sequence file: %1"},
    {not_a_sequence_line,
     "neither a TEMPLATE line nor a keyframe line (which begins with its shape number); line "
     "skipped"},
    {shape_without_template_name, "TEMPLATE line without a name; its shape draws nothing"},
    {template_not_in_set, "template \"%1\" is not in template.set; its shape draws nothing"},
    {keyframe_shape_undeclared,
     "keyframe of shape %1, but only %2 shapes are declared above it; line skipped",
     "keyframe of shape %1, but only %2 shape is declared above it; line skipped", 2},
    {keyframe_frame_out_of_range, "keyframe at frame %1, outside 0 to %2; line skipped"},
    {keyframe_value_not_finite,
     "keyframe of shape %1 at frame %2: %3 is not a finite number; line skipped"},
    {value_alpha, "alpha"},
    {value_x_of_slot, "the x of slot %1"},
    {value_y_of_slot, "the y of slot %1"},
    {keyframe_line_cut_short,
     "the file ends in the middle of this line: the keyframe of shape %1 at frame %2 holds %3 of "
     "its %4 numbers, and the missing ones repeat its last"},
    {line_after_blank_unread, "a blank line ends the sequence here: line %1 after it was not read"},
    {lines_after_blank_unread,
     "a blank line ends the sequence here: %1 lines after it, from line %2 to line %3, were not "
     "read"},
    {more_line_problems, "%1 more lines had problems; only the first %2 were listed"},
    {sequence_slots_too_many, "the shapes have %1 slots together; the limit is %2"},
    {animation_too_large,
     "the animation is too large to precalculate: %1 need %2 frame values (each slot and each "
     "shape's attributes in every frame); the limit is %3"},
    {animation_size_even, "%1 frames x %2 shapes x %3 slots"},
    {animation_size_mixed, "%1 frames x %2 shapes with %3 slots in all"},
    {sequence_not_loaded, "%1; sequence not loaded"},
    {cannot_save_sequence, "cannot save sequence: %1"},

    {rendering_cancelled, "rendering cancelled"},
    {nothing_rendered, "%1; nothing rendered"},
    {no_frames_to_render, "no frames to render: the last keyframe is frame 0"},
    {template_error_while_rendering, "template %1: %2"},
    {folder_in_use, "cannot write the briefing: another program is writing into this folder"},
    {cannot_write_briefing, "cannot write the briefing: %1"},
    {cannot_create_file, "cannot create file: %1"},
    {cannot_write_file, "cannot write file: %1"},
    {part_too_large,
     "cannot write file: part %1 would grow beyond %2 bytes at frame %3, more than its index can "
     "address; begin a new part at an earlier frame"},
    {cannot_create_folder, "cannot create the folder: %1"},
    {cannot_create_parent_folder, "cannot create the folder: %1: %2"},
    {cannot_open_batch_file, "Cannot open file: %1 (%2)"},
    {bad_batch_line, "Bad batchfile line:\n%1"},
    {cannot_read_batch_file, "cannot read file: %1"},

    {template_error_when_drawn, "template \"%1\": %2 (when drawn)"},
};
// clang-format on

constexpr bool in_kind_order() {
    // Checks at compile time that each row's kind equals its position and that there is one row
    // per kind. This lets entry index the table by the enum value directly.
    for (size_t i = 0; i < std::size(kEnglish); ++i)
        if (static_cast<size_t>(kEnglish[i].kind) != i) return false;
    return std::size(kEnglish) == static_cast<size_t>(MESSAGE_KIND::count);
}
// Adding a kind without its row, or a row out of order, stops the build here.
static_assert(in_kind_order(), "kEnglish lists every kind once, in the order of MESSAGE_KIND");

// An enum value beyond the table, such as count itself or a number cast in, falls back to row 0.
// That row is none, whose text is null.
const ENGLISH& entry(MESSAGE_KIND kind) {
    const auto i = static_cast<size_t>(kind);
    return kEnglish[i < std::size(kEnglish) ? i : 0];
}

// A nested message is rendered by its own text(), so its kind picks its own format. A number is
// written in decimal, and anything else is inserted as stored.
std::string argument_text(const MESSAGE_ARG& arg) {
    if (arg.is_message()) return arg.message().text();
    if (arg.is_number()) return std::to_string(arg.number());
    return arg.text();
}

}  // namespace

// Null for none, for system_error and for any value outside the table.
const char* english_format(MESSAGE_KIND kind) {
    return entry(kind).text;
}

std::string MESSAGE::text() const {
    const ENGLISH& english = entry(kind_);
    // system_error has no format and is handled first; without an argument it gives the reason for
    // errno value 0.
    if (kind_ == system_error) return system_reason(args_.empty() ? 0 : int(args_[0].number()));
    // Reached by none and by values outside the table, which read as an empty string.
    if (!english.text) return {};
    const char* format = english.text;
    // one is tested before counted is used, so a row with counted 0 never reads args_[-1]. A text
    // argument has number() 0 and so keeps the plural. When fewer arguments are given than counted
    // names, the plural is used as well.
    if (english.one && english.counted <= static_cast<int>(args_.size()) &&
        args_[english.counted - 1].number() == 1)
        format = english.one;
    // One pass, so that an argument holding "%2" stays as it is.
    std::string out;
    // For example, index_out_of_range with ("WORD", the index_slot message, 12, 7) gives "WORD:
    // slot 12 is outside 0..7".
    for (const char* c = format; *c; ++c) {
        // Only one digit is read, so "%10" is argument 1 followed by a literal 0.
        if (c[0] == '%' && c[1] >= '1' && c[1] <= '9') {
            const size_t i = static_cast<size_t>(c[1] - '1');
            // A placeholder with no argument behind it is dropped and leaves nothing in the text.
            if (i < args_.size()) out += argument_text(args_[i]);
            // Skips the digit that was just used.
            ++c;
            continue;
        }
        // A '%' not followed by 1 to 9 is copied as it is, including one at the very end, whose
        // next character is the terminator.
        out += *c;
    }
    return out;
}
