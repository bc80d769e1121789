#pragma once

// The subcommands of tamlor-template.  Each takes the arguments after its
// name and returns the program's exit code.

int run_command(int argc, char** argv);
int check_command(int argc, char** argv);
int eval_command(int argc, char** argv);
