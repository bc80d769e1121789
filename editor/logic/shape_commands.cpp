// The commands that change the list of shapes and the selected shape's
// attributes.
#include "animation/pose.h"
#include "editor/logic/view_model.h"

void VIEW_MODEL::add_form(const std::string& template_name) {
    stop();                // the animator was built for the old list of shapes
    SHAPE_KEY attributes;  // colour 255, width 0, alpha 1.0 unless a shape is selected
    if (const FSHAPE* from = selected_shape()) {
        attributes.colour = from->get_colour();
        attributes.width = from->get_width();
        attributes.alpha = from->get_alpha();
    }
    begin_step("Add form");
    FSHAPE& shape = doc.add_shape(template_name);
    selected = doc.shape_count() - 1;
    shape.set_colour(attributes.colour);
    shape.set_alpha(attributes.alpha);
    shape.set_width(attributes.width);
    // The attributes are set before end_step, so they belong to the single Add form step.
    note_addition(selected);
    end_step();
    host_.redraw();
    sync_view();
}

void VIEW_MODEL::delete_form(bool confirmed) {
    if (doc.shape_count() == 0) return;
    stop();
    // Without confirmation nothing is removed, but the view is still redrawn and synced after
    // stop().
    if (confirmed && selected_shape()) remove_selected("Delete form");
    host_.redraw();
    sync_view();
}

void VIEW_MODEL::remove_selected(const char* step_name) {
    begin_step(step_name);
    note_removal(selected);
    doc.remove_shape(selected);
    // Example: removing shape 2 of 3 gives 2 % 2 = 0, wrapping to the first; removing shape 0
    // keeps 0, now the former shape 1; removing the last shape gives -1.
    selected = doc.shape_count() == 0 ? -1 : selected % doc.shape_count();
    end_step();
}

void VIEW_MODEL::copy_form() {
    if (doc.shape_count() == 0) return;
    stop();
    // Checked after stop(), which gives back the selection that playback cleared.
    if (!selected_shape()) return;
    begin_step("Copy form");
    doc.copy_shape(selected);
    selected = doc.shape_count() - 1;
    note_addition(selected);
    end_step();
    host_.redraw();
    sync_view();
}

void VIEW_MODEL::shape_next() {
    if (doc.shape_count() == 0) return;
    // Cycles: from the last shape it wraps back to 0.
    selected = (selected + 1) % doc.shape_count();
    sync_view();
    host_.redraw();
}

void VIEW_MODEL::set_attribute(const char* step_name, const std::function<void(FSHAPE&)>& set) {
    FSHAPE* shape = selected_shape();
    if (!shape) return;
    begin_step(step_name);
    note_change(selected);
    set(*shape);
    // The change falls between note_change and end_step, so the step holds the shape both before
    // and after it.
    commit_key();
    end_step();
    host_.redraw();
}

void VIEW_MODEL::set_width(int width) {
    // The cast to uint8_t wraps values outside 0 to 255: 300 arrives as 44.
    set_attribute("Set width", [width](FSHAPE& s) { s.set_width(static_cast<uint8_t>(width)); });
}

void VIEW_MODEL::set_colour(int colour) {
    set_attribute("Set colour", [colour](FSHAPE& s) { s.set_colour(colour); });
}

void VIEW_MODEL::set_alpha(double alpha) {
    set_attribute("Set alpha", [alpha](FSHAPE& s) { s.set_alpha(alpha); });
}
