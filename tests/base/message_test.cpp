/*
 * Covers MESSAGE, a kind plus arguments, where an argument may be a text, a number or another
 * MESSAGE. text() formats a message through its kind's English format and puts inner messages'
 * texts into place. The cases pin down every console text exactly, including singular and plural
 * wording and nested reasons. A loop checks that english_format gives a text for each kind except
 * none and system_error. REPORT_ITEM joins a context, a file and a line number in front of a
 * message's text.
 */
#include "base/message.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "base/report.h"

namespace {

using enum MESSAGE_KIND;

// What the console programs print for a message: these texts are read by
// scripts, so each must stay exactly as it is.
TEST(Message, KindsFormatToTheConsolesEnglish) {
    // A message with no arguments, used below as the reason inside another.
    const MESSAGE pipe(is_named_pipe);
    // errno_message gives the system's strerror text, and "unknown error" for errno 0.
    const MESSAGE missing = errno_message(ENOENT);
    struct CASE {
        MESSAGE message;
        std::string text;
    };
    // A default MESSAGE formats to nothing, and a plain message's text is never scanned for
    // placeholders. keyframe_shape_undeclared says "1 shape is" for one and "shapes are" for any
    // other count, zero included. In animation_too_large, 65535 frames × 2000 shapes × (4 slots +
    // 1 for the attributes) = 655350000 values, against a limit of 1 << 28 = 268435456.
    const CASE cases[] = {
        {MESSAGE(), ""},
        {MESSAGE(plain, {"as it is, %1 and all"}), "as it is, %1 and all"},
        {missing, std::strerror(ENOENT)},
        {errno_message(0), "unknown error"},
        {MESSAGE(cannot_open_sequence, {pipe}),
         "cannot open sequence file: is a named pipe, not a regular file"},
        {MESSAGE(cannot_save_sequence, {MESSAGE(link_target_read_only, {"/maps/a.kfs"})}),
         "cannot save sequence: the file it links to, /maps/a.kfs, is read-only"},
        {MESSAGE(cannot_load_template_file, {missing}),
         std::string("Error loading template file: ") + std::strerror(ENOENT)},
        {MESSAGE(error_in_template_code,
                 {"Arrow", 2, MESSAGE(undefined_function_called, {"NOPE"})}),
         "template \"Arrow\": error 2 in its code: Undefined function called: NOPE"},
        {MESSAGE(bad_slot_counts, {"Zone", "3 5", 4096}),
         "template \"Zone\": bad slot counts 3 5 (need 0 <= points <= slots <= 4096); template "
         "skipped"},
        {MESSAGE(index_out_of_range, {"PIVOT", MESSAGE(index_link_to), "-1.5", 3}),
         "PIVOT: link to slot -1.5 is outside 0..3"},
        {MESSAGE(shape_draws_nothing, {MESSAGE(outline_too_many_points, {9000, 8192})}),
         "the outline flattens to some 9000 points, more than the 8192 a shape may have; the "
         "shape draws nothing"},
        {MESSAGE(keyframe_shape_undeclared, {4, 1}),
         "keyframe of shape 4, but only 1 shape is declared above it; line skipped"},
        {MESSAGE(keyframe_shape_undeclared, {4, 0}),
         "keyframe of shape 4, but only 0 shapes are declared above it; line skipped"},
        {MESSAGE(keyframe_shape_undeclared, {4, 21}),
         "keyframe of shape 4, but only 21 shapes are declared above it; line skipped"},
        {MESSAGE(keyframe_value_not_finite, {0, 30, MESSAGE(value_y_of_slot, {2})}),
         "keyframe of shape 0 at frame 30: the y of slot 2 is not a finite number; line skipped"},
        {MESSAGE(more_line_problems, {1, 20}),
         "1 more lines had problems; only the first 20 were listed"},
        {MESSAGE(sequence_not_loaded,
                 {MESSAGE(animation_too_large, {MESSAGE(animation_size_even, {65535, 2000, 4}),
                                                655350000LL, 1LL << 28})}),
         "the animation is too large to precalculate: 65535 frames x 2000 shapes x 4 slots need "
         "655350000 frame values (each slot and each shape's attributes in every frame); the limit "
         "is 268435456; sequence not loaded"},
        {MESSAGE(template_error_while_rendering, {"Label", MESSAGE(font_not_found, {"Arial"})}),
         "template Label: no font found for the face \"Arial\"; its text is not drawn"},
        {MESSAGE(cannot_create_parent_folder, {"out/a", missing}),
         std::string("cannot create the folder: out/a: ") + std::strerror(ENOENT)},
        {MESSAGE(cannot_open_batch_file, {"jobs.batch", missing}),
         std::string("Cannot open file: jobs.batch (") + std::strerror(ENOENT) + ")"},
        {MESSAGE(bad_batch_line, {"lonely"}), "Bad batchfile line:\nlonely"},
        {MESSAGE(part_too_large, {1, 2147483647LL, 90}),
         "cannot write file: part 1 would grow beyond 2147483647 bytes at frame 90, more than "
         "its index can address; begin a new part at an earlier frame"},
        // An argument that holds a placeholder keeps it.
        {MESSAGE(template_not_in_set, {"%2"}),
         "template \"%2\" is not in template.set; its shape draws nothing"},
        {MESSAGE(template_error_when_drawn, {"Broken", MESSAGE(stack_underflow)}),
         "template \"Broken\": Stack underflow (when drawn)"},
    };
    // The whole formatted text must match, so any change to a format shows up here.
    for (const CASE& c : cases) EXPECT_EQ(c.message.text(), c.text);
}

TEST(Message, EveryKindHasAnEnglishText) {
    // Walks every enum value below count, so a new kind without an English text fails the test.
    for (int k = 0; k < static_cast<int>(MESSAGE_KIND::count); ++k) {
        const auto kind = static_cast<MESSAGE_KIND>(k);
        // These two are skipped: none formats to nothing, and system_error gets its text from
        // errno_message rather than from a format.
        if (kind == none || kind == system_error) continue;
        EXPECT_NE(english_format(kind), nullptr) << k;
    }
}

TEST(Message, ReportItemsCarryTheMessageAndItsText) {
    // The file and line number follow the context, each followed by ": ".
    const REPORT_ITEM item("seq.kfs", 3, MESSAGE(not_a_sequence_line), "jobs.batch:2");
    EXPECT_EQ(item.message.kind(), not_a_sequence_line);
    EXPECT_EQ(item.format(),
              "jobs.batch:2: seq.kfs:3: neither a TEMPLATE line nor a keyframe line (which begins "
              "with its shape number); line skipped");
    const REPORT_ITEM made_elsewhere("x.png", 0, "cannot create: Permission denied");
    EXPECT_EQ(made_elsewhere.message.kind(), plain);
    EXPECT_EQ(made_elsewhere.format(), "x.png: cannot create: Permission denied");
}

}  // namespace
