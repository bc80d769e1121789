#pragma once

#include <string>
#include <vector>

#include "base/report.h"
#include "templates/template_loader.h"

// A template's run-time errors (an undefined word, a stack underflow) show
// only when a shape of it is drawn.  At start-up every template of the set is
// drawn once, its control points spread out, so that the author learns of
// them with the rest of the template file's problems, once per template, as
// the batch tool reports them.
std::vector<REPORT_ITEM> template_trial_problems(TemplateLoader& templates,
                                                 const std::string& template_path);
