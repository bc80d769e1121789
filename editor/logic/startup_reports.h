#pragma once

#include <vector>

#include "base/report.h"

// How the problems met while the start-up files were read are shown: a file
// that could not be read at all gets a message of its own, and the problems
// inside the template file that follow one another (each with its line) are
// listed together in one message.  Groups keep the order of the reports.
std::vector<std::vector<REPORT_ITEM>> startup_message_groups(const std::vector<REPORT_ITEM>& items);
